/*
 * Support for tests of a generated site. It reads files, tells pages apart from other files, reads
 * a PNG's size, collects a page's local links and checks that each one leads to an existing file.
 * It also runs headless Chromium to dump a page's DOM or take a screenshot.
 * expectEveryLocalLinkResolves walks the project folder, reads each page with readFile, takes its
 * links from localLinks and checks every target. The browser helpers run chromium through
 * runProgram and hand back its output, the console lines of its error stream, or the bytes of the
 * screenshot file.
 */
#include "SiteChecks.h"

#include "Encoding.h"
#include "RunProgram.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

// Binary mode, so the bytes come back unchanged. A file that cannot be opened gives an empty
// string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool isPage(const fs::path& path) {
    const std::string extension = encoding::toLower(path.extension().string());
    return extension == ".htm" || extension == ".html";
}

// In a PNG the 8-byte signature is followed by the IHDR chunk's length and type, so the width is
// the big-endian value at byte 16 and the height the one at byte 20. For example, bytes 00 00 01
// E0 give 480.
std::pair<int, int> pngSize(const std::string& bytes) {
    auto at = [&](size_t offset) {
        return int(static_cast<unsigned char>(bytes[offset])) << 24 |
               int(static_cast<unsigned char>(bytes[offset + 1])) << 16 |
               int(static_cast<unsigned char>(bytes[offset + 2])) << 8 |
               int(static_cast<unsigned char>(bytes[offset + 3]));
    };
    // Fewer than 24 bytes cannot hold both values, so the answer is (0, 0). The signature is not
    // checked.
    return bytes.size() < 24 ? std::pair(0, 0) : std::pair(at(16), at(20));
}

std::vector<std::string> localLinks(const std::string& page) {
    std::vector<std::string> links;
    // Matches values in double or single quotes. Group 1 or group 2 holds the value, whichever
    // matched.
    static const std::regex attribute(R"re((?:href|src)\s*=\s*(?:"([^"]*)"|'([^']*)'))re", std::regex::icase);
    for (auto it = std::sregex_iterator(page.begin(), page.end(), attribute); it != std::sregex_iterator();
         ++it)
        links.push_back((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    // Each call to d.add on one line of the tree script. Only its quoted arguments are counted, by
    // their order among quoted arguments.
    static const std::regex treeCall(R"(d\.add\(([^\n]*)\);)");
    static const std::regex quoted(R"('((?:[^'\\]|\\.)*)')");
    for (auto call = std::sregex_iterator(page.begin(), page.end(), treeCall); call != std::sregex_iterator();
         ++call) {
        const std::string arguments = (*call)[1].str();
        int index = 0;
        for (auto arg = std::sregex_iterator(arguments.begin(), arguments.end(), quoted);
             arg != std::sregex_iterator(); ++arg, ++index) {
            std::string text;
            const std::string raw = (*arg)[1].str();
            // A backslash keeps the character after it, so 'a\'b' gives a'b. A backslash at the
            // very end is kept as is.
            for (size_t i = 0; i < raw.size(); ++i)
                text += raw[i] == '\\' && i + 1 < raw.size() ? raw[++i] : raw[i];
            // Arguments 2, 5, 6 and 7 of the quoted ones: url, target-less icons.
            if (index == 1 || index == 4 || index == 5)
                links.push_back(text);
        }
    }
    std::vector<std::string> local;
    for (std::string link : links) {
        if (link.empty() || link[0] == '#' || link.find(':') != std::string::npos)
            continue; // same page, or another scheme (http:, mailto:, javascript:)
        if (link.find_first_of("'\"+") != std::string::npos)
            continue; // put together by a script at run time
        // Drops the fragment and the query: "page.htm#top" becomes "page.htm".
        link = link.substr(0, link.find_first_of("#?"));
        for (char& c : link)
            if (c == '\\')
                c = '/'; // as the browser reads a file url
        local.push_back(link);
    }
    return local;
}

namespace {

// Where the generated part of an activity or workflow page begins.
const std::string kMarker = "<!--PROCESS_HYPERLINK-->";

} // namespace

LinkCount expectEveryLocalLinkResolves(const std::string& project,
                                       std::optional<fs::file_time_type> writtenSince) {
    LinkCount count;
    for (const auto& entry : fs::recursive_directory_iterator(project)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || !isPage(path) ||
            fs::relative(path, project).string().rfind("tolvane", 0) == 0)
            continue; // the templates under "tolvane" are not pages of the site
        // Pages whose write time equals the given time count as not written by the generation.
        if (writtenSince && entry.last_write_time() <= *writtenSince)
            continue;
        ++count.pages;
        std::string page = readFile(path);
        // What lies above the marker is the author's, kept as it was.
        if (writtenSince && page.find(kMarker) != std::string::npos)
            page = page.substr(page.find(kMarker));
        for (const std::string& link : localLinks(page)) {
            ++count.links;
            // Exact case, as a browser on this system looks the file up.
            const fs::path target = path.parent_path() / encoding::cp1252ToUtf8(link);
            EXPECT_TRUE(fs::exists(target))
                << fs::relative(path, project).string() << " links to missing " << link;
        }
    }
    return count;
}

BrowserRun loadInBrowser(const std::string& page, const std::string& profile) {
    return loadAddressInBrowser("file://" + page, profile);
}

BrowserRun loadAddressInBrowser(const std::string& address, const std::string& profile) {
    // --dump-dom prints the DOM to the output, --enable-logging=stderr puts console messages on
    // the error stream, and the virtual time budget lets scripts and frames load first.
    const ProgramResult run =
        runProgram({"chromium", "--headless", "--no-sandbox", "--disable-gpu", "--user-data-dir=" + profile,
                    "--enable-logging=stderr", "--v=0", "--virtual-time-budget=3000", "--dump-dom", address});
    EXPECT_EQ(run.exitCode, 0) << "chromium could not run (the install script installs it)\n" << run.errors;
    BrowserRun result{run.output, {}};
    std::istringstream lines(run.errors);
    // Only lines holding ":CONSOLE" count as console messages.
    for (std::string line; std::getline(lines, line);)
        if (line.find(":CONSOLE") != std::string::npos)
            result.consoleMessages.push_back(line);
    return result;
}

std::string screenshotInBrowser(const std::string& page, const std::string& profile, int width, int height) {
    const std::string shot = profile + "/screenshot.png";
    fs::create_directories(profile);
    // Removed first, so a screenshot from an earlier run can never be read. When chromium writes
    // none, readFile gives an empty string.
    fs::remove(shot);
    const ProgramResult run =
        runProgram({"chromium", "--headless", "--no-sandbox", "--disable-gpu", "--user-data-dir=" + profile,
                    "--hide-scrollbars", "--virtual-time-budget=3000",
                    "--window-size=" + std::to_string(width) + "," + std::to_string(height),
                    "--screenshot=" + shot, "file://" + page});
    EXPECT_EQ(run.exitCode, 0) << "chromium could not run (the install script installs it)\n" << run.errors;
    return readFile(shot);
}
