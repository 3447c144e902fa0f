// The event node's, the picture node's and the interruptible region's
// dialogs on nodes of known fields: the controls they open with, what OK
// writes into the node and that Cancel writes nothing; then the refusals,
// the picture node's two "Get" buttons, the region's lone "Apply", and the
// service that opens them marking the diagram modified after OK.

#include "CActivityBox.h"
#include "CBPMNGroupDlgMgt.h"
#include "CEventDlgMgt.h"
#include "CEventNode.h"
#include "CFlowchartEntityContainer.h"
#include "CImageProperties.h"
#include "CInterruptibleRegion.h"
#include "CNameAndGraphicalProperty.h"
#include "CSelectProcessItemDlgMgt.h"
#include "CWF_Image.h"
#include "DialogLook.h"
#include "GuiWorkflowDialogs.h"
#include "ItemDialogsProject.h"
#include "RealEvents.h"
#include "RecordingEditorWindow.h"

#include <functional>
#include <set>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/textctrl.h>

namespace {

// Sets the control's text with ChangeValue, which sends no text-change event, so only the value
// that OK or Get later reads is affected. The id must name a wxTextCtrl, because the cast is not
// checked, and the text is taken as UTF-8.
void type(wxWindow& dialog, int id, const char* utf8) {
    static_cast<wxTextCtrl*>(dialog.FindWindow(id))->ChangeValue(wxString::FromUTF8(utf8));
}

// Lists the ids of the checked radios in the order of the given list. An empty result means none
// is checked, and a lone id is what one radio group should give.
std::vector<int> checkedIds(const TolvaneDialog& dialog, const std::vector<RadioGroup::Radio>& radios) {
    std::vector<int> ids;
    for (const RadioGroup::Radio& radio : radios)
        if (dialog.isChecked(radio.id))
            ids.push_back(radio.id);
    return ids;
}

// The region dialog's two style radios, each paired with the style value it stands for: the BPMN
// group for 1 and the UML region for 0. A region of any other style, such as 7, opens with neither
// checked.
const std::vector<RadioGroup::Radio> kStyleRadios = {{CBPMNGroupDlgMgt::IDC_BPMN_GROUP, 1},
                                                     {CBPMNGroupDlgMgt::IDC_UML_REGION, 0}};

// Builds an event node 40 wide whose top left is (100, 100) and whose height is given. Font, size,
// bold and colour are fixed so each can be checked after OK, and the second title starts empty.
std::unique_ptr<CEventNode> makeEvent(int kind, const char* title, int height) {
    auto node = std::make_unique<CEventNode>();
    node->setKind(kind);
    node->setRect(100, 100, 140, 100 + height);
    node->setTitle(title);
    node->setTitleL2("");
    node->setFontName("Arial");
    node->setFontSize(13);
    node->setBold(1);
    node->setTextColor(10, 20, 30);
    return node;
}

// A 200 by 100 region at (10, 10) carrying the given style value as it stands.
std::unique_ptr<CInterruptibleRegion> makeRegion(int style) {
    auto region = std::make_unique<CInterruptibleRegion>();
    region->setRect(10, 10, 210, 110);
    region->setStyle(style);
    return region;
}

// A picture of the workflow Process leading to Design.
std::unique_ptr<CDiagramEntity> makeLinkedPicture(Project* project) {
    // The picture belongs to item N5's diagram and links to N6, which the dialog shows by its name
    // rather than by its key.
    auto image = std::make_unique<CWF_Image>(project->findItemByUid("N5"));
    image->setRect(20, 20, 44, 44);
    image->setBitmapFile("logo.bmp");
    image->setLinkedItemKey("N6");
    image->setUrl("http://example.org/a:b");
    image->setTarget("main");
    image->setOnClick("go()");
    return image;
}

// One dialog on one node: how it is made, what it shows, what the user
// changes, and what OK leaves in the node.
struct DialogCase {
    const char* what;
    // Builds a fresh node for each run, from the fixture's project.
    std::function<std::unique_ptr<CDiagramEntity>(Project*)> node;
    // Opens the dialog on that node; the node must be of the class the dialog casts it to.
    std::function<std::unique_ptr<TolvaneDialog>(CDiagramEntity&, Project*)> dialog;
    // Checks the controls right after OnInitDialog, on the first opening only.
    std::function<void(TolvaneDialog&)> shown;
    // Edits made before Cancel and again before OK, each time on a newly opened dialog, so they
    // must not rely on the earlier run.
    std::function<void(TolvaneDialog&)> change;
    // Checks the node after OK; Cancel is checked generically, against the whole record.
    std::function<void(CDiagramEntity&)> afterOk;
};

// Each factory downcasts without a check and passes a null parent. Only the picture dialog takes
// the project, which it needs to find the linked item's name.
std::unique_ptr<TolvaneDialog> eventDialog(CDiagramEntity& node, Project*) {
    return std::make_unique<CEventDlgMgt>(static_cast<CEventNode*>(&node), nullptr);
}
std::unique_ptr<TolvaneDialog> regionDialog(CDiagramEntity& node, Project*) {
    return std::make_unique<CBPMNGroupDlgMgt>(static_cast<CInterruptibleRegion*>(&node), nullptr);
}
std::unique_ptr<TolvaneDialog> imageDialog(CDiagramEntity& node, Project* project) {
    return std::make_unique<CImageProperties>(static_cast<CWF_Image*>(&node), project, nullptr);
}

// Each case first runs change then Cancel, and then change then OK, on the same node.
const DialogCase kCases[] = {
    {"a boundary message event made an interrupting timer start",
     [](Project*) { return makeEvent(12, "", 40); }, eventDialog,
     [](TolvaneDialog& d) {
         // The kind 12 node opens with just the radio of id 1184 checked; the id is compared as a
         // number.
         EXPECT_EQ(checkedIds(d, CEventDlgMgt::kindRadios()), std::vector<int>{1184});
         EXPECT_EQ(d.getText(CEventDlgMgt::IDC_TITLE), CString(""));
         // Linux lists no "Arial" and no size 13: both stay as stored.
         EXPECT_EQ(d.getText(CEventDlgMgt::IDC_FONT), CString("Arial"));
         // The size is shown as text in the size control.
         EXPECT_EQ(d.getText(CEventDlgMgt::IDC_FONT_SIZE), CString("13"));
         EXPECT_TRUE(d.isChecked(CEventDlgMgt::IDC_BOLD));
     },
     [](TolvaneDialog& d) {
         // Checking radio 1199 is what turns kind 12 into kind 17, as the OK check below shows.
         d.setChecked(1199, true);
         type(d, CEventDlgMgt::IDC_TITLE, "Order received");
         type(d, CEventDlgMgt::IDC_TITLE_L2, "Commande re\xC3\xA7ue");
     },
     [](CDiagramEntity& e) {
         auto& node = static_cast<CEventNode&>(e);
         // After OK, kind 17 gives a 36 by 36 picture box and minimum size. The 40-high rect holds
         // that, so it is kept.
         EXPECT_EQ(node.getKind(), 17);
         EXPECT_EQ(node.getPictureBox(), CSize(36, 36));
         EXPECT_EQ(node.getMinimumSize(), CSize(36, 36));
         EXPECT_EQ(node.getRect(), CRect(100, 100, 140, 140));
         EXPECT_EQ(node.getTitle(), CString("Order received"));
         // The node stores the second title in a one-byte encoding: the two UTF-8 bytes typed come
         // back as the single byte compared here.
         EXPECT_EQ(node.getTitleL2(), CString("Commande re\xE7ue"));
         EXPECT_EQ(node.getFontName(), CString("Arial"));
         EXPECT_EQ(node.getFontSize(), 13);
         EXPECT_EQ(node.getBold(), 1);
         // Font, size, bold and colour were not touched, and OK writes them back unchanged.
         EXPECT_EQ(node.getTextColor(), RGB(10, 20, 30));
     }},
    {"an initial node 18 high given a caption", [](Project*) { return makeEvent(0, "", 18); }, eventDialog,
     [](TolvaneDialog& d) {
         // A kind 0 node opens with only the initial radio checked.
         EXPECT_EQ(checkedIds(d, CEventDlgMgt::kindRadios()), std::vector<int>{CEventDlgMgt::IDC_INITIAL});
     },
     [](TolvaneDialog& d) { type(d, CEventDlgMgt::IDC_TITLE, "Start"); },
     [](CDiagramEntity& e) {
         // The caption came before the kind: the node grew to 48 to hold it.
         EXPECT_EQ(static_cast<CEventNode&>(e).getKind(), 0);
         EXPECT_EQ(e.getRect(), CRect(100, 100, 140, 148));
         EXPECT_EQ(e.getTitle(), CString("Start"));
     }},
    {"a BPMN end made an initial node, its caption kept", [](Project*) { return makeEvent(53, "Done", 36); },
     eventDialog,
     [](TolvaneDialog& d) {
         EXPECT_EQ(checkedIds(d, CEventDlgMgt::kindRadios()), std::vector<int>{1231});
         EXPECT_EQ(d.getText(CEventDlgMgt::IDC_TITLE), CString("Done"));
     },
     [](TolvaneDialog& d) {
         // Checking the initial radio turns kind 53 into kind 0, and clearing bold is stored as 0.
         d.setChecked(CEventDlgMgt::IDC_INITIAL, true);
         d.setChecked(CEventDlgMgt::IDC_BOLD, false);
         // The size control is a combo box. SetValue puts in text that is not a number, and OK
         // stores it as size 0.
         static_cast<wxComboBox*>(d.FindWindow(CEventDlgMgt::IDC_FONT_SIZE))->SetValue("abc");
     },
     [](CDiagramEntity& e) {
         auto& node = static_cast<CEventNode&>(e);
         EXPECT_EQ(node.getKind(), 0);
         // Kind 0 has a minimum of 19 by 18. The 36-high rect is kept, whereas the 18-high node of
         // the case before grew to hold its caption.
         EXPECT_EQ(node.getMinimumSize(), CSize(19, 18));
         EXPECT_EQ(node.getRect(), CRect(100, 100, 140, 136));
         EXPECT_EQ(node.getBold(), 0);
         EXPECT_EQ(node.getFontSize(), 0);
     }},
    {"an event of a kind no radio stands for", [](Project*) { return makeEvent(70, "", 40); }, eventDialog,
     [](TolvaneDialog& d) { EXPECT_EQ(checkedIds(d, CEventDlgMgt::kindRadios()), std::vector<int>{}); },
     [](TolvaneDialog& d) { type(d, CEventDlgMgt::IDC_TITLE, "x"); },
     [](CDiagramEntity& e) {
         // With no radio checked, OK keeps kind 70 and still writes the caption.
         EXPECT_EQ(static_cast<CEventNode&>(e).getKind(), 70);
         EXPECT_EQ(e.getTitle(), CString("x"));
     }},
    {"a BPMN group made a UML region", [](Project*) { return makeRegion(1); }, regionDialog,
     [](TolvaneDialog& d) {
         // Style 1 opens with the BPMN radio checked.
         EXPECT_EQ(checkedIds(d, kStyleRadios), std::vector<int>{CBPMNGroupDlgMgt::IDC_BPMN_GROUP});
     },
     [](TolvaneDialog& d) { d.setChecked(CBPMNGroupDlgMgt::IDC_UML_REGION, true); },
     [](CDiagramEntity& e) { EXPECT_EQ(static_cast<CInterruptibleRegion&>(e).getStyle(), 0); }},
    {"a UML region made a BPMN group", [](Project*) { return makeRegion(0); }, regionDialog,
     [](TolvaneDialog& d) {
         // Style 0 opens with the UML radio checked.
         EXPECT_EQ(checkedIds(d, kStyleRadios), std::vector<int>{CBPMNGroupDlgMgt::IDC_UML_REGION});
     },
     [](TolvaneDialog& d) { d.setChecked(CBPMNGroupDlgMgt::IDC_BPMN_GROUP, true); },
     [](CDiagramEntity& e) { EXPECT_EQ(static_cast<CInterruptibleRegion&>(e).getStyle(), 1); }},
    {"a region of another style, kept", [](Project*) { return makeRegion(7); }, regionDialog,
     [](TolvaneDialog& d) { EXPECT_EQ(checkedIds(d, kStyleRadios), std::vector<int>{}); },
     [](TolvaneDialog&) {},
     [](CDiagramEntity& e) { EXPECT_EQ(static_cast<CInterruptibleRegion&>(e).getStyle(), 7); }},
    {"a picture linked to Design, its texts retyped", makeLinkedPicture, imageDialog,
     [](TolvaneDialog& d) {
         // Key N6 is shown by its item's name.
         EXPECT_EQ(d.getText(CImageProperties::IDC_LINKED_ITEM), CString("Design"));
         EXPECT_EQ(d.getText(CImageProperties::IDC_IMAGE_FILE), CString("logo.bmp"));
         EXPECT_EQ(d.getText(CImageProperties::IDC_URL), CString("http://example.org/a:b"));
         EXPECT_EQ(d.getText(CImageProperties::IDC_TARGET), CString("main"));
         EXPECT_EQ(d.getText(CImageProperties::IDC_ON_CLICK), CString("go()"));
         // Neither the file field nor the link field can be typed in; the tests below fill them
         // only through their Get buttons.
         EXPECT_FALSE(d.FindWindow(CImageProperties::IDC_LINKED_ITEM)->IsEnabled());
         EXPECT_FALSE(d.FindWindow(CImageProperties::IDC_IMAGE_FILE)->IsEnabled());
     },
     [](TolvaneDialog& d) {
         // Emptying the URL stores an empty URL. The fields left alone, such as onClick, keep
         // their values.
         type(d, CImageProperties::IDC_URL, "");
         type(d, CImageProperties::IDC_ON_MOUSE_OVER, "light('caf\xC3\xA9')");
         type(d, CImageProperties::IDC_ON_MOUSE_OUT, "dim()");
         type(d, CImageProperties::IDC_TARGET, "_blank");
     },
     [](CDiagramEntity& e) {
         auto& image = static_cast<CWF_Image&>(e);
         EXPECT_EQ(image.getBitmapFile(), CString("logo.bmp"));
         EXPECT_EQ(image.getLinkedItemKey(), CString("N6"));
         EXPECT_EQ(image.getUrl(), CString(""));
         // As with the event's second title, the UTF-8 bytes typed come back as a single byte.
         EXPECT_EQ(image.getOnMouseOver(), CString("light('caf\xE9')"));
         EXPECT_EQ(image.getOnMouseOut(), CString("dim()"));
         EXPECT_EQ(image.getOnClick(), CString("go()"));
         EXPECT_EQ(image.getTarget(), CString("_blank"));
     }},
    {"a picture whose linked item is gone",
     [](Project*) {
         // A picture of no item's diagram, whose key names no item: the dialog shows no name, and
         // OK clears the key.
         auto image = std::make_unique<CWF_Image>();
         image->setLinkedItemKey("N999");
         return image;
     },
     imageDialog,
     [](TolvaneDialog& d) { EXPECT_EQ(d.getText(CImageProperties::IDC_LINKED_ITEM), CString("")); },
     [](TolvaneDialog&) {},
     [](CDiagramEntity& e) { EXPECT_EQ(static_cast<CWF_Image&>(e).getLinkedItemKey(), CString("")); }},
};

// m_project, m_dir, item() and messages() all come from ItemDialogsProject.
class NodeStyleDialogsTest : public ItemDialogsProject {};

TEST_F(NodeStyleDialogsTest, OpenOnTheNodeWriteOnOkAndNothingOnCancel) {
    for (const DialogCase& c : kCases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CDiagramEntity> node = c.node(m_project.get());
        // The record string covers every stored field, so comparing it shows any change Cancel
        // might have made.
        const CString before = node->toRecordString();
        {
            // This dialog is destroyed at the end of the block, before the second one opens on the
            // same node.
            std::unique_ptr<TolvaneDialog> dialog = c.dialog(*node, m_project.get());
            ASSERT_TRUE(dialog->OnInitDialog());
            c.shown(*dialog);
            c.change(*dialog);
            dialog->OnCancel();
            EXPECT_TRUE(dialog->hasEnded());
            EXPECT_EQ(node->toRecordString(), before);
        }
        // A new dialog, so OK starts from the stored values, not from the cancelled edits.
        std::unique_ptr<TolvaneDialog> dialog = c.dialog(*node, m_project.get());
        dialog->OnInitDialog();
        c.change(*dialog);
        dialog->OnOK();
        EXPECT_TRUE(dialog->hasEnded());
        c.afterOk(*node);
    }
    // No case, whether cancelled or accepted, may raise a message.
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// OK on what the dialogs show: a face and a size the lists lack, a caption
// of two lines and texts holding the records' separators come back as they
// were.
TEST_F(NodeStyleDialogsTest, OkWithoutChangesKeepsTheRecord) {
    // Each entry pairs a dialog with a node whose values must survive an OK that changes nothing.
    const struct {
        std::function<std::unique_ptr<TolvaneDialog>(CDiagramEntity&, Project*)> dialog;
        std::function<std::unique_ptr<CDiagramEntity>(Project*)> node;
    } cases[] = {
        {eventDialog, [](Project*) { return makeEvent(7, "Order\r\nshipped", 40); }},
        {regionDialog, [](Project*) { return makeRegion(1); }},
        {imageDialog,
         [](Project* project) {
             auto node = makeLinkedPicture(project);
             auto& picture = static_cast<CWF_Image&>(*node);
             picture.setOnMouseOver("show('a:b; c,d')");
             // Backslashes and a colon in the URL, together with the separators in onMouseOver
             // above.
             picture.setUrl("file:///C:\\site\\page.htm");
             return node;
         }},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CDiagramEntity> node = c.node(m_project.get());
        // Each run is traced by the node's type name.
        SCOPED_TRACE(node->getType().str());
        const CString before = node->toRecordString();
        std::unique_ptr<TolvaneDialog> dialog = c.dialog(*node, m_project.get());
        dialog->OnInitDialog();
        dialog->OnOK();
        EXPECT_TRUE(dialog->hasEnded());
        // Reading the controls back and writing them must give the same record byte for byte.
        EXPECT_EQ(node->toRecordString(), before);
    }
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(NodeStyleDialogsTest, EveryEventKindHasOneRadioAndOnlyOneIsChecked) {
    std::set<int> kinds;
    std::set<int> ids;
    for (const RadioGroup::Radio& radio : CEventDlgMgt::kindRadios()) {
        kinds.insert(radio.value);
        ids.insert(radio.id);
    }
    // There are 68 distinct kinds running from 0 to 67, and 68 distinct ids, so each kind in that
    // range has its own radio.
    EXPECT_EQ(kinds.size(), 68u);
    EXPECT_EQ(*kinds.begin(), 0);
    EXPECT_EQ(*kinds.rbegin(), 67);
    EXPECT_EQ(ids.size(), 68u);
    // One group: checking a UML radio unchecks the BPMN one.
    auto node = makeEvent(45, "", 40);
    CEventDlgMgt dialog(node.get(), nullptr);
    dialog.OnInitDialog();
    // Kind 45 opens with radio 1172 checked. Checking the time-event radio then leaves it alone
    // checked, so the kind radios form one group.
    EXPECT_EQ(checkedIds(dialog, CEventDlgMgt::kindRadios()), std::vector<int>{1172});
    dialog.setChecked(CEventDlgMgt::IDC_TIME_EVENT, true);
    EXPECT_EQ(checkedIds(dialog, CEventDlgMgt::kindRadios()), std::vector<int>{CEventDlgMgt::IDC_TIME_EVENT});
}

TEST_F(NodeStyleDialogsTest, TextTheRecordsCannotHoldIsRefused) {
    struct Refused {
        const char* what;
        std::function<std::unique_ptr<CDiagramEntity>()> node;
        std::function<std::unique_ptr<TolvaneDialog>(CDiagramEntity&)> dialog;
        int id;
        const char* label;
    };
    // For each field, the label the message must name: the event's second title and the picture's
    // onClick.
    const Refused cases[] = {
        {"the event's caption", [] { return makeEvent(5, "Start", 40); },
         [](CDiagramEntity& n) { return eventDialog(n, nullptr); }, CEventDlgMgt::IDC_TITLE_L2, "Language 2"},
        {"the picture's onClick", [] { return std::make_unique<CWF_Image>(); },
         [this](CDiagramEntity& n) { return imageDialog(n, m_project.get()); },
         CImageProperties::IDC_ON_CLICK, "onClick"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CDiagramEntity> node = c.node();
        const CString before = node->toRecordString();
        std::unique_ptr<TolvaneDialog> dialog = c.dialog(*node);
        dialog->OnInitDialog();
        // Types a character the records cannot hold; the message must name it by its code point.
        type(*dialog, c.id, "go \xE2\x86\x92 next");
        dialog->OnOK();
        // OK is refused: the dialog stays open, the node is unchanged, and exactly one message
        // names the field and the character.
        EXPECT_FALSE(dialog->hasEnded());
        EXPECT_EQ(node->toRecordString(), before);
        const std::vector<std::string> told = messages();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find(c.label), std::string::npos) << told[0];
        EXPECT_NE(told[0].find("U+2192"), std::string::npos) << told[0];
    }
}

// A bitmap file of the size, written by the toolkit.
void writeBitmap(const std::filesystem::path& path, int width, int height) {
    // A solid-colour bitmap of the given size. An ASSERT failure here returns only from this
    // helper, and the caller goes on.
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 0, 128, 255);
    ASSERT_TRUE(image.SaveFile(path.c_str(), wxBITMAP_TYPE_BMP));
}

TEST_F(NodeStyleDialogsTest, GetCopiesThePictureAtOkAndTheNodeTakesItsSize) {
    // The comma in the chosen name cannot go into the record. The copy below is named with an
    // underscore instead: "plan, final" becomes "plan_ final".
    const std::filesystem::path chosen = m_dir / "chosen/plan, final.bmp";
    std::filesystem::create_directories(chosen.parent_path());
    writeBitmap(chosen, 30, 20);
    Item* design = item("N6");
    // Stands in for showing each modal window: the file chooser answers with the chosen path, and
    // the item chooser answers with Design. Any other window fails the test.
    TolvaneDialog::setModalRunner([&](wxDialog& window) {
        if (dynamic_cast<wxFileDialog*>(&window)) {
            TolvaneDialog::answerChooser(window, chosen.c_str());
            return wxID_OK;
        }
        if (auto* chooser = dynamic_cast<CSelectProcessItemDlgMgt*>(&window)) {
            chooser->m_selectedItem = design;
            return wxID_OK;
        }
        ADD_FAILURE() << "unexpected window " << window.GetTitle();
        return wxID_CANCEL;
    });
    // The copy lands in the folder of the picture's item, N5.
    const std::filesystem::path copied = m_dir / "proj/site/Process/plan_ final.bmp";
    CWF_Image image(item("N5"));
    image.setRect(40, 40, 64, 64);
    {
        // Cancel after both "Get": nothing copied, nothing changed.
        CImageProperties dialog(&image, m_project.get(), nullptr);
        dialog.OnInitDialog();
        // Both Get buttons fill their fields. The file field holds the full chosen path until OK.
        dialog.OnGetImageFile();
        dialog.OnGetLinkedItem();
        EXPECT_EQ(dialog.getText(CImageProperties::IDC_IMAGE_FILE), CString(chosen.c_str()));
        EXPECT_EQ(dialog.getText(CImageProperties::IDC_LINKED_ITEM), CString("Design"));
        dialog.OnCancel();
        // Nothing is copied before OK, so Cancel leaves no file behind.
        EXPECT_FALSE(std::filesystem::exists(copied));
        EXPECT_EQ(image.getBitmapFile(), CString());
        EXPECT_EQ(image.getLinkedItemKey(), CString());
    }
    // Installed so that showProperties goes through this service; it is removed again straight
    // after.
    GuiWorkflowDialogs service;
    WorkflowDialogs::install(&service);
    CFlowchartEntityContainer diagram;
    RecordingEditorWindow window;
    auto owned = std::make_unique<CWF_Image>(item("N5"));
    CWF_Image* node = owned.get();
    node->setRect(40, 40, 64, 64);
    diagram.add(std::move(owned));
    // Cleared so that only the dialog's OK can set the flag.
    diagram.setModified(FALSE);
    TolvaneDialog::setModalRunner([&](wxDialog& window) {
        if (dynamic_cast<wxFileDialog*>(&window)) {
            TolvaneDialog::answerChooser(window, chosen.c_str());
            return static_cast<int>(wxID_OK);
        }
        // Any other window is taken to be the picture dialog; the reference cast throws if it is
        // not.
        auto& dialog = dynamic_cast<CImageProperties&>(window);
        dialog.OnGetImageFile();
        // Even after Get, the copy waits for OK.
        EXPECT_FALSE(std::filesystem::exists(copied));
        dialog.OnOK();
        // OnOK has set the return code that showProperties receives.
        return window.GetReturnCode();
    });
    node->showProperties(&window, TRUE, 0);
    WorkflowDialogs::install(nullptr);
    // Copied under a name the record can carry; the node sized to the picture.
    EXPECT_TRUE(std::filesystem::exists(copied));
    EXPECT_EQ(node->getBitmapFile(), CString("plan_ final.bmp"));
    // The node takes the picture's size: 40 + 30 = 70 wide and 40 + 20 = 60 high.
    EXPECT_EQ(node->getRect(), CRect(40, 40, 70, 60));
    EXPECT_TRUE(diagram.isModified());
    EXPECT_GE(window.redraws, 1);
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// On the display: "Get" and OK clicked with the pointer, the file chooser
// answered, copy the picture into the item's folder.
TEST_F(NodeStyleDialogsTest, GetAndOkClickedOnTheDisplayCopyThePicture) {
    // Clicks go through the real display, so a window manager must be running.
    ASSERT_TRUE(realevents::windowManagerRuns());
    const std::filesystem::path chosen = m_dir / "chosen/map.bmp";
    std::filesystem::create_directories(chosen.parent_path());
    writeBitmap(chosen, 12, 10);
    // Only the file chooser is answered directly; the dialog itself is run with a real ShowModal.
    TolvaneDialog::setModalRunner([&](wxDialog& window) {
        if (dynamic_cast<wxFileDialog*>(&window)) {
            TolvaneDialog::answerChooser(window, chosen.c_str());
            return static_cast<int>(wxID_OK);
        }
        return window.ShowModal();
    });
    CWF_Image image(item("N5"));
    image.setRect(40, 40, 64, 64);
    CImageProperties dialog(&image, m_project.get(), nullptr);
    realevents::EventScript script;
    // Each step waits until its condition holds and then clicks; the first waits for this dialog
    // to be the top modal one.
    script
        .step(
            "the dialog", [&] { return realevents::topModalDialogUp() == &dialog; },
            [&] {
                realevents::click(realevents::centreOf(*dialog.FindWindow(CImageProperties::IDC_GET_IMAGE)));
            })
        .step(
            "the file chosen",
            [&] { return dialog.getText(CImageProperties::IDC_IMAGE_FILE) == CString(chosen.c_str()); },
            [&] { realevents::click(realevents::centreOf(*dialog.FindWindow(wxID_OK))); });
    script.start();
    // DoModal returns only once the script has clicked OK.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_TRUE(script.waitForEnd()) << script.failure();
    // A name holding nothing the record refuses is copied unchanged.
    EXPECT_TRUE(std::filesystem::exists(m_dir / "proj/site/Process/map.bmp"));
    EXPECT_EQ(image.getBitmapFile(), CString("map.bmp"));
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(NodeStyleDialogsTest, APictureThatCannotBeCopiedIsToldAndNothingChanges) {
    const std::filesystem::path chosen = m_dir / "chosen.bmp";
    writeBitmap(chosen, 8, 8);
    TolvaneDialog::setModalRunner([&](wxDialog& window) {
        // Every modal window is answered as a file chooser; only the file dialog is opened here.
        TolvaneDialog::answerChooser(window, chosen.c_str());
        return static_cast<int>(wxID_OK);
    });
    // A node of no item's diagram has no folder to copy into.
    CWF_Image image;
    image.setBitmapFile("kept.bmp");
    const CString before = image.toRecordString();
    CImageProperties dialog(&image, m_project.get(), nullptr);
    dialog.OnInitDialog();
    dialog.OnGetImageFile();
    dialog.OnOK();
    // OK is refused because the copy cannot be made: the dialog stays open, the record is
    // unchanged, and exactly one message is given.
    EXPECT_FALSE(dialog.hasEnded());
    EXPECT_EQ(image.toRecordString(), before);
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(NodeStyleDialogsTest, TheRegionHasOnlyApplyAndEscapeOrTheCloseBoxGiveUp) {
    auto region = makeRegion(1);
    // The two ways of giving up: Escape sent as a char-hook event to the dialog, and Close.
    const std::function<void(CBPMNGroupDlgMgt&)> giveUps[] = {
        [](CBPMNGroupDlgMgt& dialog) {
            wxKeyEvent escape(wxEVT_CHAR_HOOK);
            escape.m_keyCode = WXK_ESCAPE;
            escape.SetEventObject(&dialog);
            dialog.ProcessWindowEvent(escape);
        },
        [](CBPMNGroupDlgMgt& dialog) { dialog.Close(); },
    };
    for (const auto& giveUp : giveUps) {
        CBPMNGroupDlgMgt dialog(region.get(), nullptr);
        dialog.OnInitDialog();
        // There is no Cancel button, and the OK button is labelled "Apply".
        EXPECT_EQ(dialog.FindWindow(wxID_CANCEL), nullptr);
        ASSERT_NE(dialog.FindWindow(wxID_OK), nullptr);
        EXPECT_EQ(dialog.FindWindow(wxID_OK)->GetLabel(), "Apply");
        // The change made before giving up must not reach the region, which keeps style 1 and ends
        // with wxID_CANCEL.
        dialog.setChecked(CBPMNGroupDlgMgt::IDC_UML_REGION, true);
        dialog.Show();
        giveUp(dialog);
        EXPECT_TRUE(dialog.hasEnded());
        EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
        EXPECT_EQ(region->getStyle(), 1);
    }
}

// The service's dialogs answered by a person who presses OK or Cancel at
// once: OK, and only OK, marks the node's diagram modified and redraws.
TEST_F(NodeStyleDialogsTest, OkThroughTheServiceMarksTheDiagramModified) {
    GuiWorkflowDialogs service;
    struct Opened {
        const char* what;
        std::function<std::unique_ptr<CDiagramEntity>()> node;
        std::function<int(CDiagramEntity&, EditorWindow*)> open;
    };
    // One case for each service method; the activity box is built on the project with a title and
    // a font.
    const Opened cases[] = {
        {"event", [] { return makeEvent(12, "", 18); },
         [&](CDiagramEntity& n, EditorWindow* w) {
             return service.editEventProperties(static_cast<CEventNode&>(n), w);
         }},
        {"region", [] { return makeRegion(0); },
         [&](CDiagramEntity& n, EditorWindow* w) {
             return service.editRegionStyle(static_cast<CInterruptibleRegion&>(n), w);
         }},
        {"picture", [] { return std::make_unique<CWF_Image>(); },
         [&](CDiagramEntity& n, EditorWindow* w) {
             return service.editImageProperties(static_cast<CWF_Image&>(n), w);
         }},
        {"activity",
         [this] {
             auto box = std::make_unique<CActivityBox>(m_project.get());
             box->setTitle("Review");
             box->setFontName("Arial");
             return box;
         },
         [&](CDiagramEntity& n, EditorWindow* w) {
             return service.editActivityGraphicalProperties(static_cast<CActivityBox&>(n), w);
         }},
    };
    for (const Opened& c : cases)
        for (const bool ok : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (ok ? ", OK" : ", Cancel"));
            // Presses OK or Cancel at once and hands back the code the dialog set.
            TolvaneDialog::setModalRunner([ok](wxDialog& window) {
                auto& dialog = dynamic_cast<TolvaneDialog&>(window);
                ok ? dialog.OnOK() : dialog.OnCancel();
                return window.GetReturnCode();
            });
            CFlowchartEntityContainer diagram;
            std::unique_ptr<CDiagramEntity> owned = c.node();
            CDiagramEntity& node = *owned;
            // The node is owned by the diagram, so OK can mark that diagram modified.
            diagram.add(std::move(owned));
            diagram.setModified(FALSE);
            RecordingEditorWindow window;
            // The service passes the answer on as IDOK or IDCANCEL.
            EXPECT_EQ(c.open(node, &window), ok ? IDOK : IDCANCEL);
            EXPECT_EQ(diagram.isModified(), ok ? TRUE : FALSE);
            // Only OK redraws, and it redraws exactly once.
            EXPECT_EQ(window.redraws, ok ? 1 : 0);
        }
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(NodeStyleDialogsTest, LooksWhole) {
    auto event = makeEvent(12, "Order received", 48);
    CEventDlgMgt eventDialog(event.get(), nullptr);
    eventDialog.OnInitDialog();
    // Each dialog is opened on a node with content, then its look is checked under the given name,
    // with the temporary folder passed along.
    checkDialogLook(eventDialog, "event-graphical-properties", m_dir.path());
    CWF_Image image;
    image.setBitmapFile("logo.bmp");
    image.setUrl("http://example.org/");
    CImageProperties imageDialog(&image, m_project.get(), nullptr);
    imageDialog.OnInitDialog();
    checkDialogLook(imageDialog, "image-properties", m_dir.path());
    auto region = makeRegion(1);
    CBPMNGroupDlgMgt regionDialog(region.get(), nullptr);
    regionDialog.OnInitDialog();
    checkDialogLook(regionDialog, "region-style", m_dir.path());
}

} // namespace
