#include "CFlowchartEntityContainer.h"
#include "CFlowchartLabel.h"
#include "CWF_Image.h"
#include "FileSystem.h"
#include "Golden.h"
#include "Item.h"
#include "PngFile.h"
#include "ProcessManager.h"
#include "RecordingUserInterface.h"
#include "RunProgram.h"
#include "SiteChecks.h"
#include "StdOption.h"
#include "TempDir.h"
#include "TemplateProject.h"
#include "WorkflowDiagramFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

namespace {

const std::string kTemplateHome = std::string(TOLVANE_DATA_DIR) + "/Data/SiteTemplates/Standard/site/Home/";

// The template's banner files are what the banner builder makes from the
// program data: a change of the diagram nodes, their records, the picture
// export or the button bitmaps shows here until the banner is made again
// ("make_banner data data/Data/SiteTemplates/Standard/site/Home").
TEST(TemplateBannerTest, TheShippedBannerIsWhatTheBuilderMakes) {
    TempDir dir;
    const ProgramResult made = runProgram({TOLVANE_MAKE_BANNER, TOLVANE_DATA_DIR, dir / "Home"});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "Home"))
        names.insert(entry.path().filename().string());
    const std::set<std::string> expected = {
        "banner.ar", "banner.png",  "bannerL2.png", "banner.data",  "hideTree.bmp",  "showTree.bmp",
        "back.bmp",  "address.bmp", "print.bmp",    "bookmark.bmp", "expandAll.bmp", "collapseAll.bmp"};
    EXPECT_EQ(names, expected);
    for (const std::string& name : names) {
        std::string shipped, built;
        ASSERT_TRUE(platform::readFileBytes((kTemplateHome + name).c_str(), shipped)) << name;
        ASSERT_TRUE(platform::readFileBytes((dir / "Home/" + name).c_str(), built)) << name;
        const std::string difference = describeDifference(shipped, built, name);
        EXPECT_TRUE(difference.empty()) << difference;
    }
}

// A project made from the template opens its banner in the editor's file
// reader with the buttons in place, its pictures found in the home folder,
// the frame as high as the banner's paper, every button's area inside the
// picture, and the banner page the generator writes calling, from each
// area, a function of the banner script.
TEST(TemplateBannerTest, ANewProjectHasTheBannerWithItsButtons) {
    TempDir dir;
    RecordingUserInterface ui;
    ASSERT_TRUE(copyTemplateProject(dir / "P"));
    ProcessManager manager((dir / "P/project.tvx").c_str(), nullptr, 0, 0);
    Item* home = manager.getHomeItem();
    ASSERT_NE(home, nullptr);

    CFlowchartEntityContainer banner;
    WorkflowDiagramFile file(&manager, home, 1);
    file.loadDiagram(banner);
    EXPECT_TRUE(file.unreadLines().empty());
    EXPECT_EQ(banner.getVirtualSize().cy, StdOption::instance().getBannerHeight());
    int buttons = 0;
    CString title;
    for (int i = 0; i < banner.getSize(); ++i) {
        if (auto* button = dynamic_cast<CWF_Image*>(banner.getAt(i))) {
            ++buttons;
            EXPECT_NE(button->picture(), nullptr) << button->getBitmapFile();
            EXPECT_EQ(button->getRight() - button->getLeft(), 24) << button->getBitmapFile();
        } else if (auto* label = dynamic_cast<CFlowchartLabel*>(banner.getAt(i))) {
            title = label->getTitle();
        }
    }
    EXPECT_EQ(buttons, 8);
    EXPECT_EQ(title, StdOption::instance().getSiteName());

    const auto [width, height] = pngSize(dir.read("P/site/Home/banner.png"));
    static const std::regex record(
        R"(^ ;(\d+);(\d+);(\d+);(\d+); ;ShowTip\(Text\[\d\]\);HideTip\(event\);return (\w+)\(\); \r$)");
    const std::string script = dir.read("P/JScript/banner.js");
    const std::string areas = dir.read("P/site/Home/banner.data");
    int records = 0;
    for (size_t start = 0, end; (end = areas.find('\n', start)) != std::string::npos; start = end + 1) {
        std::smatch fields;
        const std::string line = areas.substr(start, end - start);
        ASSERT_TRUE(std::regex_match(line, fields, record)) << line;
        ++records;
        EXPECT_LT(std::stoi(fields[3]), width) << line;
        EXPECT_LT(std::stoi(fields[4]), height) << line;
        EXPECT_NE(script.find("function " + fields[5].str() + "()"), std::string::npos) << line;
    }
    EXPECT_EQ(records, 8);

    manager.generateBanner(0);
    const std::string page = dir.read("P/site/Home/topbanner1.htm");
    int clickable = 0;
    for (size_t at = page.find("onclick=\"return "); at != std::string::npos;
         at = page.find("onclick=\"return ", at + 1))
        ++clickable;
    EXPECT_EQ(clickable, 8);
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
}

// The banner frame is as wide as the window, mostly wider than the banner:
// right of the picture the page goes on in the banner's colours, and the
// picture's last column (paper beyond its boxes' right edges) does not
// show as a white line, in either language.
TEST(TemplateBannerTest, TheBannerFrameGoesOnInTheBannersColoursRightOfThePicture) {
    TempDir dir;
    RecordingUserInterface ui;
    ASSERT_TRUE(copyTemplateProject(dir / "P"));
    ProcessManager manager((dir / "P/project.tvx").c_str(), nullptr, 0, 0);
    const int frameHeight = StdOption::instance().getBannerHeight();
    constexpr int kWindowWidth = 1100;
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        manager.generateBanner(language);
        const int pictureWidth =
            pngSize(dir.read(language ? "P/site/Home/bannerL2.png" : "P/site/Home/banner.png")).first;
        ASSERT_GT(kWindowWidth - 40, pictureWidth);
        const DecodedPng shown = decodePng(screenshotInBrowser(
            dir / (language ? "P/site/Home/topbanner2.htm" : "P/site/Home/topbanner1.htm"), dir / "browser",
            kWindowWidth, frameHeight));
        ASSERT_EQ(shown.width, kWindowWidth);
        ASSERT_EQ(shown.height, frameHeight);
        auto at = [&](int x, int y) { return shown.pixels[size_t(y) * shown.width + x]; };
        // The title band's middle and the stripe along its foot.
        for (int y : {frameHeight / 2, frameHeight - 2}) {
            const std::uint32_t banner = at(pictureWidth - 2, y);
            EXPECT_EQ(at(pictureWidth - 1, y), banner) << "row " << y;
            EXPECT_EQ(at(kWindowWidth - 20, y), banner) << "row " << y;
        }
    }
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
}

} // namespace
