/*
 * Tests how a chosen bitmap is copied into an item's folder and how its name is made fit for a
 * record. The first test runs each case in a fresh temporary folder. It writes the case's files,
 * queues the user's answers in a RecordingUserInterface and calls getBitmapIntoFolder with the
 * chosen file and the owner folder, the folder given with a trailing slash. It then checks the
 * returned name, the exact message texts and every file left in the owner folder. The other tests
 * cover a destination that is empty or absent, and the mapping done by safeBitmapName.
 */
#include "BitmapGet.h"
#include "CActivityBox.h"
#include "TempDir.h"
#include "ui/RecordingUserInterface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

// Each format takes the file name through %s; where the name is changed, the message carries the
// safe name, as the "a_b.bmp" case below shows.
const char kSameFile[] = "The file %s is the one in the item's folder already. Use it as it is?";
const char kReplace[] = "The item's folder holds a file %s already. Replace it with the file chosen?";
const char kFailed[] = "Copy of file %s failed.";

// Builds a message with the same CString formatting the code under test is expected to use, so a
// case can list the exact text the user sees.
std::string message(const char* format, const char* name) {
    CString text;
    text.Format(format, name);
    return text.str();
}

using Files = std::map<std::string, std::string>;

// One copy scenario: the files before, the user's answers and everything expected afterwards.
struct GetCase {
    const char* name;
    Files before;             // files below the temporary folder; "item/" is the owner's folder
    const char* chosen;       // below the temporary folder
    std::vector<int> answers; // to the questions, in order
    const char* stored;       // the name the node stores ("" for none)
    std::vector<std::string> messages;
    Files after; // the owner folder's files afterwards, by name
};

// An empty answers list with an empty messages list means no question may be asked at all; a case
// that gets an unexpected question fails on its messages.
const GetCase kGetCases[] = {
    {"a new name is copied without a question",
     {{"chosen/pic.bmp", "new"}, {"item/keep.bmp", "kept"}},
     "chosen/pic.bmp",
     {},
     "pic.bmp",
     {},
     {{"keep.bmp", "kept"}, {"pic.bmp", "new"}}},
    {"the folder's own file is taken as it is",
     {{"item/pic.bmp", "own"}},
     "item/pic.bmp",
     {IDYES},
     "pic.bmp",
     {message(kSameFile, "pic.bmp")},
     {{"pic.bmp", "own"}}},
    {"the folder's own file declined",
     {{"item/pic.bmp", "own"}},
     "item/pic.bmp",
     {IDNO},
     "",
     {message(kSameFile, "pic.bmp")},
     {{"pic.bmp", "own"}}},
    {"another file of the name is kept when the user says no",
     {{"chosen/pic.bmp", "new"}, {"item/pic.bmp", "old"}},
     "chosen/pic.bmp",
     {IDNO},
     "",
     {message(kReplace, "pic.bmp")},
     {{"pic.bmp", "old"}}},
    {"another file of the name is replaced when the user agrees",
     {{"chosen/pic.bmp", "new"}, {"item/pic.bmp", "old"}},
     "chosen/pic.bmp",
     {IDYES},
     "pic.bmp",
     {message(kReplace, "pic.bmp")},
     {{"pic.bmp", "new"}}},
    {"separators of the record are made safe",
     {{"chosen/a,b;c:d.bmp", "new"}},
     "chosen/a,b;c:d.bmp",
     {},
     "a_b_c_d.bmp",
     {},
     {{"a_b_c_d.bmp", "new"}}},
    {"a name holding .. is made safe",
     {{"chosen/x...y.bmp", "new"}},
     "chosen/x...y.bmp",
     {},
     "x__.y.bmp",
     {},
     {{"x__.y.bmp", "new"}}},
    {"a safe name that is taken asks as any other",
     {{"chosen/a,b.bmp", "new"}, {"item/a_b.bmp", "old"}},
     "chosen/a,b.bmp",
     {IDNO},
     "",
     {message(kReplace, "a_b.bmp")},
     {{"a_b.bmp", "old"}}},
    {"a file of the folder with an unsafe name is copied beside itself",
     {{"item/a,b.bmp", "own"}},
     "item/a,b.bmp",
     {},
     "a_b.bmp",
     {},
     {{"a,b.bmp", "own"}, {"a_b.bmp", "own"}}},
    {"a file that cannot be read is told",
     {{"item/keep.bmp", "kept"}},
     "chosen/missing.bmp",
     {},
     "",
     {message(kFailed, "missing.bmp")},
     {{"keep.bmp", "kept"}}},
};

