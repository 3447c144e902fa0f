// The graphical properties dialogs of the work product, role and swimlane
// nodes on nodes of known fields: the controls they open with, their
// handlers, what OK writes into the node (and the names handed to a bound
// item, folder included), that Cancel writes nothing, and how they look.

#include "CRoleBox.h"
#include "CRoleNameAndGraphicalProperty.h"
#include "CWPBox.h"
#include "CWPNameAndGraphicalProperty.h"
#include "DialogLook.h"
#include "ItemDialogsProject.h"
#include "PropertyPage.h"
#include "ScriptedEditing.h"
#include "Swimlane.h"
#include "SwimlaneDlg.h"
#include "WorkflowDialogs.h"
#include "WxText.h"

#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/textctrl.h>

#include <fstream>

namespace {

using WpDlg = CWPNameAndGraphicalProperty;
using RoleDlg = CRoleNameAndGraphicalProperty;

// Every node the same caption: "Arial" at 13, which Linux lists neither.
void setCaption(ItemBoundNode& node, const char* title, const char* titleL2) {
    node.setTitle(title);
    node.setTitleL2(titleL2);
    node.setFontName("Arial");
    node.setFontSize(13);
    node.setBold(1);
    node.setTextColor(10, 20, 30);
}

std::unique_ptr<ItemBoundNode> workProduct(Project* project, int representation, int picture) {
    auto node = std::make_unique<CWPBox>(project);
    node->setRect(100, 80, 160, 160);
    setCaption(*node, "Plan draft", "Brouillon");
    node->setPicture(picture);
    node->setRepresentation(representation);
    return node;
}

std::unique_ptr<ItemBoundNode> role(Project* project, int kind) {
    auto node = std::make_unique<CRoleBox>(project);
    node->setRect(100, 80, 160, 150);
    setCaption(*node, "Reviewer", "Relecteur");
    node->setRoleKind(kind);
    return node;
}

std::unique_ptr<ItemBoundNode> lane(Project* project, int kind, int orientation, int multiInstance) {
    auto node = std::make_unique<Swimlane>(project);
    node->setRect(40, 40, 300, 300);
    setCaption(*node, "Sales", "Ventes");
    node->setLaneKind(kind);
    node->setOrientation(orientation);
    node->setMultiInstance(multiInstance);
    node->setBodyColor(250, 240, 230);
    node->setHeaderColor(200, 210, 220);
    return node;
}

// The node's dialog, opened as its node's editGraphicalProperties opens it.
std::unique_ptr<TolvaneDialog> dialogOf(ItemBoundNode& node) {
    // Work-product and role boxes get their dialogs built directly; any other node is taken as a
    // Swimlane, whose dialog is filled by loadFromSwimlane before the caller runs OnInitDialog.
    if (auto* box = dynamic_cast<CWPBox*>(&node))
        return std::make_unique<WpDlg>(box, nullptr, nullptr);
    if (auto* box = dynamic_cast<CRoleBox*>(&node))
        return std::make_unique<RoleDlg>(box, nullptr, nullptr);
    auto dialog = std::make_unique<SwimlaneDlg>(dynamic_cast<Swimlane*>(&node), nullptr, nullptr);
    dialog->loadFromSwimlane();
    return dialog;
}

// The name edits of a node's dialog.
std::pair<int, int> nameIds(const ItemBoundNode& node) {
    // Every node other than a swimlane, work products included, is read through the role dialog's
    // two name ids.
    if (dynamic_cast<const Swimlane*>(&node))
        return {SwimlaneDlg::IDC_TEXT, SwimlaneDlg::IDC_TEXT_L2};
    return {RoleDlg::IDC_NAME, RoleDlg::IDC_NAME_L2};
}

void type(TolvaneDialog& dialog, int id, const char* utf8) {
    // ChangeValue sets the text without sending a text-changed event, so no handler runs as it
    // would for real typing; the cast takes the id to name a wxTextCtrl.
    static_cast<wxTextCtrl*>(dialog.FindWindow(id))->ChangeValue(wxString::FromUTF8(utf8));
}

// Checks a radio (or a check box) as a click does, then its handler.
void choose(TolvaneDialog& dialog, int id) {
    // Only the check state changes for dialogs other than SwimlaneDlg, and for swimlane ids other
    // than its three kind radios; no handler is called for those.
    dialog.setChecked(id, true);
    if (auto* lane = dynamic_cast<SwimlaneDlg*>(&dialog)) {
        // IDC_POOL has a handler of its own, while the UML swimlane and the BPMN lane radios share
        // OnSwimlaneOrLane.
        if (id == SwimlaneDlg::IDC_POOL)
            lane->OnPool();
        else if (id == SwimlaneDlg::IDC_UML_SWIMLANE || id == SwimlaneDlg::IDC_LANE)
            lane->OnSwimlaneOrLane();
    }
}

// Expected node state after OK. Only pictureSize at (0, 0) and a negative orientation or
// multiInstance make expectLook skip a check. representation, picture, roleKind and laneKind are
// compared whenever the node is of their kind, so -1 there is an expected value.
struct Look {
    int representation = -1;
    int picture = -1;
    CSize pictureSize = CSize(0, 0); // (0, 0): not checked
    int roleKind = -1;
    int laneKind = -1;
    int orientation = -1;
    int multiInstance = -1;
};

// A dialog opened on a node: the controls on, off and disabled; then the
// choices made, and the node's look after OK.
struct DialogCase {
    // Shown through SCOPED_TRACE, so a failure names its case.
    const char* what;
    // Builds a fresh node on the fixture's project for each run of the case.
    std::function<std::unique_ptr<ItemBoundNode>(Project*)> node;
    // Ids that must be checked right after OnInitDialog; off lists those that must be unchecked.
    std::vector<int> on;
    std::vector<int> off;
    // Controls that must be disabled on opening; choose still checks them, since it bypasses the
    // enabled state.
    std::vector<int> disabled;
    // Ids passed to choose in order before OK; an empty list also makes the test require an
    // unchanged record string.
    std::vector<int> choices;
    Look after;
};

// The role dialog radios the cases check: a role of kind 4 leaves all three unchecked, and a role
// of kind 2 shows only the middle one checked.
const std::vector<int> kRoleIds = {1055, 1056, 1057};

// Worked case: the multi-instance vertical pool opens with IDC_POOL, IDC_MULTI_INSTANCE and
// IDC_VERTICAL checked. Choosing IDC_LANE runs OnSwimlaneOrLane, and after OK the node is a
// kBpmnLane with multiInstance 0, still vertical. The reverse case chooses the pool first and only
// then checks the multi-instance box that was disabled on the lane.
const DialogCase kDialogCases[] = {
    {"custom bitmap switched to the data store",
     [](Project* p) { return workProduct(p, CWPBox::kCustomBitmap, 1); },
     {WpDlg::IDC_CUSTOM_BMP, 1021},
     {WpDlg::IDC_DATA_STORE, 1009},
     {},
     {WpDlg::IDC_DATA_STORE},
     {.representation = CWPBox::kDataStore, .picture = 8, .pictureSize = CSize(32, 38)}},
    {"picture index without a radio, kept",
     [](Project* p) { return workProduct(p, CWPBox::kArtistic, 5); },
     {1021},
     {1007, 1008, 1011, 1219, 1217, 1218, 1220, 1222, WpDlg::IDC_CUSTOM_BMP},
     {},
     {},
     {.representation = CWPBox::kArtistic, .picture = 5}},
    {"gear switched to the resizable cylinder in grey",
     [](Project* p) { return workProduct(p, CWPBox::kArtistic, 13); },
     {1219, 1021},
     {WpDlg::IDC_WIDE_DATA_STORE},
     {},
     {WpDlg::IDC_WIDE_DATA_STORE, 1014},
     {.representation = CWPBox::kWideDataStore, .picture = 3, .pictureSize = CSize(-1, -1)}},
    {"data input of orange switched to the green page",
     [](Project* p) { return workProduct(p, CWPBox::kDataInput, 4); },
     {1160, 1016},
     {1021},
     {},
     {1011},
     {.representation = CWPBox::kArtistic, .picture = 2, .pictureSize = CSize(42, 42)}},
    {"role of kind 4 kept", [](Project* p) { return role(p, 4); }, {}, kRoleIds, {}, {}, {.roleKind = 4}},
    {"role of kind 2 switched to 3",
     [](Project* p) { return role(p, 2); },
     {1056},
     {1055, 1057},
     {},
     {1057},
     {.roleKind = 3}},
    {"multi-instance pool switched to a lane",
     [](Project* p) { return lane(p, Swimlane::kBpmnPool, Swimlane::kVertical, 1); },
     {SwimlaneDlg::IDC_POOL, SwimlaneDlg::IDC_MULTI_INSTANCE, SwimlaneDlg::IDC_VERTICAL},
     {SwimlaneDlg::IDC_LANE, SwimlaneDlg::IDC_HORIZONTAL},
     {},
     {SwimlaneDlg::IDC_LANE},
     {.laneKind = Swimlane::kBpmnLane, .orientation = Swimlane::kVertical, .multiInstance = 0}},
    {"UML swimlane keeps the flag of its record",
     [](Project* p) { return lane(p, Swimlane::kUmlSwimlane, Swimlane::kHorizontal, 1); },
     {SwimlaneDlg::IDC_UML_SWIMLANE, SwimlaneDlg::IDC_MULTI_INSTANCE, SwimlaneDlg::IDC_HORIZONTAL},
     {SwimlaneDlg::IDC_VERTICAL},
     {SwimlaneDlg::IDC_MULTI_INSTANCE, SwimlaneDlg::IDC_PARTICIPANT},
     {},
     {.laneKind = Swimlane::kUmlSwimlane, .orientation = Swimlane::kHorizontal, .multiInstance = 1}},
    {"lane made a vertical multi-instance pool",
     [](Project* p) { return lane(p, Swimlane::kBpmnLane, Swimlane::kHorizontal, 0); },
     {SwimlaneDlg::IDC_LANE, SwimlaneDlg::IDC_HORIZONTAL},
     {SwimlaneDlg::IDC_MULTI_INSTANCE},
     {SwimlaneDlg::IDC_MULTI_INSTANCE},
     {SwimlaneDlg::IDC_POOL, SwimlaneDlg::IDC_MULTI_INSTANCE, SwimlaneDlg::IDC_VERTICAL},
     {.laneKind = Swimlane::kBpmnPool, .orientation = Swimlane::kVertical, .multiInstance = 1}},
    {"lane of an unknown kind",
     [](Project* p) { return lane(p, 5, Swimlane::kVertical, 0); },
     {SwimlaneDlg::IDC_VERTICAL},
     {SwimlaneDlg::IDC_UML_SWIMLANE, SwimlaneDlg::IDC_POOL, SwimlaneDlg::IDC_LANE},
     {SwimlaneDlg::IDC_MULTI_INSTANCE},
     {},
     {.laneKind = 5}},
};

// The base supplies the project, its directory, the window's rebuild count, items looked up by
// uid, menu records by name and the messages shown; the tests use those and the helpers here.
class BoundNodePropertiesTest : public ItemDialogsProject {
protected:
    // Reads the control's own enabled state, not any value the dialog stores.
    static bool enabled(TolvaneDialog& dialog, int id) { return dialog.FindWindow(id)->IsEnabled(); }
    // Dispatches on the node's dynamic type; a node of none of the three types passes without a
    // check.
    static void expectLook(const ItemBoundNode& node, const Look& look) {
        if (auto* box = dynamic_cast<const CWPBox*>(&node)) {
            EXPECT_EQ(box->getRepresentation(), look.representation);
            EXPECT_EQ(box->getPicture(), look.picture);
            // (-1, -1) is a real expected size, which the resizable cylinder case uses; only (0,
            // 0) skips the check.
            if (look.pictureSize != CSize(0, 0)) {
                EXPECT_EQ(box->getPictureSize(), look.pictureSize);
            }
        } else if (auto* person = dynamic_cast<const CRoleBox*>(&node)) {
            EXPECT_EQ(person->getRoleKind(), look.roleKind);
        } else if (auto* swimlane = dynamic_cast<const Swimlane*>(&node)) {
            EXPECT_EQ(swimlane->getLaneKind(), look.laneKind);
            // The lane of an unknown kind leaves both orientation and multiInstance unchecked.
            if (look.orientation >= 0) {
                EXPECT_EQ(swimlane->getOrientation(), look.orientation);
            }
            if (look.multiInstance >= 0) {
                EXPECT_EQ(swimlane->getMultiInstance(), look.multiInstance);
            }
        }
    }
};

TEST_F(BoundNodePropertiesTest, OpensOnTheNodeAndOkStoresTheChoices) {
    for (const DialogCase& c : kDialogCases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<ItemBoundNode> node = c.node(m_project.get());
        // Taken before the dialog exists, so any write made while opening or on OK would show in
        // the comparison.
        const CString before = node->toRecordString();
        std::unique_ptr<TolvaneDialog> dialog = dialogOf(*node);
        // An ASSERT here ends the whole loop, not just this case.
        ASSERT_TRUE(dialog->OnInitDialog());
        const auto [nameId, nameL2Id] = nameIds(*node);
        // The name edits must open with the node's own titles, in both languages.
        EXPECT_EQ(dialog->getText(nameId), node->getTitle());
        EXPECT_EQ(dialog->getText(nameL2Id), node->getTitleL2());
        for (int id : c.on)
            EXPECT_TRUE(dialog->isChecked(id)) << id;
        for (int id : c.off)
            EXPECT_FALSE(dialog->isChecked(id)) << id;
        for (int id : c.disabled)
            EXPECT_FALSE(enabled(*dialog, id)) << id;
        for (int id : c.choices)
            choose(*dialog, id);
        // OK must end the dialog; every case here holds valid input.
        dialog->OnOK();
        EXPECT_TRUE(dialog->hasEnded());
        expectLook(*node, c.after);
        // The caption came through as it was.
        EXPECT_EQ(node->getFontName(), CString("Arial"));
        EXPECT_EQ(node->getFontSize(), 13);
        EXPECT_EQ(node->getBold(), 1);
        EXPECT_EQ(node->getTextColor(), RGB(10, 20, 30));
        // With nothing chosen, OK must leave the record string unchanged, so values no control
        // shows are written back as read. This covers a picture index with no radio and an unknown
        // lane kind.
        if (c.choices.empty()) {
            EXPECT_EQ(node->toRecordString(), before);
        }
    }
    // No message was shown across all ten cases.
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(BoundNodePropertiesTest, UntouchedOkKeepsTheRecordAndCancelWritesNothing) {
    // One node of each kind, each with a look differing from the cases above.
    const std::function<std::unique_ptr<ItemBoundNode>(Project*)> nodes[] = {
        [](Project* p) { return workProduct(p, CWPBox::kDataObject, 6); },
        [](Project* p) { return role(p, 3); },
        [](Project* p) { return lane(p, Swimlane::kBpmnPool, Swimlane::kHorizontal, 1); },
    };
    for (const auto& make : nodes) {
        std::unique_ptr<ItemBoundNode> node = make(m_project.get());
        SCOPED_TRACE(node->getType().GetString());
        const CString before = node->toRecordString();
        const auto [nameId, nameL2Id] = nameIds(*node);
        {
            std::unique_ptr<TolvaneDialog> dialog = dialogOf(*node);
            dialog->OnInitDialog();
            // Linux lists no "Arial" and no size 13: both stay as stored.
            EXPECT_EQ(dialog->getText(1034 + (dynamic_cast<CWPBox*>(node.get()) ? 9 : 0)), CString("Arial"));
            EXPECT_EQ(dialog->getText(1035 + (dynamic_cast<CWPBox*>(node.get()) ? 9 : 0)), CString("13"));
            EXPECT_TRUE(dialog->isChecked(1062));
            dialog->OnOK();
            EXPECT_TRUE(dialog->hasEnded());
            // An untouched OK rewrites nothing, though the font and size it read back are missing
            // from the lists.
            EXPECT_EQ(node->toRecordString(), before);
        }
        {
            std::unique_ptr<TolvaneDialog> dialog = dialogOf(*node);
            dialog->OnInitDialog();
            type(*dialog, nameId, "Other");
            type(*dialog, nameL2Id, "Autre");
            dialog->setChecked(1062, false);
            // FindWindow returns null for ids a dialog lacks, so each dialog gets only those of
            // these choices it has.
            for (int id : {1011, 1057, int(SwimlaneDlg::IDC_LANE), int(SwimlaneDlg::IDC_VERTICAL)})
                if (dialog->FindWindow(id))
                    choose(*dialog, id);
            // After names, the 1062 box and radios have all changed, Cancel must still leave the
            // record exactly as it was.
            dialog->OnCancel();
            EXPECT_TRUE(dialog->hasEnded());
            EXPECT_EQ(node->toRecordString(), before);
        }
    }
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// A node bound to an item of the fixture, and where its folder lies.
struct BoundCase {
    // Builds the node that the test binds to the fixture item named by uid.
    std::function<std::unique_ptr<ItemBoundNode>(Project*)> node;
    const char* uid;
    // Directory under proj/site that holds the item's folder both before and after the rename.
    const char* parentFolder;
    const char* folder;
    const char* newName;
    const char* newNameL2;
    // Folder expected after the rename: "Business analyst" gives "Business_analyst" with the space
    // replaced, while "Schedule" stays as typed.
    const char* newFolder;
};

TEST_F(BoundNodePropertiesTest, ChangedNamesRenameTheBoundItemAndItsFolder) {
    const BoundCase cases[] = {
        {[](Project* p) { return workProduct(p, CWPBox::kDataObject, 1); }, "N12", "Products", "Plan",
         "Schedule", "Calendrier pr\xC3\xA9vu", "Schedule"},
        {[](Project* p) { return role(p, 1); }, "N3", "Roles", "Analyst", "Business analyst",
         "Analyste m\xC3\xA9tier", "Business_analyst"},
        {[](Project* p) { return lane(p, Swimlane::kBpmnLane, Swimlane::kVertical, 0); }, "N4", "Roles",
         "Team_A_B", "Sales team", "\xC3\x89quipe des ventes", "Sales_team"},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.uid);
        ProcessItem* item = this->item(c.uid);
        ASSERT_NE(item, nullptr);
        const std::filesystem::path parent = std::filesystem::path(m_dir / "proj/site") / c.parentFolder;
        ASSERT_TRUE(std::filesystem::is_directory(parent / c.folder));
        std::unique_ptr<ItemBoundNode> node = c.node(m_project.get());
        // Only the second-language title is copied from the item here, so the dialog opens on the
        // item's second name.
        node->bindTo(item);
        node->setTitleL2(item->getNameL2());
        const CString oldName = item->getName();
        const auto [nameId, nameL2Id] = nameIds(*node);
        // Baseline, so that the untouched OK can be shown to cause no rebuild of the window.
        const int rebuilds = m_window.rebuilds;
        {
            // Unchanged names: nothing renamed.
            std::unique_ptr<TolvaneDialog> dialog = dialogOf(*node);
            dialog->OnInitDialog();
            dialog->OnOK();
            EXPECT_EQ(item->getName(), oldName);
            EXPECT_EQ(m_window.rebuilds, rebuilds);
        }
        {
            std::unique_ptr<TolvaneDialog> dialog = dialogOf(*node);
            dialog->OnInitDialog();
            // Only the first-language name changes; OK must rename the item and the node's title,
            // and move the folder within the same parent.
            type(*dialog, nameId, c.newName);
            dialog->OnOK();
            EXPECT_TRUE(dialog->hasEnded());
            EXPECT_EQ(item->getName(), CString(c.newName));
            EXPECT_EQ(node->getTitle(), CString(c.newName));
            EXPECT_FALSE(std::filesystem::exists(parent / c.folder));
            EXPECT_TRUE(std::filesystem::is_directory(parent / c.newFolder));
        }
        // The form the item is expected to store, converted from the UTF-8 text the test types.
        const CString nameL2 = fromWx(wxString::FromUTF8(c.newNameL2));
        {
            // Only the second-language name changed: both names are passed.
            std::unique_ptr<TolvaneDialog> dialog = dialogOf(*node);
            dialog->OnInitDialog();
            // Typed on its own: the first name must stay the one set in the block above, showing
            // that both names go to the item together.
            type(*dialog, nameL2Id, c.newNameL2);
            dialog->OnOK();
            EXPECT_EQ(item->getName(), CString(c.newName));
            EXPECT_EQ(item->getNameL2(), nameL2);
        }
        // The menu record found under the new name carries the same uid and the new second name,
        // so both renames reached it.
        const MenuTreeRecord record = recordNamed(c.newName);
        EXPECT_EQ(record.uid, CString(c.uid));
        EXPECT_EQ(record.nameL2, nameL2);
    }
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(BoundNodePropertiesTest, ABoundNodeRenamesItsItemOnlyWithAValidName) {
    const std::function<std::unique_ptr<ItemBoundNode>(Project*)> nodes[] = {
        [](Project* p) { return role(p, 1); },
        [](Project* p) { return lane(p, Swimlane::kUmlSwimlane, Swimlane::kVertical, 0); },
    };
    // Both node kinds bind to this same item, whose name must stay "Analyst" through every refused
    // OK.
    ProcessItem* analyst = item("N3");
    for (const auto& make : nodes) {
        std::unique_ptr<ItemBoundNode> node = make(m_project.get());
        SCOPED_TRACE(node->getType().GetString());
        node->bindTo(analyst);
        node->setTitleL2("Analyste");
        const CString before = node->toRecordString();
        const auto [nameId, nameL2Id] = nameIds(*node);
        // An empty name and one holding "*" are both refused.
        for (const char* name : {"", "Analyst*Lead"}) {
            std::unique_ptr<TolvaneDialog> dialog = dialogOf(*node);
            dialog->OnInitDialog();
            type(*dialog, nameId, name);
            dialog->OnOK();
            // checkItemName's message; the dialog stays open, nothing written.
            EXPECT_FALSE(dialog->hasEnded()) << name;
            EXPECT_EQ(messages().size(), 1u) << name;
            EXPECT_EQ(analyst->getName(), CString("Analyst"));
            // A refused OK writes neither the item nor the node, not even the second title.
            EXPECT_EQ(node->toRecordString(), before);
        }
        // A character Windows-1252 lacks is refused, not stored as "?".
        std::unique_ptr<TolvaneDialog> dialog = dialogOf(*node);
        dialog->OnInitDialog();
        // The second-language edit gets a character whose code point the message below must name.
        type(*dialog, nameL2Id, "Analyste \xE2\x86\x92 chef");
        dialog->OnOK();
        EXPECT_FALSE(dialog->hasEnded());
        const std::vector<std::string> told = messages();
        ASSERT_EQ(told.size(), 1u);
        // The message names the refused character by its code point, so the user can find it.
        EXPECT_NE(told[0].find("U+2192"), std::string::npos) << told[0];
        EXPECT_EQ(analyst->getNameL2(), CString("Analyste"));
    }
    // An unbound lane takes any text, an empty one too.
    std::unique_ptr<ItemBoundNode> free =
        lane(m_project.get(), Swimlane::kUmlSwimlane, Swimlane::kVertical, 0);
    // Built directly, with no bound item, so no name check applies to its text.
    SwimlaneDlg dialog(dynamic_cast<Swimlane*>(free.get()), nullptr, nullptr);
    dialog.OnInitDialog();
    type(dialog, SwimlaneDlg::IDC_TEXT, "");
    type(dialog, SwimlaneDlg::IDC_TEXT_L2, "Ventes / export");
    dialog.OnOK();
    EXPECT_TRUE(dialog.hasEnded());
    EXPECT_EQ(free->getTitle(), CString());
    // The slash is kept as typed in the title; no folder name is made from it.
    EXPECT_EQ(free->getTitleL2(), CString("Ventes / export"));
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// The service the nodes bind themselves through: "Select Process Item"
// answers the item given (null: the user gave up).
class ChoosingDialogs : public WorkflowDialogs {
public:
    // The choice is returned as is on every call; the object never deletes it.
    explicit ChoosingDialogs(Item* choice) : m_choice(choice) {}
    // The tests here never reach these members; each answers with a fixed value.
    ItemChoice selectOrCreateItem(Project*, int) override { return ItemChoice(); }
    int editActivityGraphicalProperties(CActivityBox&, EditorWindow*) override { return IDCANCEL; }
    Item* selectProcessItem(Project*, int filter) override {
        // Each call is recorded with its filter, so a test can count the calls and see which
        // filter each used.
        filters.push_back(filter);
        return m_choice;
    }
    void redraw(EditorWindow*) override {}
    int doubleClickMode(EditorWindow*) override { return 1; }
    std::vector<int> filters;

private:
    Item* m_choice;
};

TEST_F(BoundNodePropertiesTest, EditAttributesAndLinksBindsThenOpensTheSheet) {
    struct Case {
        std::function<std::unique_ptr<ItemBoundNode>(Project*)> node;
        const char* uid;
        // The filter the node's kind passes to selectProcessItem: 7 for a work product, 2 for a
        // role and for a lane.
        int filter;
    };
    const Case cases[] = {
        {[](Project* p) { return workProduct(p, CWPBox::kDataObject, 1); }, "N12", 7},
        {[](Project* p) { return role(p, 1); }, "N3", 2},
        {[](Project* p) { return lane(p, Swimlane::kBpmnLane, Swimlane::kVertical, 0); }, "N3", 2},
    };
    // Every property sheet opened is cancelled at once, and its title is kept in titles.
    ScriptedEditing sheets([](PropertySheet&) { return IDCANCEL; });
    for (const Case& c : cases) {
        ProcessItem* chosen = item(c.uid);
        // Each case runs twice: first with the user giving up the choice, then with an item
        // chosen.
        for (Item* choice : {static_cast<Item*>(nullptr), static_cast<Item*>(chosen)}) {
            ChoosingDialogs dialogs(choice);
            // Installed anew on each pass because each ChoosingDialogs lives only for its pass;
            // the last one is uninstalled after the loops.
            WorkflowDialogs::install(&dialogs);
            std::unique_ptr<ItemBoundNode> node = c.node(m_project.get());
            SCOPED_TRACE(node->getType().GetString());
            const auto [nameId, nameL2Id] = nameIds(*node);
            std::unique_ptr<TolvaneDialog> dialog = dialogOf(*node);
            dialog->OnInitDialog();
            // Typed before the press, so the test can see what the binding does to unsaved edits.
            type(*dialog, nameId, "Typed");
            type(*dialog, nameL2Id, "Tap\xC3\xA9");
            const size_t sheetsBefore = sheets.titles.size();
            auto* editButton = dialog->FindWindow(1238);
            ASSERT_NE(editButton, nullptr);
            wxCommandEvent press(wxEVT_BUTTON, 1238);
            press.SetEventObject(editButton);
            // Sent through the button's own handler, as a click would, so the dialog's event
            // routing is exercised.
            editButton->GetEventHandler()->ProcessEvent(press);
            // Exactly one call, with the filter of the node's kind.
            EXPECT_EQ(dialogs.filters, std::vector<int>{c.filter});
            EXPECT_FALSE(dialog->hasEnded());
            if (!choice) {
                // Binding given up: the typed titles, unbound, and no sheet.
                EXPECT_EQ(node->getBoundItem(), nullptr);
                // The typed titles were written into the node even though the binding was given
                // up.
                EXPECT_EQ(node->getTitle(), CString("Typed"));
                // The title holds the text converted from UTF-8, so the expected bytes differ from
                // those typed.
                EXPECT_EQ(node->getTitleL2(), CString("Tap\xE9"));
                EXPECT_EQ(sheets.titles.size(), sheetsBefore);
                continue;
            }
            EXPECT_EQ(node->getBoundItem(), chosen);
            // Binding replaces the typed names in the edits with the chosen item's names.
            EXPECT_EQ(dialog->getText(nameId), chosen->getName());
            EXPECT_EQ(dialog->getText(nameL2Id), chosen->getNameL2());
            EXPECT_EQ(sheets.titles.size(), sheetsBefore + 1);
            // The sheet that opened is the chosen item's, named in its title.
            EXPECT_NE(sheets.title.find(chosen->getName().str()), std::string::npos) << sheets.title;
            // Bound now: the button goes straight to the sheet.
            editButton->GetEventHandler()->ProcessEvent(press);
            // No second selectProcessItem call: the filters still hold only one entry.
            EXPECT_EQ(dialogs.filters.size(), 1u);
            EXPECT_EQ(sheets.titles.size(), sheetsBefore + 2);
        }
    }
    WorkflowDialogs::install(nullptr);
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(BoundNodePropertiesTest, GetCopiesTheBitmapThatOkThenStores) {
    Item* products = item("N11");
    ASSERT_NE(products, nullptr);
    const std::filesystem::path chosen = m_dir / "sheet.bmp";
    // The file's bytes are not a bitmap; only its copy and its name are checked.
    std::ofstream(chosen) << "BM not really";
    // Any modal dialog run here must be a file dialog, which is answered with the chosen path and
    // OK.
    TolvaneDialog::setModalRunner([&](wxDialog& window) {
        EXPECT_NE(dynamic_cast<wxFileDialog*>(&window), nullptr);
        TolvaneDialog::answerChooser(window, chosen.c_str());
        return wxID_OK;
    });
    auto node = std::make_unique<CWPBox>(m_project.get());
    // The owner decides where the copy goes: the Products folder under proj/site.
    node->setOwner(products);
    node->setCustomBitmap("old.bmp");
    // The first pass cancels after Get and the second confirms, each on a new dialog over the same
    // node.
    for (const bool confirm : {false, true}) {
        WpDlg dialog(node.get(), nullptr, nullptr);
        dialog.OnInitDialog();
        EXPECT_EQ(dialog.getText(WpDlg::IDC_CUSTOM_FILE), CString("old.bmp"));
        // Get copies the file into the owner's folder and puts only its file name in the edit.
        dialog.OnGetBitmap();
        EXPECT_EQ(dialog.getText(WpDlg::IDC_CUSTOM_FILE), CString("sheet.bmp"));
        EXPECT_TRUE(std::filesystem::exists(m_dir / "proj/site/Products/sheet.bmp"));
        // "Get" does not choose the representation.
        EXPECT_FALSE(dialog.isChecked(WpDlg::IDC_CUSTOM_BMP));
        if (!confirm) {
            dialog.OnCancel();
            // Cancel keeps the old bitmap name, although the copy was already made.
            EXPECT_EQ(node->getCustomBitmap(), CString("old.bmp"));
            // The copy stays; the next "Get" need not ask to replace it.
            std::filesystem::remove(m_dir / "proj/site/Products/sheet.bmp");
            continue;
        }
        // Checked by hand, since Get leaves the representation to the user.
        dialog.setChecked(WpDlg::IDC_CUSTOM_BMP, true);
        dialog.OnOK();
        // Only with OK do the new file name and the custom-bitmap representation reach the node.
        EXPECT_EQ(node->getCustomBitmap(), CString("sheet.bmp"));
        EXPECT_EQ(node->getRepresentation(), CWPBox::kCustomBitmap);
    }
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(BoundNodePropertiesTest, LooksWhole) {
    // Built with the same helpers as the other tests, so each dialog shows a known caption and
    // known choices.
    std::unique_ptr<ItemBoundNode> box = workProduct(m_project.get(), CWPBox::kDataInput, 4);
    std::unique_ptr<ItemBoundNode> person = role(m_project.get(), 2);
    std::unique_ptr<ItemBoundNode> pool = lane(m_project.get(), Swimlane::kBpmnPool, Swimlane::kVertical, 1);
    const std::pair<ItemBoundNode*, const char*> looks[] = {
        {box.get(), "work-product-properties"},
        {person.get(), "role-properties"},
        {pool.get(), "swimlane-properties"},
    };
    for (const auto& [node, name] : looks) {
        std::unique_ptr<TolvaneDialog> dialog = dialogOf(*node);
        dialog->OnInitDialog();
        // Each dialog's look is checked under a name of its own, with the fixture's directory
        // given to checkDialogLook.
        checkDialogLook(*dialog, name, m_dir.path());
    }
}

} // namespace
