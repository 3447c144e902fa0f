// What the notation's property dialogs do with what the user types or
// picks: the faces a record can carry, stored font names and sizes kept
// when the desktop lists no such entry, typed text as the program stores
// it, tooltips broken at a width.

#include "DialogText.h"

#include <gtest/gtest.h>

#include <limits>

using namespace dialogtext;

namespace {

struct FaceCase {
    const char* utf8;
    bool listable;
};
const FaceCase kFaceCases[] = {
    {"Liberation Sans", true},
    {"Soci\xC3\xA9t\xC3\xA9 Serif", true}, // é is in the code page
    {"Foo, Bold", false},                  // the record's separators
    {"Foo;Bar", false},
    {"Foo:Italic", false},
    {"\xE6\x80\x9D\xE6\xBA\x90 Sans", false}, // CJK
    {"Dingbat \xE2\x9C\x93", false},          // a check mark
    {"", false},
};

TEST(DialogTextTest, ListsOnlyFacesARecordCanCarry) {
    for (const auto& c : kFaceCases)
        EXPECT_EQ(isListableFontFace(c.utf8), c.listable) << c.utf8;
}

TEST(DialogTextTest, FaceListIsWindows1252SortedAndUnique) {
    const std::vector<CString> faces =
        listableFontFaces({"Zeta", "alpha", "Soci\xC3\xA9t\xC3\xA9", "Foo, Bold", "Zeta", "Beta"});
    const std::vector<CString> expected = {"alpha", "Beta", "Soci\xE9t\xE9", "Zeta"};
    EXPECT_EQ(faces, expected);
}

struct StoredCase {
    std::vector<CString> entries;
    const char* stored;
    const char* shown;
};

TEST(DialogTextTest, StoredFontNameOrSizeStaysWhenNotListed) {
    const std::vector<CString> linuxFaces = {"DejaVu Sans", "Arial Black", "Liberation Sans"};
    const StoredCase cases[] = {
        // Linux lists no "Arial": the stored name is kept, never an empty
        // one, nor the face that merely begins the same way.
        {linuxFaces, "Arial", "Arial"},
        {linuxFaces, "liberation sans", "Liberation Sans"},
        {linuxFaces, "", ""},
        // A size that is no entry stays; "1" does not become "10".
        {fontSizeEntries(), "13", "13"},
        {fontSizeEntries(), "1", "1"},
        {fontSizeEntries(), "14", "14"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shownEntry(c.entries, c.stored), CString(c.shown)) << c.stored;
    }
    EXPECT_EQ(findStoredEntry(fontSizeEntries(), "13"), -1);
    EXPECT_EQ(findStoredEntry(fontSizeEntries(), "72"), 15);
    EXPECT_EQ(findStoredEntry(linuxFaces, "Arial"), -1);
}

TEST(DialogTextTest, SizeIsItsLeadingDigits) {
    EXPECT_EQ(leadingNumber("13"), 13);
    EXPECT_EQ(leadingNumber("12pt"), 12);
    EXPECT_EQ(leadingNumber("big"), 0);
    EXPECT_EQ(leadingNumber(""), 0);
    // A stored negative size comes back as shown; a number too long for an
    // int stops at the largest one rather than wrapping round.
    EXPECT_EQ(leadingNumber("-11"), -11);
    EXPECT_EQ(leadingNumber("99999999999"), std::numeric_limits<int>::max());
    EXPECT_EQ(leadingNumber("-99999999999"), std::numeric_limits<int>::min());
}

TEST(DialogTextTest, TypedTextIsStoredWithCrLfInWindows1252) {
    CString stored;
    ASSERT_TRUE(toStoredText("first\nsecond\r\nthird\n", stored));
    EXPECT_EQ(stored, CString("first\r\nsecond\r\nthird\r\n"));
    ASSERT_TRUE(toStoredText("caf\xC3\xA9 \xE2\x82\xAC", stored)); // é and the euro sign
    EXPECT_EQ(stored, CString("caf\xE9 \x80"));
}

TEST(DialogTextTest, TextOutsideWindows1252IsRefusedNotStoredAsQuestionMarks) {
    CString stored = "before";
    EXPECT_FALSE(toStoredText("Review \xE2\x86\x92 approve", stored)); // an arrow
    EXPECT_EQ(stored, CString("before"));
    EXPECT_EQ(firstCharacterOutsideWindows1252("a\xC3\xA9\xE2\x86\x92x"), "\xE2\x86\x92");
    EXPECT_EQ(firstCharacterOutsideWindows1252("Is it? yes"), "");
}

TEST(DialogTextTest, TooltipBreaksAtTheWidth) {
    // Ten pixels a character.
    const auto measure = [](const CString& line) { return line.GetLength() * 10; };
    EXPECT_EQ(wrapToWidth("aaa bbb ccc dddd", 70, measure), CString("aaa bbb\nccc\ndddd"));
    EXPECT_EQ(wrapToWidth("one\ntwo three", 70, measure), CString("one\ntwo\nthree"));
    EXPECT_EQ(wrapToWidth("averyveryverylongword x", 70, measure), CString("averyveryverylongword\nx"));
    EXPECT_EQ(wrapToWidth("short", 400, measure), CString("short"));
}

} // namespace