// The files of a folder, by name, with their bytes: what a test compares
// to show that nothing else was made, a temporary file included.
Files folderFiles(const std::string& folder) {
    // std::filesystem::directory_iterator lists only the folder's direct entries, and binary
    // reading keeps the bytes as they are, so contents compare exactly.
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

TEST(BitmapGetTest, CopiesIntoTheOwnerFolderAsTheUserAgrees) {
    for (const GetCase& c : kGetCases) {
        // Each case gets its own temporary folder, so no case sees files another one left.
        TempDir dir;
        // The owner folder is made even for cases that list no file in it, such as the separator
        // cases.
        std::filesystem::create_directories(dir / "item");
        for (const auto& [name, bytes] : c.before)
            dir.write(name, bytes);
        RecordingUserInterface ui;
        // Answers are consumed in order, one for each question the copy asks.
        ui.answers.assign(c.answers.begin(), c.answers.end());
        // The destination keeps its trailing slash; the copy joins it with the file name.
        const CString stored = getBitmapIntoFolder((dir / c.chosen).c_str(), (dir / "item/").c_str());
        EXPECT_EQ(stored.str(), c.stored) << c.name;
        EXPECT_EQ(ui.takeMessageTexts(), c.messages) << c.name;
        EXPECT_EQ(folderFiles(dir / "item"), c.after) << c.name;
        // An empty name means nothing was stored, so only a returned name is checked for
        // usability.
        if (!stored.IsEmpty()) {
            EXPECT_TRUE(CActivityBox::isUsableBitmapName(stored)) << c.name;
        }
    }
}

// Neither an empty folder string nor a folder that does not exist may receive the file; both
// report the copy as failed.
TEST(BitmapGetTest, WithoutAFolderToCopyIntoTheCopyFails) {
    TempDir dir;
    dir.write("chosen/pic.bmp", "new");
    for (const std::string& folder : {std::string(), dir / "missing/"}) {
        RecordingUserInterface ui;
        EXPECT_EQ(getBitmapIntoFolder((dir / "chosen/pic.bmp").c_str(), folder.c_str()), "") << folder;
        EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{message(kFailed, "pic.bmp")}) << folder;
    }
    // The missing destination is not created as a side effect of the attempt.
    EXPECT_FALSE(dir.exists("missing")) << "no folder is made";
    // Nor does the file land in the temporary root, which an empty folder string would otherwise
    // point near.
    EXPECT_FALSE(dir.exists("pic.bmp"));
}

// Separators of the record, CR, LF and tab each become "_", and so does each "." that another "."
// follows: "a..bmp" gives "a_.bmp" and "..hidden" gives "_.hidden". Bytes above 0x7F and spaces
// are left as they are.
TEST(BitmapGetTest, SafeNamesAreWhatARecordCarries) {
    const std::pair<const char*, const char*> cases[] = {
        {"plain name.bmp", "plain name.bmp"},
        {"a,b.bmp", "a_b.bmp"},
        {"a;b:c.bmp", "a_b_c.bmp"},
        {"line\r\nend.bmp", "line__end.bmp"},
        {"a..bmp", "a_.bmp"},
        {"..hidden", "_.hidden"},
        {"\xe9t\xe9.bmp", "\xe9t\xe9.bmp"},
        {"tab\there.bmp", "tab_here.bmp"},
    };
    // Every safe name must also pass the check the activity box applies to the name it stores.
    for (const auto& [name, safe] : cases) {
        EXPECT_EQ(safeBitmapName(name), safe) << name;
        EXPECT_TRUE(CActivityBox::isUsableBitmapName(safeBitmapName(name))) << name;
    }
}

} // namespace
