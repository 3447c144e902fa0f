// "Activity graphical properties" on boxes of known fields: the controls it
// opens with, its enabling rules and handlers, what OK writes into the box
// (and the rename of a bound item, folder included), and that Cancel writes
// nothing.

#include "ActivitySymbols.h"
#include "CActivityBox.h"
#include "CNameAndGraphicalProperty.h"
#include "DialogLook.h"
#include "EditingService.h"
#include "ItemDialogsProject.h"
#include "StringTable.h"
#include "WorkflowDialogs.h"
#include "WxText.h"

#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include <fstream>

namespace {

using Dlg = CNameAndGraphicalProperty;

// The look of a box the dialog opens on.
struct BoxLook {
    int kind;
    int style;
    int taskType = 0;
    int collapsed = 0;
    int adHoc = 0;
    int trigger = 0;
};

// Every box gets the same place, titles, font and colour, so only the BoxLook values differ
// between cases; any change the dialog makes shows up in toRecordString. The first marker argument
// is set for every box, and every open case expects the loop check box checked.
std::unique_ptr<CActivityBox> makeBox(Project* project, const BoxLook& look) {
    auto box = std::make_unique<CActivityBox>(project);
    box->setRect(100, 80, 190, 116);
    box->setTitle("Review");
    box->setTitleL2("Relecture");
    box->setNotationKind(look.kind);
    box->setStyle(look.style);
    box->setTaskType(look.taskType);
    box->setMarkers(1, 0, look.adHoc, 0, 0, look.collapsed);
    box->setEventTrigger(look.trigger);
    box->setFontName("Arial");
    box->setFontSize(13);
    box->setBold(1);
    box->setTextColor(10, 20, 30);
    return box;
}

// What the dialog shows of a box.
struct OpenCase {
    const char* what;
    BoxLook look;
    int notation; // checked notation radio, 0 none
    int color;    // checked colour radio, 0 none
    int taskType; // checked task radio, 0 none
    bool taskTypes;
    bool markers;
    bool triggers;
    int trigger; // checked trigger radio, 0 none
};

// Each row traces one look to the dialog's state. The "task" row {3, 6, 3, 1, 1} opens with 1103,
// 1019 and 1171 checked, with task types and markers enabled and triggers off. The two event
// sub-process rows differ only in collapsed: with collapsed 1 the triggers are enabled, and with 0
// they are disabled even though 1183 is still checked.
const OpenCase kOpenCases[] = {
    {"task", {3, 6, 3, 1, 1}, 1103, 1019, 1171, true, true, false, 0},
    {"plaque", {0, 3}, 1013, 1021, 0, false, false, false, 0},
    {"triangle", {2, 9}, 1030, 1021, 0, false, false, false, 0},
    {"custom bitmap", {7, 9}, 1221, 1021, 0, false, false, false, 0},
    {"collapsed event sub-process", {8, 12, 0, 1, 0, 12}, 1159, 1033, 0, false, true, true, 1167},
    {"event sub-process, expanded", {8, 10, 0, 0, 0, 11}, 1159, 1028, 0, false, true, false, 1183},
    {"call activity", {6, 0, 7}, 1160, 1009, 1174, true, true, false, 0},
    {"UML activity of a style without radio", {1, 9}, 1102, 0, 0, false, false, false, 0},
};

// The tests build each dialog with null parents and call OnInitDialog and the handlers directly.
// No modal loop runs, so these helpers read the controls' state as the handlers left it.
class ActivityGraphicalPropertiesTest : public ItemDialogsProject {
protected:
    // Returns the first id in the list that is checked, or 0 if none is. A list with two checked
    // radios would report only the earlier one.
    static int checkedOf(Dlg& dialog, const std::vector<int>& ids) {
        for (int id : ids)
            if (dialog.isChecked(id))
                return id;
        return 0;
    }
    // Turns a table of choices into its ids, in table order, for checkedOf and the enabling loops.
    static std::vector<int> idsOf(const std::vector<Dlg::Choice>& choices) {
        std::vector<int> ids;
        for (const auto& c : choices)
            ids.push_back(c.id);
        return ids;
    }
    // The id must name a child of the dialog, because the found window is used without a check.
    static bool enabled(Dlg& dialog, int id) { return dialog.FindWindow(id)->IsEnabled(); }
    // Types into the edit as the toolkit gives it (UTF-8 in, LF line ends).
    static void type(Dlg& dialog, int id, const char* utf8) {
        // ChangeValue sets the text without raising a text event, so only what OnOK later reads
        // from the control counts.
        static_cast<wxTextCtrl*>(dialog.FindWindow(id))->ChangeValue(wxString::FromUTF8(utf8));
    }
};

// Round trip: for every open case, opening and pressing OK with nothing touched must reproduce the
// box's record exactly, besides showing the expected controls.
TEST_F(ActivityGraphicalPropertiesTest, OpensOnTheBoxAndOkKeepsAnUnchangedRecord) {
    for (const auto& c : kOpenCases) {
        SCOPED_TRACE(c.what);
        auto box = makeBox(m_project.get(), c.look);
        // Taken before the dialog exists, so that any write by OnInitDialog or OnOK shows as a
        // difference.
        const CString before = box->toRecordString();
        Dlg dialog(box.get(), nullptr, nullptr);
        ASSERT_TRUE(dialog.OnInitDialog());
        EXPECT_EQ(dialog.getText(Dlg::IDC_NAME), CString("Review"));
        EXPECT_EQ(dialog.getText(Dlg::IDC_NAME_L2), CString("Relecture"));
        EXPECT_EQ(checkedOf(dialog, Dlg::notationRadios()), c.notation);
        EXPECT_EQ(checkedOf(dialog, idsOf(Dlg::kColorRadios)), c.color);
        EXPECT_EQ(checkedOf(dialog, idsOf(Dlg::kTaskTypeRadios)), c.taskType);
        EXPECT_EQ(checkedOf(dialog, idsOf(Dlg::kTriggerRadios)), c.trigger);
        for (const auto& choice : Dlg::kTaskTypeRadios)
            EXPECT_EQ(enabled(dialog, choice.id), c.taskTypes) << choice.id;
        for (int id : Dlg::kMarkerBoxes)
            EXPECT_EQ(enabled(dialog, id), c.markers) << id;
        for (const auto& choice : Dlg::kTriggerRadios)
            EXPECT_EQ(enabled(dialog, choice.id), c.triggers) << choice.id;
        for (int id : Dlg::kTriggerLabels)
            EXPECT_EQ(enabled(dialog, id), c.triggers) << id;
        // Linux lists no "Arial" and no size 13: both stay as stored.
        EXPECT_EQ(dialog.getText(Dlg::IDC_FONT), CString("Arial"));
        EXPECT_EQ(dialog.getText(Dlg::IDC_SIZE), CString("13"));
        EXPECT_TRUE(dialog.isChecked(Dlg::IDC_BOLD));
        EXPECT_TRUE(dialog.isChecked(Dlg::IDC_LOOP));
        // OnOK is called as the button would call it; hasEnded tells whether the dialog closed
        // itself or refused.
        dialog.OnOK();
        EXPECT_TRUE(dialog.hasEnded());
        EXPECT_EQ(box->toRecordString(), before);
    }
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// The box starts as kind 1 with both collapsed and ad hoc set. Each setChecked is followed by the
// handler that a click would run, because the handler applies the enabling and clearing rules.
TEST_F(ActivityGraphicalPropertiesTest, TaskClearsAndDisablesTheSubProcessAndAdHocMarkers) {
    auto box = makeBox(m_project.get(), {1, 10, 0, 1, 1});
    Dlg dialog(box.get(), nullptr, nullptr);
    dialog.OnInitDialog();
    dialog.setChecked(Dlg::IDC_TASK, true);
    dialog.OnTask();
    for (int id : {Dlg::IDC_COLLAPSED, Dlg::IDC_AD_HOC}) {
        EXPECT_FALSE(dialog.isChecked(id)) << id;
        EXPECT_FALSE(enabled(dialog, id)) << id;
    }
    for (int id : {Dlg::IDC_LOOP, Dlg::IDC_COMPENSATION, Dlg::IDC_PARALLEL_MI})
        EXPECT_TRUE(enabled(dialog, id)) << id;
    EXPECT_TRUE(enabled(dialog, 1172));
    // No handler follows this one. OK still stores task type 5, so OK takes the type from
    // whichever task radio is checked.
    dialog.setChecked(1172, true);
    // Loop and the two multi-instance markers exclude each other.
    dialog.setChecked(Dlg::IDC_PARALLEL_MI, true);
    // Parallel clears loop. Sequential then clears parallel, which leaves sequential alone set on
    // OK.
    dialog.OnParallelMultiInstance();
    EXPECT_FALSE(dialog.isChecked(Dlg::IDC_LOOP));
    dialog.setChecked(Dlg::IDC_SEQUENTIAL_MI, true);
    dialog.OnSequentialMultiInstance();
    EXPECT_FALSE(dialog.isChecked(Dlg::IDC_PARALLEL_MI));
    dialog.setChecked(1021, true); // scheme 8
    // Collapsed and ad hoc come out 0 although the box started with both at 1, because checking
    // Task cleared them before OK read them.
    dialog.OnOK();
    EXPECT_EQ(box->getNotationKind(), CActivityBox::kTask);
    EXPECT_EQ(box->getStyle(), 8);
    EXPECT_EQ(box->getTaskType(), 5);
    EXPECT_EQ(box->getCollapsed(), 0);
    EXPECT_EQ(box->getAdHoc(), 0);
    EXPECT_EQ(box->getLoop(), 0);
    EXPECT_EQ(box->getParallelMultiInstance(), 0);
    EXPECT_EQ(box->getSequentialMultiInstance(), 1);
}

// The box starts with task type 2. It becomes an event sub-process, and trigger 1183 stays
// disabled until Collapsed is checked. OK then stores trigger 11, which matches the expanded row
// of the open cases.
TEST_F(ActivityGraphicalPropertiesTest, TriggersNeedACollapsedEventSubProcess) {
    auto box = makeBox(m_project.get(), {3, 10, 2});
    Dlg dialog(box.get(), nullptr, nullptr);
    dialog.OnInitDialog();
    dialog.setChecked(Dlg::IDC_EVENT_SUB_PROCESS, true);
    dialog.OnNotation();
    EXPECT_FALSE(enabled(dialog, 1183));
    EXPECT_FALSE(enabled(dialog, 1104)); // task types off, markers on
    EXPECT_FALSE(enabled(dialog, 1169));
    EXPECT_TRUE(enabled(dialog, Dlg::IDC_COLLAPSED));
    dialog.setChecked(Dlg::IDC_COLLAPSED, true);
    dialog.OnCollapsed();
    EXPECT_TRUE(enabled(dialog, 1183));
    EXPECT_TRUE(enabled(dialog, 1141));
    dialog.setChecked(1183, true);
    dialog.OnOK();
    EXPECT_EQ(box->getNotationKind(), CActivityBox::kEventSubProcess);
    EXPECT_EQ(box->getEventTrigger(), 11);
    // A task type is kept for tasks and call activities only.
    EXPECT_EQ(box->getTaskType(), 0);
    EXPECT_EQ(box->getCollapsed(), 1);
}

// The name, the notation and bold all change in the controls. Cancel must still leave the record
// unchanged, so the box is written only at OK.
TEST_F(ActivityGraphicalPropertiesTest, CancelLeavesTheBoxAsItWas) {
    auto box = makeBox(m_project.get(), {3, 6, 3, 1, 1});
    const CString before = box->toRecordString();
    Dlg dialog(box.get(), nullptr, nullptr);
    dialog.OnInitDialog();
    type(dialog, Dlg::IDC_NAME, "Other");
    dialog.setChecked(1015, true);
    dialog.OnNotation();
    dialog.setChecked(Dlg::IDC_BOLD, false);
    dialog.OnCancel();
    EXPECT_TRUE(dialog.hasEnded());
    EXPECT_EQ(box->toRecordString(), before);
}

// Each inner block opens a fresh dialog on the same box. Each refusal yields one message, and the
// final empty check shows that each messages() read takes the messages it returns.
TEST_F(ActivityGraphicalPropertiesTest, TextsAreStoredAsTheProjectHoldsThem) {
    auto box = makeBox(m_project.get(), {1, 10});
    const CString before = box->toRecordString();
    {
        // An empty name: checkItemName's message, the dialog stays open.
        Dlg dialog(box.get(), nullptr, nullptr);
        dialog.OnInitDialog();
        type(dialog, Dlg::IDC_NAME, "");
        dialog.OnOK();
        EXPECT_FALSE(dialog.hasEnded());
        EXPECT_EQ(messages().size(), 1u);
    }
    {
        // A character Windows-1252 lacks is refused, not stored as "?".
        Dlg dialog(box.get(), nullptr, nullptr);
        dialog.OnInitDialog();
        // The UTF-8 bytes encode U+2192. The refusal names the field's label and the code point,
        // and the box's record stays as it was.
        type(dialog, Dlg::IDC_NAME_L2, "Relire \xE2\x86\x92 valider");
        dialog.OnOK();
        EXPECT_FALSE(dialog.hasEnded());
        const std::vector<std::string> told = messages();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("Name (second language):"), std::string::npos) << told[0];
        EXPECT_NE(told[0].find("U+2192"), std::string::npos) << told[0];
        EXPECT_EQ(box->toRecordString(), before);
    }
    {
        // A face a record cannot carry is refused; a size typed keeps its digits.
        Dlg dialog(box.get(), nullptr, nullptr);
        dialog.OnInitDialog();
        static_cast<wxComboBox*>(dialog.FindWindow(Dlg::IDC_FONT))->SetValue("Sans, Bold");
        dialog.OnOK();
        EXPECT_FALSE(dialog.hasEnded());
        EXPECT_EQ(messages().size(), 1u);
        // This is UTF-8 "é" (C3 A9). The font name is stored as the single byte E9 that
        // Windows-1252 uses for it.
        static_cast<wxComboBox*>(dialog.FindWindow(Dlg::IDC_FONT))
            ->SetValue(wxString::FromUTF8("Caf\xC3\xA9 Sans"));
        // The typed "17" is stored as the size 17, although the size list may not offer it.
        static_cast<wxComboBox*>(dialog.FindWindow(Dlg::IDC_SIZE))->SetValue("17");
        type(dialog, Dlg::IDC_NAME, "Revue");
        dialog.OnOK();
        EXPECT_TRUE(dialog.hasEnded());
        EXPECT_EQ(box->getFontName(), CString("Caf\xE9 Sans"));
        EXPECT_EQ(box->getFontSize(), 17);
        EXPECT_EQ(box->getTitle(), CString("Revue"));
    }
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// OnInitDialog is never called, so the tooltips are set when the dialog is built. Line breaks are
// turned into spaces before comparing, because wrapping adds them.
TEST_F(ActivityGraphicalPropertiesTest, TooltipsComeFromTheStringTableWrapped) {
    auto box = makeBox(m_project.get(), {3, 10});
    Dlg dialog(box.get(), nullptr, nullptr);
    // The sequential multi-instance's text, under the id of its check box.
    wxString sequential = dialog.FindWindow(Dlg::IDC_SEQUENTIAL_MI)->GetToolTipText();
    sequential.Replace("\n", " ");
    EXPECT_EQ(sequential, toWx(loadString(1099)));
    EXPECT_EQ(sequential, "The activity spawns multiple instances that executes in sequence");
    // A long text is broken into lines of at most 400 pixels.
    wxString task = dialog.FindWindow(Dlg::IDC_TASK)->GetToolTipText();
    // The control with id 1113 carries the same text as the Task radio. The Get button has none.
    EXPECT_EQ(dialog.FindWindow(1113)->GetToolTipText(), task);
    EXPECT_GT(task.Freq('\n'), 1);
    task.Replace("\n", " ");
    EXPECT_TRUE(task.StartsWith("A BPMN Task is an atomic Activity")) << task;
    EXPECT_EQ(dialog.FindWindow(Dlg::IDC_GET)->GetToolTipText(), "");
}

// Whether the picture shows the symbol whole somewhere: every opaque pixel
// of the symbol at one place, in its colour.
bool showsWhole(const wxImage& picture, const DiagramPicture& symbol) {
    for (int top = 0; top + symbol.height() <= picture.GetHeight(); ++top)
        for (int left = 0; left + symbol.width() <= picture.GetWidth(); ++left) {
            bool same = true;
            for (int y = 0; same && y < symbol.height(); ++y)
                for (int x = 0; same && x < symbol.width(); ++x) {
                    if (symbol.alpha(x, y) != 255)
                        continue;
                    // COLORREF keeps red in the low byte, green in the next and blue in the third;
                    // each is compared with the picture's channel.
                    const COLORREF color = symbol.pixel(x, y);
                    same = picture.GetRed(left + x, top + y) == (color & 0xFF) &&
                           picture.GetGreen(left + x, top + y) == ((color >> 8) & 0xFF) &&
                           picture.GetBlue(left + x, top + y) == ((color >> 16) & 0xFF);
                }
            if (same)
                return true;
        }
    return false;
}

// The box is a collapsed event sub-process with trigger 2. The bitmaps are gathered from the
// dialog's children as built, without OnInitDialog, and every interrupting trigger's symbol must
// appear whole in at least one of them.
TEST_F(ActivityGraphicalPropertiesTest, EachTriggerRowShowsItsWholeSymbol) {
    auto box = makeBox(m_project.get(), {8, 10, 0, 1, 0, 2});
    Dlg dialog(box.get(), nullptr, nullptr);
    std::vector<wxImage> pictures;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* picture = dynamic_cast<wxStaticBitmap*>(child))
            pictures.push_back(picture->GetBitmap().ConvertToImage());
    // A row's picture is that of its interrupting trigger.
    for (const auto& choice : Dlg::kTriggerRadios) {
        // Non-interrupting triggers are skipped, because a row's picture is that of its
        // interrupting trigger.
        if (ActivitySymbols::isNonInterrupting(choice.value))
            continue;
        const DiagramPicture& symbol = ActivitySymbols::eventTrigger(choice.value);
        bool shown = false;
        for (const wxImage& picture : pictures)
            shown = shown || showsWhole(picture, symbol);
        EXPECT_TRUE(shown) << "trigger " << choice.value;
    }
}

// The service that the box binds itself through: "Select" answers Design.
class ChoosingDialogs : public WorkflowDialogs {
public:
    // A null choice makes selectOrCreateItem answer IDCANCEL with nothing selected; a non-null one
    // answers IDOK with that item. Each call is counted.
    explicit ChoosingDialogs(Item* choice) : m_choice(choice) {}
    ItemChoice selectOrCreateItem(Project*, int) override {
        ++choices;
        ItemChoice choice;
        choice.result = m_choice ? IDOK : IDCANCEL;
        choice.selected = m_choice;
        return choice;
    }
    // The other calls are answered without showing anything: graphical properties cancelled, no
    // repaint, double-click mode 1.
    int editActivityGraphicalProperties(CActivityBox&, EditorWindow*) override { return IDCANCEL; }
    void redraw(EditorWindow*) override {}
    int doubleClickMode(EditorWindow*) override { return 1; }
    int choices = 0;

private:
    Item* m_choice;
};

// Runs no sheet; it only counts the requests and answers IDCANCEL.
class CountingSheets : public EditingService {
public:
    int runSheet(PropertySheet&) override {
        ++sheets;
        return IDCANCEL;
    }
    int sheets = 0;
};

TEST_F(ActivityGraphicalPropertiesTest, EditAttributesAndLinksBindsThenOpensTheSheet) {
    ProcessItem* design = item("N6");
    ASSERT_NE(design, nullptr);
    CountingSheets sheets;
    EditingService::install(&sheets);
    // The first pass gives up the binding and the second binds to Design. Each pass installs its
    // own ChoosingDialogs before making the box and the dialog.
    for (Item* choice : {static_cast<Item*>(nullptr), static_cast<Item*>(design)}) {
        ChoosingDialogs dialogs(choice);
        WorkflowDialogs::install(&dialogs);
        auto box = makeBox(m_project.get(), {1, 10});
        Dlg dialog(box.get(), nullptr, nullptr);
        dialog.OnInitDialog();
        type(dialog, Dlg::IDC_NAME, "Typed");
        type(dialog, Dlg::IDC_NAME_L2, "Tapé");
        // Only the item chooser is asked here, so choices is 1 on both passes and the dialog stays
        // open.
        dialog.OnEditAttributesAndLinks();
        EXPECT_EQ(dialogs.choices, 1);
        EXPECT_FALSE(dialog.hasEnded());
        if (!choice) {
            // Binding given up: the box keeps the typed titles, unbound, and no sheet opens.
            EXPECT_EQ(box->getBoundItem(), nullptr);
            EXPECT_EQ(box->getTitle(), CString("Typed"));
            EXPECT_EQ(box->getTitleL2(), CString("Tap\xE9"));
            EXPECT_EQ(sheets.sheets, 0);
            continue;
        }
        EXPECT_EQ(box->getBoundItem(), design);
        // Once bound, the name fields show the item's names, which replace what was typed.
        EXPECT_EQ(dialog.getText(Dlg::IDC_NAME), CString("Design"));
        EXPECT_EQ(dialog.getText(Dlg::IDC_NAME_L2), CString("Conception"));
        EXPECT_EQ(sheets.sheets, 1);
        // Bound now: the button goes straight to the sheet.
        dialog.OnEditAttributesAndLinks();
        EXPECT_EQ(dialogs.choices, 1);
        EXPECT_EQ(sheets.sheets, 2);
    }
    WorkflowDialogs::install(nullptr);
    EditingService::install(nullptr);
}

// The box is bound to Design, whose folder exists under the site's Process folder. Each block
// opens a fresh dialog on the same box.
TEST_F(ActivityGraphicalPropertiesTest, RenamingABoundBoxRenamesItsItemAndFolder) {
    ProcessItem* design = item("N6");
    ASSERT_NE(design, nullptr);
    const std::filesystem::path process = m_dir / "proj/site/Process";
    ASSERT_TRUE(std::filesystem::is_directory(process / "Design"));
    auto box = makeBox(m_project.get(), {1, 10});
    box->bindTo(design);
    box->setTitleL2("Conception");
    // The window's rebuild count is kept so that OK with unchanged names can be shown to rebuild
    // nothing.
    const int rebuilds = m_window.rebuilds;
    {
        // Unchanged names: nothing renamed.
        Dlg dialog(box.get(), nullptr, nullptr);
        dialog.OnInitDialog();
        dialog.OnOK();
        EXPECT_EQ(design->getName(), CString("Design"));
        EXPECT_EQ(m_window.rebuilds, rebuilds);
    }
    {
        Dlg dialog(box.get(), nullptr, nullptr);
        dialog.OnInitDialog();
        type(dialog, Dlg::IDC_NAME, "Drafting");
        dialog.OnOK();
        EXPECT_EQ(design->getName(), CString("Drafting"));
        EXPECT_EQ(design->getNameL2(), CString("Conception"));
        EXPECT_TRUE(std::filesystem::is_directory(process / "Drafting"));
        EXPECT_FALSE(std::filesystem::exists(process / "Design"));
        EXPECT_EQ(box->getTitle(), CString("Drafting"));
        // The rename's own reminder.
        EXPECT_EQ(messages(), std::vector<std::string>{"Html page title should be update manually"});
    }
    {
        // Only the second-language name changed: both names are passed.
        Dlg dialog(box.get(), nullptr, nullptr);
        dialog.OnInitDialog();
        type(dialog, Dlg::IDC_NAME_L2, "Esquisse g\xC3\xA9n\xC3\xA9rale");
        dialog.OnOK();
        EXPECT_EQ(design->getName(), CString("Drafting"));
        EXPECT_EQ(design->getNameL2(), CString("Esquisse g\xE9n\xE9rale"));
        EXPECT_TRUE(std::filesystem::is_directory(process / "Drafting"));
    }
    // After the renames, the menu tree records must hold the new name for the item's uid.
    bool written = false;
    for (const MenuTreeRecord& record : records())
        if (record.uid == "N6") {
            EXPECT_EQ(record.name, CString("Drafting"));
            written = true;
        }
    EXPECT_TRUE(written);
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// The modal runner answers the file chooser with the chosen path without showing it. The file's
// content is not a real bitmap, and the copy still succeeds.
TEST_F(ActivityGraphicalPropertiesTest, GetCopiesTheBitmapIntoTheDiagramFolder) {
    Item* process = item("N5");
    ASSERT_NE(process, nullptr);
    const std::filesystem::path chosen = m_dir / "picture.bmp";
    std::ofstream(chosen) << "BM not really";
    TolvaneDialog::setModalRunner([&](wxDialog& window) {
        EXPECT_NE(dynamic_cast<wxFileDialog*>(&window), nullptr);
        TolvaneDialog::answerChooser(window, chosen.c_str());
        return wxID_OK;
    });
    auto box = makeBox(m_project.get(), {1, 10});
    // The copy lands in the owner's folder, site/Process, because the box is owned by N5.
    box->setOwner(process);
    Dlg dialog(box.get(), nullptr, nullptr);
    dialog.OnInitDialog();
    dialog.OnGet();
    // The field holds only the file name, not the chosen path.
    EXPECT_EQ(dialog.getText(Dlg::IDC_CUSTOM_FILE), CString("picture.bmp"));
    EXPECT_TRUE(std::filesystem::exists(m_dir / "proj/site/Process/picture.bmp"));
    // "Get" does not choose the notation; OK stores the name.
    EXPECT_FALSE(dialog.isChecked(Dlg::IDC_CUSTOM_BMP));
    EXPECT_EQ(box->getCustomBitmap(), CString());
    dialog.setChecked(Dlg::IDC_CUSTOM_BMP, true);
    dialog.OnOK();
    EXPECT_EQ(box->getCustomBitmap(), CString("picture.bmp"));
    EXPECT_EQ(box->getNotationKind(), CActivityBox::kCustomBitmap);
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// Opens the task look and compares the dialog's whole appearance through checkDialogLook under
// that name.
TEST_F(ActivityGraphicalPropertiesTest, LooksWhole) {
    auto box = makeBox(m_project.get(), {3, 6, 3, 1, 1});
    Dlg dialog(box.get(), nullptr, nullptr);
    dialog.OnInitDialog();
    checkDialogLook(dialog, "activity-graphical-properties", m_dir.path());
}

} // namespace
