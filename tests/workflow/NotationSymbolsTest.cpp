#include "NotationSymbols.h"
#include "CEventNode.h"
#include "DiagramDC.h"
#include "PictureProbe.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

constexpr COLORREF kPaper = RGB(255, 255, 255);

// The pixels of a picture, alpha and colour, as one string to compare.
std::string pixelsOf(const DiagramPicture& picture) {
    std::string bytes;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const COLORREF c = picture.pixel(x, y);
            bytes += static_cast<char>(picture.alpha(x, y));
            bytes.append(reinterpret_cast<const char*>(&c), sizeof c);
        }
    return bytes;
}

// The kinds the standard draws alike: a start and the interrupting start of
// an event sub-process, a catching event and the interrupting boundary event.
const std::map<int, int> kSharedPictures = {{9, 8},   {17, 16}, {38, 37}, {46, 45}, {55, 54}, {63, 62},
                                            {12, 11}, {20, 19}, {41, 40}, {49, 48}, {58, 57}, {66, 65}};

TEST(NotationSymbolsTest, EveryKindHasItsBoxAndOnlyTheStandardsTwinsLookAlike) {
    std::map<std::string, int> seen;
    for (int kind = 0; kind < NotationSymbols::kEventKinds; ++kind) {
        const DiagramPicture& symbol = NotationSymbols::eventSymbol(kind);
        ASSERT_FALSE(symbol.isNull()) << kind;
        const CSize box = NotationSymbols::eventBox(kind);
        EXPECT_EQ(box, kind == 0   ? CSize(19, 18)
                       : kind <= 2 ? CSize(19, 19)
                       : kind <= 4 ? CSize(24, 24)
                                   : CSize(36, 36))
            << kind;
        EXPECT_EQ(CSize(symbol.width(), symbol.height()), box) << kind;

        const auto twin = kSharedPictures.find(kind);
        if (twin != kSharedPictures.end()) {
            EXPECT_EQ(&symbol, &NotationSymbols::eventSymbol(twin->second)) << kind;
            EXPECT_EQ(NotationSymbols::pictureKind(kind), twin->second);
            continue;
        }
        EXPECT_EQ(NotationSymbols::pictureKind(kind), kind);
        const auto [other, fresh] = seen.emplace(pixelsOf(symbol), kind);
        EXPECT_TRUE(fresh) << "kind " << kind << " looks like kind " << other->second;
    }
    EXPECT_TRUE(NotationSymbols::eventSymbol(-1).isNull());
    EXPECT_TRUE(NotationSymbols::eventSymbol(68).isNull());
    EXPECT_EQ(NotationSymbols::eventBox(68), CSize(0, 0));
}

// Round symbols are see-through around their circle and white inside it;
// the two accept actions lie on white, as the older nodes drew them.
TEST(NotationSymbolsTest, SymbolsAreInkOnTransparentPixels) {
    for (int kind = 0; kind < NotationSymbols::kEventKinds; ++kind) {
        const DiagramPicture& symbol = NotationSymbols::eventSymbol(kind);
        const int w = symbol.width(), h = symbol.height();
        int black = 0, transparent = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                black += symbol.alpha(x, y) == 255 && symbol.pixel(x, y) == RGB(0, 0, 0);
                transparent += symbol.alpha(x, y) == 0;
            }
        EXPECT_GT(black, 20) << kind;
        if (kind == 3 || kind == 4) {
            EXPECT_EQ(transparent, 0) << kind;
            continue;
        }
        EXPECT_EQ(symbol.alpha(0, 0), 0) << kind;
        EXPECT_EQ(symbol.alpha(w - 1, h - 1), 0) << kind;
        EXPECT_GT(transparent, w * h / 10) << kind;
        if (kind >= 5) {
            // The circle reaches the box on every side, and never the red the
            // pictures are drawn on.
            CRect opaque;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (symbol.alpha(x, y) == 255)
                        opaque = opaque | CRect(x, y, x + 1, y + 1);
            EXPECT_GE(opaque.Width(), 33) << kind;
            EXPECT_GE(opaque.Height(), 33) << kind;
        }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_FALSE(symbol.alpha(x, y) == 255 && symbol.pixel(x, y) == RGB(255, 0, 0)) << kind;
    }
}

TEST(NotationSymbolsTest, ThrowingAndEndEventsHaveBlackSignsCatchingOnesWhite) {
    // The message: catching (11) white inside its envelope, throwing (14)
    // and end (15) black; the end's circle is thicker than the start's.
    auto at = [](int kind, int x, int y) { return NotationSymbols::eventSymbol(kind).pixel(x, y); };
    EXPECT_EQ(at(11, 13, 21), RGB(255, 255, 255));
    EXPECT_EQ(at(14, 13, 21), RGB(0, 0, 0));
    EXPECT_EQ(at(15, 13, 21), RGB(0, 0, 0));
    int startRing = 0, endRing = 0;
    for (int x = 0; x < 10; ++x) {
        startRing += at(8, x, 18) == RGB(0, 0, 0);
        endRing += at(15, x, 18) == RGB(0, 0, 0);
    }
    EXPECT_GE(startRing, 1);
    EXPECT_GE(endRing, startRing + 2);
}

TEST(NotationSymbolsTest, MultiInstanceMarkerIsThreeVerticalBars) {
    const DiagramPicture& marker = NotationSymbols::multiInstanceMarker();
    ASSERT_EQ(CSize(marker.width(), marker.height()), CSize(13, 13));
    std::string middleRow;
    for (int x = 0; x < 13; ++x)
        middleRow += marker.alpha(x, 6) == 255 ? '#' : '.';
    EXPECT_EQ(middleRow, "..##..##..##.");
    EXPECT_EQ(marker.alpha(0, 0), 0);
}

// Every kind as an event node, captioned, on one sheet saved for a look.
TEST(NotationSymbolsTest, SheetOfEveryEventKind) {
    DiagramPicture sheet(12 * 70 + 20, 6 * 80 + 20, kPaper);
    {
        DiagramDC dc(sheet);
        for (int kind = 0; kind < NotationSymbols::kEventKinds; ++kind) {
            CEventNode node;
            node.setKind(kind);
            const int x = 10 + (kind % 12) * 70, y = 10 + (kind / 12) * 80;
            node.setRect(x, y, x + 64, y + 72);
            node.setTitle("Kind " + CString(std::to_string(kind).c_str()));
            node.select(kind == 67);
            node.drawObject(dc, 1.0, 0);
        }
    }
    EXPECT_TRUE(saveShot(sheet, "event-kinds.png"));
    EXPECT_GT(countColor(sheet, RGB(0, 0, 0)), 68 * 40);
}

} // namespace
