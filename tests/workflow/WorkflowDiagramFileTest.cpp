/*
 * Checks that WorkflowDiagramFile loads a diagram file into a CFlowchartEntityContainer and saves
 * it back, using a WorkflowProject fixture that gives the manager, items by uid, files under a
 * project folder, and a scripted UI that answers questions from a queue of IDYES/IDNO and collects
 * the message texts. A typical case writes a file, loads it, edits the container, saves, then
 * checks the bytes on disk, the modified flag, the messages, an item's children and the menu tree
 * file. Order matters: a file object remembers what its load saw (unread lines, whether the file
 * existed, the disk state in a shared project), and its saves depend on that.
 */
#include "WorkflowDiagramFile.h"
#include "CActivityBox.h"
#include "CFlowchartEntityBox.h"
#include "CFlowchartEntityContainer.h"
#include "StdOption.h"
#include "WorkflowProject.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A diagram written as the program writes it: CR LF, Windows-1252 titles,
// the activity layouts, a shape, links and a line that no class reads.
const std::string kDiagramLines[] = {
    "paper:1200,900;",
    "Activity:50.000000,50.000000,88.000000,100.000000,Pr\xe9parer,G1,,0,0,2,Pr\xe9parer "
    "FR,0,,0,0,0,0,0,0,0,0,0,0,14,"
    "Arial,1;",
    "Activity:150.000000,50.000000,240.000000,86.000000,T\xe2"
    "che\\comma envoi,G2,N404,0,3,11,,1,,1,0,0,1,0,0,0,"
    "255,0,0,12,Times New Roman,0;",
    "Mystery:1,2,3;",
    "Activity:300.000000,50.000000,390.000000,86.000000,Review,G3,N11,3,5,0,Revue,0,,0,0,1,0,0,1,0,0,0,0,12,"
    "Arial,"
    "1;",
    "Activity:300.000000,150.000000,390.000000,186.000000,Event,G4,,0,8,7,,0,,0,0,0,0,0,1,14,0,0,0,14,Arial,"
    "1;",
    "Activity:300.000000,250.000000,390.000000,286.000000,Mine,G5,,0,7,9,,0,shape.png,0,0,0,0,0,0,0,0,0,0,14,"
    "Arial,1;",
    "flowchart_box:10.000000,300.000000,100.000000,350.000000,Note,0,0,0,255,255,255,0,0,0;",
    "flowchart_link:2,1,yes,G1,G2,0,0.000000,0.000000,0.000000,0.000000,0,oui,1,1,0,0,12,Arial,0,0,0,0;",
    "flowchart_link:2,1,,G2,G3,1,270.000000,68.000000,0.000000,0.000000,1,,1,1,0,0,12,Arial,0,0,0,0;",
};

