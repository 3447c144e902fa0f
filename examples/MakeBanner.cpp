// Builds the site banner of the standard site template with the diagram
// library, as the banner editor of a project made from the template would
// save it, and writes the files the template ships in its home folder:
// "banner.ar", "banner.png", "bannerL2.png", "banner.data" and the button
// bitmaps the banner's picture nodes show.
//
//   make_banner <data folder> <target folder>
//
// The banner is saved in a project made from the program data in a folder
// of its own, which is deleted afterwards. The pictures' time is fixed, so
// two runs give the same files; the template's home folder is made again
// with "make_banner data data/Data/SiteTemplates/Standard/site/Home".

#include "CTime.h"
#include "Encoding.h"
#include "FileSystem.h"
#include "Item.h"
#include "PrivateProfile.h"
#include "ProcessManager.h"
#include "ProgramData.h"
#include "SiteBanner.h"
#include "StdOption.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

const char* const kShippedFiles[] = {"banner.ar", "banner.png", "bannerL2.png", "banner.data"};

void makeBanner(const std::filesystem::path& data, const std::filesystem::path& project,
                const std::filesystem::path& target) {
    if (!programdata::makeProjectFolder(data, project))
        throw std::runtime_error("cannot copy the program data into " + project.string());
    const std::string settings = (project / "project.tvx").string();
    // Both languages' pictures ship: a project may take either.
    WritePrivateProfileStringA("STD_OPTION", "TwoLanguages", "yes", settings.c_str());
    ProcessManager manager(settings.c_str(), nullptr, 0, 0);
    const CString buttons = (data / "Data/Common/images/BannerButtons/").c_str();
    sitebanner::build(manager, StdOption::instance().getSiteName(), StdOption::instance().getSiteNameL2(),
                      buttons, programdata::kFixedTime);
    const CString home = manager.getProjectDirectory() + manager.getHomeItem()->getFolder(1, 1);
    std::filesystem::create_directories(target);
    auto ship = [&](const char* name) {
        if (!platform::copyDiskFile((home + name).str(), (target / name).string(), false))
            throw std::runtime_error(std::string("cannot write ") + (target / name).string());
    };
    for (const char* name : kShippedFiles)
        ship(name);
    for (const char* name : sitebanner::kButtonBitmaps)
        ship(name);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_banner <data folder> <target folder>\n");
        return 2;
    }
    CTime::setClockForTests(programdata::kFixedTime);
    char pattern[] = "/tmp/make_banner.XXXXXX";
    const char* scratch = mkdtemp(pattern);
    if (!scratch) {
        std::fprintf(stderr, "make_banner: cannot make a working folder\n");
        return 1;
    }
    int result = 0;
    try {
        makeBanner(argv[1], std::filesystem::path(scratch) / "Project", argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_banner: %s\n", error.what());
        result = 1;
    }
    platform::deleteTree(scratch);
    return result;
}
