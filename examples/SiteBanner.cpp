#include "SiteBanner.h"

#include "CFlowchartEntityBox.h"
#include "CFlowchartLabel.h"
#include "CWF_Image.h"
#include "DiagramBuilder.h"
#include "FileSystem.h"
#include "Item.h"
#include "ProcessManager.h"

#include <memory>
#include <stdexcept>

namespace sitebanner {

const char* const kButtonBitmaps[8] = {"hideTree.bmp", "showTree.bmp", "back.bmp",      "address.bmp",
                                       "print.bmp",    "bookmark.bmp", "expandAll.bmp", "collapseAll.bmp"};

namespace {

// The banner script's function of each button, in the order of the bitmaps;
// the button's tooltip is the banner page's fixed entry of the same index.
const char* const kButtonFunctions[8] = {"hideTreeview",    "showTreeview",    "goBack",
                                         "showPageAddress", "printPage",       "bookmarkPage",
                                         "expandTreeview",  "collapseTreeview"};

constexpr int kButtonSide = 24;
constexpr int kButtonPitch = 32;
constexpr int kButtonTop = (kHeight - kButtonSide) / 2;
constexpr int kFirstButtonLeft = kWidth - 16 - 8 * kButtonPitch + (kButtonPitch - kButtonSide);

// A filled box without a visible outline.
CFlowchartEntityBox& band(DiagramBuilder& banner, const CRect& rect, int red, int green, int blue) {
    auto box = std::make_unique<CFlowchartEntityBox>();
    box->setFillColor(red, green, blue);
    box->setLineColor(red, green, blue);
    box->setTitle("");
    return banner.place(std::move(box), rect);
}

} // namespace

void build(ProcessManager& manager, const CString& title, const CString& titleL2, const CString& buttonFolder,
           std::time_t clock) {
    Item* home = manager.getHomeItem();
    if (!home)
        throw std::runtime_error("the project has no home item for its banner");
    const CString homeFolder = manager.getProjectDirectory() + home->getFolder(1, 1);
    for (const char* bitmap : kButtonBitmaps)
        if (!platform::copyDiskFile((buttonFolder + bitmap).str(), (homeFolder + bitmap).str(), false))
            throw std::runtime_error(std::string("cannot copy the banner button ") + bitmap);

    DiagramBuilder banner(manager, home, DiagramBuilder::Mode::banner, CSize(kWidth, kHeight), clock);
    // A box fills up to its right and bottom edges, not on them: the band
    // covers the whole banner frame, and the picture's last row and column,
    // beyond the frame, stay paper. The banner page's style sheet
    // ("body.siteBanner") goes on in these colours right of the picture.
    band(banner, CRect(0, 0, kWidth, kHeight), 0x1B, 0x31, 0x50);
    band(banner, CRect(0, kHeight - 6, kWidth, kHeight), 0xE0, 0xA0, 0x30);

    auto label = std::make_unique<CFlowchartLabel>();
    label->setTitle(title);
    label->setTitleL2(titleL2);
    label->setColor(255, 255, 255);
    label->setFontName("Arial");
    label->setFontSize(26);
    label->setBold(1);
    banner.place(std::move(label), CRect(24, 17, kFirstButtonLeft - 24, 49));

    for (int i = 0; i < 8; ++i) {
        auto button = std::make_unique<CWF_Image>(home);
        if (!button->setBitmapFile(kButtonBitmaps[i]))
            throw std::runtime_error(std::string("a banner button cannot name ") + kButtonBitmaps[i]);
        button->setOnMouseOver("ShowTip(Text[" + CString(std::to_string(i)) + "])");
        button->setOnMouseOut("HideTip(event)");
        button->setOnClick("return " + CString(kButtonFunctions[i]) + "()");
        const int left = kFirstButtonLeft + i * kButtonPitch;
        banner.place(std::move(button), CRect(left, kButtonTop, left + kButtonSide, kButtonTop + kButtonSide))
            .fitToPicture();
    }
    banner.save();
}

} // namespace sitebanner