// Ends each line with CR LF, as the program writes it; an empty string in the list becomes a bare
// CR LF, which is how the blank kept line in the placement case is built.
std::string fileOf(std::initializer_list<std::string> lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// The whole fixture as one CR LF text, used both as the file written before a load and as the
// bytes expected after the save.
std::string allLines() {
    std::string bytes;
    for (const std::string& line : kDiagramLines)
        bytes += line + "\r\n";
    return bytes;
}

// Audit (N10) has no children: its diagram gets no boxes of its own.
const char kAuditDiagram[] = "site/Process/Audit/workflow.ar";
// The diagram file of the item with uid N2, the item opened whenever this path is written or its
// folder renamed.
const char kDeliveryDiagram[] = "site/Process/Delivery/workflow.ar";

// Lists only CActivityBox entities, each as "title@left,top" (for example "Plan@300,300"), so
// other shapes do not change the expected list.
std::vector<std::string> boxTitles(CFlowchartEntityContainer& container) {
    std::vector<std::string> titles;
    // The loop ends at the first index where getAt returns null, so it relies on getAt giving null
    // past the last entity.
    for (int i = 0; CDiagramEntity* entity = container.getAt(i); ++i)
        if (auto* box = dynamic_cast<CActivityBox*>(entity))
            titles.push_back(box->getTitle().str() + "@" + std::to_string(box->getRect().left) + "," +
                             std::to_string(box->getRect().top));
    return titles;
}

// Round trip of the full fixture: 5 Activity records plus the flowchart_box give 6 entities, the
// two flowchart_link records give 2 links, and the Mystery line is neither.
TEST(WorkflowDiagramFileTest, ComesBackByteForByte) {
    WorkflowProject project;
    project.write(kAuditDiagram, allLines());
    WorkflowDiagramFile file(project.manager.get(), project.item("N10"), 0);
    CFlowchartEntityContainer container;
    file.loadDiagram(container);
    EXPECT_EQ(container.getSize(), 6);
    EXPECT_EQ(container.getLinkCount(), 2);
    // The line no class reads is kept rather than dropped, so the save can write it back in its
    // place.
    EXPECT_EQ(file.unreadLines(), std::vector<CString>({"Mystery:1,2,3;"}));
    EXPECT_TRUE(container.isModified());
    // Index 2 is the third Activity record, whose field after G3 is N11; loading binds the box to
    // that item.
    EXPECT_EQ(dynamic_cast<CActivityBox*>(container.getAt(2))->getBoundItem(), project.item("N11"));

    // A successful save clears the modified flag and reproduces every byte, including the
    // six-decimal coordinates and the kept line.
    ASSERT_TRUE(file.saveDiagram(container));
    EXPECT_FALSE(container.isModified());
    EXPECT_EQ(project.read(kAuditDiagram), allLines());
    // The line no class reads was written to the log.
    EXPECT_NE(project.read("site/ZevoRiruradiruzuz.log").find("Mystery:1,2,3;"), std::string::npos);
}

// An older Activity record that stops after its second title must still load, and the save writes
// it in the current layout.
TEST(WorkflowDiagramFileTest, OlderRecordsComeBackInTheFullLayout) {
    WorkflowProject project;
    project.write(kAuditDiagram,
                  fileOf({"paper:800,600;", "Activity:10.000000,10.000000,100.000000,46.000000,Old,"
                                            "G1,,0,1,10,Vieux;"}));
    WorkflowDiagramFile file(project.manager.get(), project.item("N10"), 0);
    CFlowchartEntityContainer container;
    file.loadDiagram(container);
    ASSERT_TRUE(file.saveDiagram(container));
    // The missing fields come back as their defaults: zeros and empty strings, then font size 12,
    // Arial and a last flag of 0.
    EXPECT_EQ(project.read(kAuditDiagram),
              fileOf({"paper:800,600;",
                      "Activity:10.000000,10.000000,100.000000,46.000000,Old,G1,,0,1,10,Vieux,0,,0,"
                      "0,0,0,0,0,0,0,0,0,12,Arial,0;"}));
}

// No file and no load: the save still works and writes only the paper line, taken from the
// container's virtual size of 640 by 480.
TEST(WorkflowDiagramFileTest, AnEmptyDiagramIsOnePaperLine) {
    WorkflowProject project;
    WorkflowDiagramFile file(project.manager.get(), project.item("N10"), 0);
    CFlowchartEntityContainer container;
    container.setVirtualSize(CSize(640, 480));
    ASSERT_TRUE(file.saveDiagram(container));
    EXPECT_EQ(project.read(kAuditDiagram), "paper:640,480;\r\n");
}

// A kept line is written after as many entities (and links) as it stood after.
TEST(WorkflowDiagramFileTest, KeptLinesKeepTheirPlaceAmongTheRecords) {
    WorkflowProject project;
    // Between the records stand "Odd line one" after one entity and an empty line after two,
    // followed by the G1 to G2 link.
    project.write(kAuditDiagram, fileOf({"paper:800,600;", std::string(kDiagramLines[1]), "Odd line one",
                                         std::string(kDiagramLines[2]), "", std::string(kDiagramLines[8])}));
    WorkflowDiagramFile file(project.manager.get(), project.item("N10"), 0);
    CFlowchartEntityContainer container;
    file.loadDiagram(container);
    EXPECT_EQ(file.unreadLines(), std::vector<CString>({"Odd line one", ""}));
    ASSERT_TRUE(file.saveDiagram(container));
    EXPECT_EQ(project.read(kAuditDiagram),
              fileOf({"paper:800,600;", std::string(kDiagramLines[1]), "Odd line one",
                      std::string(kDiagramLines[2]), "", std::string(kDiagramLines[8])}));
    // With the objects before them gone, they come after those that stay.
    container.clearLinks();
    // With the links cleared and the G1 box removed, only the G2 box is left: "Odd line one" still
    // follows one entity, and the empty line, which followed two, falls to the end.
    container.removeAt(0);
    ASSERT_TRUE(file.saveDiagram(container));
    EXPECT_EQ(project.read(kAuditDiagram),
              fileOf({"paper:800,600;", std::string(kDiagramLines[2]), "Odd line one", ""}));
}

// A folder at the diagram's path makes the file exist but fail to read. The load reports it, and a
// save asks before replacing it, writing only on Yes.
TEST(WorkflowDiagramFileTest, UnreadableFileIsToldAndReplacedOnlyWhenTheUserAgrees) {
    WorkflowProject project;
    // A folder where the file should be: it exists and cannot be read.
    ASSERT_EQ(mkdir(project.path(kAuditDiagram).c_str(), 0755), 0);
    // The file inside the folder is what the later checks look for: it must still be there after a
    // refused save and after a failed one.
    project.write(std::string(kAuditDiagram) + "/keep", "x");
    WorkflowDiagramFile file(project.manager.get(), project.item("N10"), 0);
    CFlowchartEntityContainer container;
    // The box added before the load shows that a failed read leaves the container as it was
    // instead of emptying it.
    container.add(std::make_unique<CActivityBox>(project.manager.get()));
    file.loadDiagram(container);
    auto messages = project.ui.takeMessageTexts();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("could not be read"), std::string::npos);
    EXPECT_NE(messages[0].find("Audit/workflow.ar"), std::string::npos);
    EXPECT_EQ(container.getSize(), 1) << "what the diagram held stays";

    // Each queued answer replies to the next question the UI asks; No here means the save returns
    // false without writing.
    project.ui.answers.push_back(IDNO);
    EXPECT_FALSE(file.saveDiagram(container));
    EXPECT_TRUE(container.isModified());
    messages = project.ui.takeMessageTexts();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Replace it with this diagram?"), std::string::npos);
    EXPECT_TRUE(project.exists(std::string(kAuditDiagram) + "/keep"));

    // Agreed, the write is tried and fails over the folder: told, still modified.
    project.ui.answers.push_back(IDYES);
    EXPECT_FALSE(file.saveDiagram(container));
    EXPECT_TRUE(container.isModified());
    messages = project.ui.takeMessageTexts();
    // The second save gives two messages in this order: the replace question, then the report that
    // the write failed.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[1].find("could not be saved"), std::string::npos);
    EXPECT_TRUE(project.exists(std::string(kAuditDiagram) + "/keep"));
}

// N2 has no diagram file, so the load fills the container from its children. The added box for N11
// would become a shortcut on a successful save.
TEST(WorkflowDiagramFileTest, FailedSaveLeavesTheDiagramModifiedAndSynchronisesNothing) {
    WorkflowProject project;
    WorkflowDiagramFile file(project.manager.get(), project.item("N2"), 0);
    CFlowchartEntityContainer container;
    file.loadDiagram(container);
    auto review = std::make_unique<CActivityBox>(project.manager.get(), project.item("N11"), 400, 50,
                                                 project.item("N2"));
    container.add(std::move(review));
    // The file's folder is taken away: nothing can be written there.
    ASSERT_EQ(
        rename(project.path("site/Process/Delivery").c_str(), project.path("site/Process/Gone").c_str()), 0);
    bool exported = false;
    // The callback is called per language after a good save (0 and 1 in the banner case); a failed
    // save must not call it.
    EXPECT_FALSE(file.saveDiagram(container, [&](int) { exported = true; }));
    EXPECT_TRUE(container.isModified());
    EXPECT_FALSE(exported);
    // No "-> Review" shortcut appears: the item tree is only changed when the file was written.
    EXPECT_EQ(project.children("N2"), std::vector<std::string>({"Plan",
                                                                "R\xe9"
                                                                "aliser",
                                                                "Release phase", "-> Support", "-> Audit"}));
    const auto messages = project.ui.takeMessageTexts();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("could not be saved"), std::string::npos);
}

// With multi-user mode on, the save compares the file on disk with what the load read and asks
// only if it has changed.
TEST(WorkflowDiagramFileTest, SharedProjectAsksBeforeReplacingAFileChangedSinceItWasRead) {
    WorkflowProject project;
    StdOption::instance().setMultiUsers(true);
    project.write(kAuditDiagram, fileOf({"paper:800,600;"}));
    WorkflowDiagramFile file(project.manager.get(), project.item("N10"), 0);
    CFlowchartEntityContainer container;
    file.loadDiagram(container);
    ASSERT_TRUE(file.saveDiagram(container)) << "unchanged on disk: no question";
    EXPECT_TRUE(project.ui.takeMessageTexts().empty());

    // Another user's version with one Activity record more. On No their bytes stay; on Yes this
    // container's single paper line replaces them.
    const std::string theirs = fileOf({"paper:800,600;", std::string(kDiagramLines[1])});
    project.write(kAuditDiagram, theirs);
    project.ui.answers.push_back(IDNO);
    EXPECT_FALSE(file.saveDiagram(container));
    EXPECT_EQ(project.read(kAuditDiagram), theirs);
    auto messages = project.ui.takeMessageTexts();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("changed by another user"), std::string::npos);

    project.ui.answers.push_back(IDYES);
    EXPECT_TRUE(file.saveDiagram(container));
    EXPECT_EQ(project.read(kAuditDiagram), "paper:800,600;\r\n");
}

// A diagram opened without its file, in a folder that holds the pictures
// published before (a project made from a template that shipped only the
// pictures): the first save asks before it replaces them; No saves nothing.
// Only the files that this mode's save would replace count.
TEST(WorkflowDiagramFileTest, FirstSaveAsksBeforeReplacingThePicturesPublishedBefore) {
    // Each case gives the mode flags for the constructor, the item and its folder, the published
    // files present before the load, and the names the question must list, in the program's order;
    // the second case creates map.data first yet expects "(wfL2.png, map.data)".
    const struct {
        BOOL wpMap, roles, banner;
        const char* uid;
        const char* folder;
        std::vector<std::string> present;
        const char* named; // the names the question gives, empty when it does not ask
    } cases[] = {
        {0, 0, 0, "N10", "site/Process/Audit/", {"wf.png"}, "(wf.png)"},
        {0, 0, 0, "N10", "site/Process/Audit/", {"map.data", "wfL2.png"}, "(wfL2.png, map.data)"},
        {0, 1, 0, "N10", "site/Process/Audit/", {"roles.png"}, "(roles.png)"},
        {1, 0, 0, "N10", "site/Process/Audit/", {"wpMapL2.png"}, "(wpMapL2.png)"},
        {0, 0, 1, "N1", "site/Process/", {"banner.png", "banner.data"}, "(banner.png, banner.data)"},
        // Another mode's picture, or none, is not this save's to replace.
        {0, 0, 0, "N10", "site/Process/Audit/", {"roles.png", "banner.png"}, ""},
        {0, 0, 0, "N10", "site/Process/Audit/", {}, ""},
    };
    // A fresh project per case keeps one case's files from reaching the next.
    for (const auto& c : cases) {
        WorkflowProject project;
        for (const std::string& name : c.present)
            project.write(c.folder + name, "published " + name);
        // The banner mode saves to banner.ar; every other mode saves to workflow.ar in the same
        // folder.
        const std::string diagram = std::string(c.folder) + (c.banner ? "banner.ar" : "workflow.ar");
        WorkflowDiagramFile file(project.manager.get(), project.item(c.uid), c.wpMap, c.roles, c.banner);
        CFlowchartEntityContainer container;
        file.loadDiagram(container);
        // Adding a box gives the container a change to save.
        container.add(std::make_unique<CFlowchartEntityBox>());
        int exports = 0;
        // Counts callback calls; each successful save makes two, one for each language.
        auto exportPictures = [&](int) { ++exports; };
        const std::string what = std::string(c.folder) + " " + c.named;
        // A non-empty name list means the first save must ask and is refused first.
        if (*c.named) {
            project.ui.answers.push_back(IDNO);
            EXPECT_FALSE(file.saveDiagram(container, exportPictures)) << what;
            auto messages = project.ui.takeMessageTexts();
            ASSERT_EQ(messages.size(), 1u) << what;
            EXPECT_NE(messages[0].find(c.named), std::string::npos) << messages[0];
            EXPECT_NE(messages[0].find(diagram), std::string::npos) << messages[0];
            // After No: no diagram file, no export, and every published picture holds its original
            // bytes.
            EXPECT_FALSE(project.exists(diagram)) << what;
            EXPECT_EQ(exports, 0) << what;
            EXPECT_TRUE(container.isModified()) << what;
            for (const std::string& name : c.present)
                EXPECT_EQ(project.read(c.folder + name), "published " + name) << what;
            project.ui.answers.push_back(IDYES);
        }
        EXPECT_TRUE(file.saveDiagram(container, exportPictures)) << what;
        // The question is asked again after the refusal and answered Yes, so one more message
        // appears; in the cases with no names there is none.
        EXPECT_EQ(project.ui.takeMessageTexts().size(), *c.named ? 1u : 0u) << what;
        EXPECT_TRUE(project.exists(diagram)) << what;
        EXPECT_EQ(exports, 2) << what;
        EXPECT_FALSE(container.isModified()) << what;
        // Only the first save asks.
        EXPECT_TRUE(file.saveDiagram(container, exportPictures)) << what;
        EXPECT_TRUE(project.ui.takeMessageTexts().empty()) << what;
    }
}

// Two copies share the project: both opened the diagram before it had a
// file, and the other saved first. The file is there now, so the pictures
// are the other copy's, not those published before: the save asks only
// whether to replace the other copy's diagram, once.
TEST(WorkflowDiagramFileTest, FirstSaveAfterAnotherCopySavedAsksOnlyAboutItsChanges) {
    // wf.png exists and the diagram file is missing at load, but another copy writes the file
    // before this save.
    WorkflowProject project;
    StdOption::instance().setMultiUsers(true);
    project.write("site/Process/Audit/wf.png", "published wf.png");
    WorkflowDiagramFile file(project.manager.get(), project.item("N10"), FALSE, FALSE, FALSE);
    CFlowchartEntityContainer container;
    file.loadDiagram(container);
    container.add(std::make_unique<CFlowchartEntityBox>());
    const std::string theirs = fileOf({"paper:800,600;"});
    project.write(kAuditDiagram, theirs);

    project.ui.answers.push_back(IDYES);
    // The only question is about the other user's change. Because the file now exists, the
    // published-picture question is not asked, and Yes replaces the file.
    EXPECT_TRUE(file.saveDiagram(container));
    const auto messages = project.ui.takeMessageTexts();
    ASSERT_EQ(messages.size(), 1u) << messages.back();
    EXPECT_NE(messages[0].find("changed by another user"), std::string::npos) << messages[0];
    EXPECT_NE(project.read(kAuditDiagram), theirs);
}

// The file holds a box only for Plan (bound to N3). The load adds boxes for the other children at
// 50, 100 and 150, skips the workflow reached through "-> Support", and includes Audit behind its
// shortcut.
TEST(WorkflowDiagramFileTest, LoadAddsBoxesForChildWorkElements) {
    WorkflowProject project;
    project.write(kDeliveryDiagram,
                  fileOf({"paper:800,600;", "Activity:300.000000,300.000000,390.000000,336.000000,"
                                            "Plan,G1,N3,0,1,10,,0,,0,0,0,0,0,0,0,0,0,0,14,Arial,1;"}));
    WorkflowDiagramFile file(project.manager.get(), project.item("N2"), 0);
    CFlowchartEntityContainer container;
    file.loadDiagram(container);
    // Plan has its box; the workflow behind "-> Support" gets none; Audit,
    // an activity behind a shortcut, does.
    EXPECT_EQ(boxTitles(container), std::vector<std::string>({"Plan@300,300",
                                                              "R\xe9"
                                                              "aliser@50,50",
                                                              "Release phase@100,100", "Audit@150,150"}));
    EXPECT_TRUE(container.isModified());
    // Index 1 is the first added box, placed after the one read from the file.
    auto* added = dynamic_cast<CActivityBox*>(container.getAt(1));
    EXPECT_EQ(added->getNotationKind(), CActivityBox::kArtistic);
    // An added box is 38 wide and 50 high at its place: 50,50 to 88,100.
    EXPECT_EQ(added->getRect(), CRect(50, 50, 88, 100));
    EXPECT_EQ(added->getParentItem(), project.item("N2"));
}

// Without a file, N2's load gives its 4 child boxes; the saves then add and remove shortcuts to
// match the boxes present.
TEST(WorkflowDiagramFileTest, SaveMakesAndRemovesShortcutsAsBoxesComeAndGo) {
    WorkflowProject project;
    WorkflowDiagramFile file(project.manager.get(), project.item("N2"), 0);
    CFlowchartEntityContainer container;
    file.loadDiagram(container);
    ASSERT_EQ(container.getSize(), 4);
    // Review lies elsewhere in the tree; the Support workflow is a child through its shortcut.
    container.add(std::make_unique<CActivityBox>(project.manager.get(), project.item("N11"), 400, 50,
                                                 project.item("N2")));
    // A second box bound to N11 must not create a second shortcut, and the box for N8 adds none
    // because that workflow is already a child through its shortcut.
    container.add(std::make_unique<CActivityBox>(project.manager.get(), project.item("N11"), 400, 150,
                                                 project.item("N2")));
    container.add(std::make_unique<CActivityBox>(project.manager.get(), project.item("N8"), 400, 250,
                                                 project.item("N2")));
    ASSERT_TRUE(file.saveDiagram(container));
    const std::vector<std::string> withReview = {"Plan",
                                                 "R\xe9"
                                                 "aliser",
                                                 "Release phase",
                                                 "-> Support",
                                                 "-> Audit",
                                                 "-> Review"};
    EXPECT_EQ(project.children("N2"), withReview);
    // The menu tree file receives the shortcut under both names, the second taken from the item's
    // second-language title.
    EXPECT_NE(project.read("tolvane/MenuTreeV2.dat").find("*-> Review*"), std::string::npos);
    EXPECT_NE(project.read("tolvane/MenuTreeV2.dat").find("*-> Revue*"), std::string::npos);
    {
        // Another copy of the program opening the project sees the shortcut.
        WorkflowTestWindow otherWindow;
        // A second ProcessManager opening site.tvx reads the saved tree the way another running
        // copy would.
        ProcessManager other(project.path("site.tvx").c_str(), &otherWindow, 0, 0);
        Item* shortcut = nullptr;
        // Item list indexes run from 1 to count inclusive.
        for (int i = 1; i <= other.getItemList()->count(); ++i)
            if (other.getItemList()->at(i)->getName() == "-> Review")
                shortcut = other.getItemList()->at(i);
        ASSERT_TRUE(shortcut);
        EXPECT_EQ(shortcut->getParent()->getUid(), "N2");
        ASSERT_TRUE(other.findShortcutTarget(shortcut));
        EXPECT_EQ(other.findShortcutTarget(shortcut)->getUid(), "N11");
    }

    // Saving again changes nothing.
    ASSERT_TRUE(file.saveDiagram(container));
    EXPECT_EQ(project.children("N2"), withReview);

    // Without their boxes the shortcuts to Review and Audit go; the dual
    // children and the shortcut to a workflow stay.
    for (int i = container.getSize() - 1; i >= 0; --i) {
        auto* box = dynamic_cast<CActivityBox*>(container.getAt(i));
        // Entities that are not activity boxes are kept; every activity box is removed except the
        // one bound to N8.
        if (box && box->getBoundItem() != project.item("N8"))
            container.removeAt(i);
    }
    ASSERT_TRUE(file.saveDiagram(container));
    // Shortcuts without boxes are deleted, but real children whose boxes went stay; the save never
    // removes those.
    EXPECT_EQ(project.children("N2"), std::vector<std::string>({"Plan",
                                                                "R\xe9"
                                                                "aliser",
                                                                "Release phase", "-> Support"}));
    EXPECT_EQ(project.read("tolvane/MenuTreeV2.dat").find("-> Review"), std::string::npos);
    EXPECT_EQ(project.read("tolvane/MenuTreeV2.dat").find("-> Audit"), std::string::npos);
}

// Five new shortcuts under N9 must cost one save of the menu tree and one rebuild request, not one
// per shortcut.
TEST(WorkflowDiagramFileTest, ManyShortcutsAreOneTreeSaveAndOneRebuild) {
    WorkflowProject project;
    WorkflowDiagramFile file(project.manager.get(), project.item("N9"), 0);
    CFlowchartEntityContainer container;
    file.loadDiagram(container);
    for (const char* uid : {"N3", "N4", "N5", "N10", "N11"})
        container.add(std::make_unique<CActivityBox>(project.manager.get(), project.item(uid), 10, 10,
                                                     project.item("N9")));
    // The stamp taken before the save shows afterwards that the tree file was rewritten.
    const auto before = platform::fileStamp(project.path("tolvane/MenuTreeV2.dat").c_str());
    // Clearing the record counts only the rebuilds caused by this save.
    project.window.rebuilds.clear();
    const int backupsBefore = static_cast<int>(project.manager->getItemCount());
    (void)backupsBefore;
    ASSERT_TRUE(file.saveDiagram(container));
    // Shortcuts are named "-> " plus the target's title and appear in the order their boxes were
    // added.
    EXPECT_EQ(project.children("N9"),
              std::vector<std::string>({"-> Plan",
                                        "-> R\xe9"
                                        "aliser",
                                        "-> Release phase", "-> Audit", "-> Review"}));
    EXPECT_EQ(project.window.rebuilds.size(), 1u);
    EXPECT_FALSE(platform::fileStamp(project.path("tolvane/MenuTreeV2.dat").c_str()) == before);
    // "Empty translation" for an item without second-language name.
    EXPECT_NE(project.read("tolvane/MenuTreeV2.dat").find("-> Empty translation"), std::string::npos);
}

// Changing an item's uid through the manager must rewrite the diagram files that refer to it.
TEST(WorkflowDiagramFileTest, SetUidRelinksTheDiagramFile) {
    WorkflowProject project;
    WorkflowDiagramFile file(project.manager.get(), project.item("N2"), 0);
    CFlowchartEntityContainer container;
    file.loadDiagram(container);
    ASSERT_TRUE(file.saveDiagram(container));
    ASSERT_NE(project.read(kDeliveryDiagram).find(",Plan,"), std::string::npos);

    // A return of 1 is the success the checks that follow depend on.
    ASSERT_EQ(project.manager->setItemUid(project.item("N3"), "PLAN_X"), 1);
    const std::string relinked = project.read(kDeliveryDiagram);
    EXPECT_NE(relinked.find(",PLAN_X,"), std::string::npos);
    EXPECT_EQ(relinked.find(",N3,"), std::string::npos);

    // Opened again: every box bound, and no second box for Plan.
    WorkflowDiagramFile again(project.manager.get(), project.item("N2"), 0);
    CFlowchartEntityContainer reloaded;
    again.loadDiagram(reloaded);
    // Four boxes means the Plan box read from the file is bound under PLAN_X; an unbound copy
    // would have made the load add a fifth.
    ASSERT_EQ(reloaded.getSize(), 4);
    for (int i = 0; i < reloaded.getSize(); ++i)
        EXPECT_TRUE(dynamic_cast<CActivityBox*>(reloaded.getAt(i))->getBoundItem()) << i;
}

// The banner of N1: its file is banner.ar, its load adds no boxes, and its save stores the diagram
// height while leaving the menu tree alone.
TEST(WorkflowDiagramFileTest, BannerWritesItsHeightAndLeavesTheTree) {
    WorkflowProject project;
    Item* process = project.item("N1");
    // With 1 as the third argument the file object is the banner's, as the expected path shows.
    WorkflowDiagramFile file(project.manager.get(), process, 1);
    EXPECT_EQ(file.getPath(), project.folder() + "site/Process/banner.ar");
    CFlowchartEntityContainer container;
    file.loadDiagram(container);
    EXPECT_EQ(container.getSize(), 0) << "the banner adds no boxes";
    container.setVirtualSize(CSize(900, 120));
    container.add(
        std::make_unique<CActivityBox>(project.manager.get(), project.item("N11"), 10, 10, process));
    const std::string tree = project.read("tolvane/MenuTreeV2.dat");
    std::vector<int> languages;
    // The export callback runs once per language, 0 then 1, in that order.
    ASSERT_TRUE(file.saveDiagram(container, [&](int language) { languages.push_back(language); }));
    EXPECT_EQ(languages, std::vector<int>({0, 1}));
    EXPECT_EQ(StdOption::instance().getBannerHeight(), 120);
    // The bound box for N11 creates no shortcut: the tree file is byte for byte what it was.
    EXPECT_EQ(project.read("tolvane/MenuTreeV2.dat"), tree);
    EXPECT_TRUE(project.exists("site/Process/banner.ar"));
}

} // namespace
