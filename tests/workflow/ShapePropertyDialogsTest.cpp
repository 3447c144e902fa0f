// The property dialogs of the box and circle shapes, the free line, the
// decision node, the label and the generic dialog: each opens on an entity
// with known fields, shows them in its controls, writes them back on OK
// and leaves the entity as it was on Cancel or when it refuses what was
// typed. One test drives the editor's dialogs with real pointer and key
// events; another shows every dialog for a person to look at.

#include "CBoxPropertyDlgMgt.h"
#include "CDiagramLine.h"
#include "CFODropColorButton.h"
#include "CFODropLineTypeButton.h"
#include "CFlowchartEntityBox.h"
#include "CFlowchartEntityCondition.h"
#include "CFlowchartEntityContainer.h"
#include "CFlowchartLabel.h"
#include "CGatewayGraphicalProperty.h"
#include "CLabelPropertyDialog.h"
#include "CLinePropertyDlgMgt.h"
#include "CPropertyDialog.h"
#include "DiagramCanvas.h"
#include "DiagramDialogsService.h"
#include "DiagramHostFrame.h"
#include "DialogLook.h"
#include "ModalScript.h"
#include "RealEvents.h"
#include "RecordingEditorWindow.h"
#include "RecordingUserInterface.h"
#include "StringTable.h"
#include "TempDir.h"
#include "WxText.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <memory>
#include <string>

using namespace realevents;

namespace {

// Fixture with a user interface that records the messages shown, and a temporary folder for the
// look pictures. The helpers reach a dialog's controls by id; a control of another kind makes the
// reference dynamic_cast throw std::bad_cast.
class ShapePropertyDialogsTest : public testing::Test {
protected:
    // Returns the messages shown since the last call, so each check sees only its own; the width
    // test relies on this when it checks case by case.
    std::vector<std::string> messages() { return m_ui.takeMessageTexts(); }
    // Reads the value a colour or line-style control exchanges with its dialog, as a DWORD.
    static DWORD valueOf(wxDialog& dialog, int id) {
        return dynamic_cast<ExchangedValueControl&>(*dialog.FindWindow(id)).getExchangedValue();
    }
    static void setValueOf(wxDialog& dialog, int id, DWORD value) {
        dynamic_cast<ExchangedValueControl&>(*dialog.FindWindow(id)).setExchangedValue(value);
    }
    static wxString typed(wxDialog& dialog, int id) {
        return dynamic_cast<wxTextEntry&>(*dialog.FindWindow(id)).GetValue();
    }
    // ChangeValue puts the text in as if typed, without sending a text event.
    static void type(wxDialog& dialog, int id, const wxString& text) {
        dynamic_cast<wxTextEntry&>(*dialog.FindWindow(id)).ChangeValue(text);
    }

    RecordingUserInterface m_ui;
    TempDir m_dir;
};

// A box whose fill colour, line colour, line style and width all have distinct values, so each
// control and each written field can be matched to one of them.
std::unique_ptr<CFlowchartEntityBox> knownBox() {
    auto box = std::make_unique<CFlowchartEntityBox>();
    box->setFillColor(10, 20, 30);
    box->setLineColor(40, 50, 60);
    box->setLineStyle(2);
    box->setLineWidth(3);
    return box;
}

// A line with its own colour, pen style 1, width 4, and the arrow ends the caller asks for.
std::unique_ptr<CDiagramLine> knownLine(int startArrow, int endArrow) {
    auto line = std::make_unique<CDiagramLine>();
    line->setColor(70, 80, 90);
    line->setPenStyle(1);
    line->setPenWidth(4);
    line->setStartArrow(startArrow);
    line->setEndArrow(endArrow);
    return line;
}

TEST_F(ShapePropertyDialogsTest, TheBoxDialogShowsAndWritesTheShape) {
    auto box = knownBox();
    // The record string captures every field at once, so comparing it shows that Cancel changed
    // nothing.
    const CString before = box->toRecordString();
    {
        CBoxPropertyDlgMgt dialog(box.get(), nullptr);
        ASSERT_TRUE(dialog.OnInitDialog());
        EXPECT_EQ(dialog.GetTitle(), "Box Property");
        // As read here, 1014 holds the fill colour, 1015 the line colour, 1016 the line style, and
        // text field 1005 the width.
        EXPECT_EQ(valueOf(dialog, 1014), RGB(10, 20, 30));
        EXPECT_EQ(valueOf(dialog, 1015), RGB(40, 50, 60));
        EXPECT_EQ(valueOf(dialog, 1016), 2u);
        EXPECT_EQ(typed(dialog, 1005), "3");
        // Cancel after changes: the shape as it was.
        setValueOf(dialog, 1014, RGB(1, 2, 3));
        type(dialog, 1005, "7");
        dialog.OnCancel();
        EXPECT_EQ(box->toRecordString(), before);
    }
    CBoxPropertyDlgMgt dialog(box.get(), nullptr);
    dialog.OnInitDialog();
    setValueOf(dialog, 1014, RGB(1, 2, 3));
    setValueOf(dialog, 1015, RGB(4, 5, 6));
    setValueOf(dialog, 1016, 4);
    type(dialog, 1005, "10");
    // OK writes all four fields, ends the dialog with wxID_OK and shows no message.
    dialog.OnOK();
    EXPECT_TRUE(dialog.hasEnded());
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(RGB(box->getFillRed(), box->getFillGreen(), box->getFillBlue()), RGB(1, 2, 3));
    EXPECT_EQ(RGB(box->getLineRed(), box->getLineGreen(), box->getLineBlue()), RGB(4, 5, 6));
    EXPECT_EQ(box->getLineStyle(), 4);
    EXPECT_EQ(box->getLineWidth(), 10);
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// The width of both dialogs: a whole number from 0 to 10, else the dialog
// stays open with the message and the entity keeps its width.
TEST_F(ShapePropertyDialogsTest, AWidthOfTenIsAcceptedAndElevenRefused) {
    // A width must be a whole number from 0 to 10, and spaces around it are allowed. Two messages
    // tell a number out of range apart from text that is not a number, empty text included.
    const struct {
        const char* typed;
        int stored; // -1: refused
        const char* message;
    } cases[] = {
        {"10", 10, nullptr},
        {"0", 0, nullptr},
        {" 7 ", 7, nullptr},
        {"11", -1, "Please enter an integer between 0 and 10."},
        {"-1", -1, "Please enter an integer between 0 and 10."},
        {"2x", -1, "Please enter an integer."},
        {"", -1, "Please enter an integer."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        // A refused width leaves 3: the box's width from knownBox, and the line's width, set to 3
        // below to match.
        const int expected = c.stored < 0 ? 3 : c.stored;
        const std::vector<std::string> shown =
            c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        auto box = knownBox();
        CBoxPropertyDlgMgt boxDialog(box.get(), nullptr);
        boxDialog.OnInitDialog();
        type(boxDialog, CBoxPropertyDlgMgt::IDC_EDIT_WIDTH, c.typed);
        // The fill colour is changed too, to show that a refused width stops the whole write.
        setValueOf(boxDialog, 1014, RGB(9, 9, 9));
        boxDialog.OnOK();
        EXPECT_EQ(boxDialog.hasEnded(), c.stored >= 0);
        EXPECT_EQ(box->getLineWidth(), expected);
        EXPECT_EQ(box->getFillRed(), c.stored < 0 ? 10 : 9) << "the shape is written whole or not at all";
        EXPECT_EQ(messages(), shown);

        auto line = knownLine(0, 0);
        // knownLine gives width 4; setting 3 lets one expected value serve both dialogs.
        line->setPenWidth(3);
        CLinePropertyDlgMgt lineDialog(line.get(), nullptr);
        lineDialog.OnInitDialog();
        type(lineDialog, CLinePropertyDlgMgt::IDC_EDIT_WIDTH, c.typed);
        lineDialog.OnOK();
        EXPECT_EQ(lineDialog.hasEnded(), c.stored >= 0);
        EXPECT_EQ(line->getPenWidth(), expected);
        EXPECT_EQ(messages(), shown);
    }
}

// The arrows step the typed number and stop at 9, while 10 can be typed.
TEST_F(ShapePropertyDialogsTest, TheArrowsStopAtNine) {
    auto box = knownBox();
    CBoxPropertyDlgMgt dialog(box.get(), nullptr);
    dialog.OnInitDialog();
    PenWidthField& width = dialog.widthField();
    type(dialog, 1005, "8");
    // From 8, one step up gives 9, and a second step stops there.
    width.step(+1);
    EXPECT_EQ(typed(dialog, 1005), "9");
    width.step(+1);
    EXPECT_EQ(typed(dialog, 1005), "9");
    type(dialog, 1005, "10");
    // A typed 10 steps down to 9, and two steps down from 1 stop at 0.
    width.step(-1);
    EXPECT_EQ(typed(dialog, 1005), "9");
    type(dialog, 1005, "1");
    width.step(-1);
    width.step(-1);
    EXPECT_EQ(typed(dialog, 1005), "0");
}

TEST_F(ShapePropertyDialogsTest, TheLineDialogShowsItsEndsAndKeepsAnUnknownOne) {
    // As the cases show, radios 1081 to 1083 stand for start arrows 0 to 2 and 1084 to 1086 for
    // end arrows 0 to 2. A value outside 0 to 2 checks no radio for its end, and OK keeps it.
    const struct {
        int start, end;
        std::vector<int> checked;
    } cases[] = {
        {0, 0, {1081, 1084}}, {1, 2, {1082, 1086}},
        {2, 1, {1083, 1085}}, {5, 1, {1085}}, // no start radio for 5
        {1, -1, {1082}},                      // nor an end radio for -1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("start " + std::to_string(c.start) + ", end " + std::to_string(c.end));
        auto line = knownLine(c.start, c.end);
        CLinePropertyDlgMgt dialog(line.get(), nullptr);
        ASSERT_TRUE(dialog.OnInitDialog());
        EXPECT_EQ(dialog.GetTitle(), "Line Property");
        std::vector<int> checked;
        for (int id = 1081; id <= 1086; ++id)
            if (dialog.isChecked(id))
                checked.push_back(id);
        EXPECT_EQ(checked, c.checked);
        EXPECT_EQ(valueOf(dialog, 1014), RGB(70, 80, 90));
        EXPECT_EQ(valueOf(dialog, 1016), 1u);
        EXPECT_EQ(typed(dialog, 1005), "4");
        const CString before = line->toRecordString();
        dialog.OnOK();
        EXPECT_EQ(line->toRecordString(), before) << "OK without changes keeps every value";
    }

    auto line = knownLine(0, 0);
    CLinePropertyDlgMgt dialog(line.get(), nullptr);
    dialog.OnInitDialog();
    // Radio 1083, start 2 in the cases above, and radio 1085, end 1, are written as the arrow
    // constants the checks name.
    dialog.setChecked(1083, true);
    dialog.setChecked(1085, true);
    setValueOf(dialog, 1014, RGB(200, 0, 100));
    setValueOf(dialog, 1016, 3);
    type(dialog, 1005, "6");
    dialog.OnOK();
    EXPECT_EQ(line->getStartArrow(), CDiagramLine::kOpenArrow);
    EXPECT_EQ(line->getEndArrow(), CDiagramLine::kFilledArrow);
    EXPECT_EQ(RGB(line->getRed(), line->getGreen(), line->getBlue()), RGB(200, 0, 100));
    EXPECT_EQ(line->getPenStyle(), 3);
    EXPECT_EQ(line->getPenWidth(), 6);
}

// A decision node at 100,100, 60 by 70, with known titles, font, colour, gateway kind and colour
// scheme.
std::unique_ptr<CFlowchartEntityCondition> knownCondition(int kind, int scheme) {
    auto node = std::make_unique<CFlowchartEntityCondition>();
    node->setRect(100, 100, 160, 170);
    node->setTitle("Approved?");
    node->setTitleL2("Approuv\xE9?");
    node->setGatewayKind(kind);
    node->setColorScheme(scheme);
    node->setColor(200, 100, 50);
    node->setFontName("Arial");
    node->setFontSize(13);
    node->setBold(0);
    return node;
}

// Whitespace taken out: a tooltip is the string's text broken into lines.
std::string words(const wxString& text) {
    std::string out;
    for (char c : text.utf8_string())
        if (!std::isspace(static_cast<unsigned char>(c)))
            out += c;
    return out;
}

TEST_F(ShapePropertyDialogsTest, TheGatewayDialogShowsTheNodeAndKeepsWhatItLacks) {
    // Kind 5 and scheme 12, which the dialog shows with radios 1161 and 1033.
    auto node = knownCondition(5, 12);
    const CString before = node->toRecordString();
    CGatewayGraphicalProperty dialog(node.get(), nullptr);
    ASSERT_TRUE(dialog.OnInitDialog());
    EXPECT_EQ(dialog.GetTitle(), "Decision node / Gateway graphical properties");
    EXPECT_EQ(dialog.getText(1006), CString("Approved?"));
    EXPECT_EQ(dialog.getText(1007), CString("Approuv\xE9?"));
    EXPECT_TRUE(dialog.isChecked(1161)) << "complex gateway, kind 5";
    EXPECT_TRUE(dialog.isChecked(1033)) << "scheme 12";
    EXPECT_FALSE(dialog.isChecked(1062));
    EXPECT_EQ(valueOf(dialog, 1037), RGB(200, 100, 50));
    // Linux may list no "Arial", and 13 is no size of the list: both are kept.
    EXPECT_EQ(typed(dialog, 1034), "Arial");
    EXPECT_EQ(typed(dialog, 1035), "13");
    // The size list has 16 entries, none of them 13, yet 13 stays in the field.
    EXPECT_EQ(static_cast<wxComboBox*>(dialog.FindWindow(1035))->GetCount(), 16u);

    // Each kind explains itself; the other controls have no tip.
    const std::pair<int, UINT> tips[] = {{1149, 33206}, {1150, 33201}, {1158, 33201}, {1159, 33202},
                                         {1160, 33207}, {1161, 33203}, {1162, 33204}, {1163, 33205}};
    for (auto [id, string] : tips)
        EXPECT_EQ(words(dialog.FindWindow(id)->GetToolTipText()), words(toWx(loadString(string))))
            << "control " << id;
    EXPECT_EQ(dialog.FindWindow(1037)->GetToolTipText(), "");
    EXPECT_EQ(dialog.FindWindow(1028)->GetToolTipText(), "");

    // OK with nothing touched must leave the record exactly as before, kind and scheme included.
    dialog.OnOK();
    EXPECT_TRUE(dialog.hasEnded());
    EXPECT_EQ(node->toRecordString(), before) << "OK without changes keeps the record";
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(ShapePropertyDialogsTest, TheGatewayDialogWritesTheNode) {
    auto node = knownCondition(0, 3);
    {
        CGatewayGraphicalProperty dialog(node.get(), nullptr);
        dialog.OnInitDialog();
        dialog.setChecked(1160, true);
        type(dialog, 1006, "Join");
        // Cancel after checking radio 1160 and typing a title leaves kind 0 and the old title.
        dialog.OnCancel();
        EXPECT_EQ(node->getGatewayKind(), 0);
        EXPECT_EQ(node->getTitle(), CString("Approved?"));
    }
    CGatewayGraphicalProperty dialog(node.get(), nullptr);
    dialog.OnInitDialog();
    // On reopening, radio 1149 shows kind 0 and radio 1014 shows scheme 3.
    EXPECT_TRUE(dialog.isChecked(1149));
    EXPECT_TRUE(dialog.isChecked(1014)) << "scheme 3";
    // Radio 1160 gives kind 4, radio 1019 scheme 6, and check box 1062 bold.
    dialog.setChecked(1160, true);
    dialog.setChecked(1019, true);
    dialog.setChecked(1062, true);
    // The typed newline is stored as CR LF, and "24 pt" is read as size 24.
    type(dialog, 1006, "Join\nall");
    type(dialog, 1007, "Tout");
    type(dialog, 1035, "24 pt");
    setValueOf(dialog, 1037, RGB(0, 0, 255));
    dialog.OnOK();
    ASSERT_TRUE(dialog.hasEnded());
    EXPECT_EQ(node->getGatewayKind(), 4);
    // Kind 4 brings a minimum size of 37 by 50 with it.
    EXPECT_EQ(node->getMinimumSize(), CSize(37, 50)) << "the kind is set through its setter";
    EXPECT_EQ(node->getColorScheme(), 6);
    EXPECT_EQ(node->getBold(), 1);
    EXPECT_EQ(node->getTitle(), CString("Join\r\nall"));
    EXPECT_EQ(node->getTitleL2(), CString("Tout"));
    EXPECT_EQ(node->getFontSize(), 24);
    EXPECT_EQ(node->getFontName(), CString("Arial"));
    EXPECT_EQ(RGB(node->getRed(), node->getGreen(), node->getBlue()), RGB(0, 0, 255));

    // A kind and a scheme that no radio stands for are shown as none and kept,
    // and the node's size limits stay as they were.
    auto odd = knownCondition(0, 9);
    // Scheme 9 has no radio, and the node is given its own size limits of 20 by 20 and -1 by -1.
    odd->setConstraints(CSize(20, 20), CSize(-1, -1));
    CGatewayGraphicalProperty oddDialog(odd.get(), nullptr);
    oddDialog.OnInitDialog();
    // An attempt to uncheck the kind radio leaves it checked.
    oddDialog.setChecked(1149, false);
    EXPECT_TRUE(oddDialog.isChecked(1149)) << "the kind 0 radio";
    // None of these radios is checked for scheme 9, and OK writes 9 back.
    for (int id : {1009, 1010, 1012, 1014, 1016, 1018, 1019, 1020, 1021, 1028, 1032, 1033})
        EXPECT_FALSE(oddDialog.isChecked(id)) << id;
    oddDialog.OnOK();
    EXPECT_EQ(odd->getColorScheme(), 9);
}

// A character Windows-1252 lacks is refused: the dialog stays open and the
// node keeps its title; a font face a record cannot carry likewise.
TEST_F(ShapePropertyDialogsTest, TextARecordCannotHoldIsRefused) {
    auto node = knownCondition(2, 3);
    const CString before = node->toRecordString();
    CGatewayGraphicalProperty dialog(node.get(), nullptr);
    dialog.OnInitDialog();
    // Text given as UTF-8 bytes, with characters the record cannot take: OK shows one message and
    // the dialog stays open.
    type(dialog, 1007, wxString::FromUTF8("Approuv\xC3\xA9 \xE2\x86\x92 oui"));
    dialog.OnOK();
    EXPECT_FALSE(dialog.hasEnded());
    EXPECT_EQ(messages().size(), 1u);
    type(dialog, 1007, "ok");
    // A valid second title, but a semicolon in the font face: refused again, with one more
    // message.
    type(dialog, 1034, "Sans;Bold");
    dialog.OnOK();
    EXPECT_FALSE(dialog.hasEnded());
    EXPECT_EQ(messages().size(), 1u);
    // Neither refused OK wrote anything.
    EXPECT_EQ(node->toRecordString(), before);
}

TEST_F(ShapePropertyDialogsTest, TheLabelDialogAppliesHidesAndRepaints) {
    RecordingEditorWindow editor;
    auto label = std::make_unique<CFlowchartLabel>();
    label->setTitle("First\r\nline");
    label->setTitleL2("Premi\xE8re");
    label->setFontName("Arial");
    label->setFontSize(13);
    label->setColor(0, 128, 0);
    label->setItalic(1);
    label->setFrame(1);
    label->setAlignment(CFlowchartLabel::kRight);
    const CString before = label->toRecordString();

    CLabelPropertyDialog dialog(nullptr);
    dialog.setEntity(label.get());
    dialog.setRedrawWindow(&editor);
    // The label dialog is shown and then filled by setValues, which runs again each time it is
    // reshown.
    ASSERT_TRUE(dialog.OnInitDialog());
    dialog.Show();
    dialog.setValues();
    EXPECT_EQ(dialog.GetTitle(), "Properties");
    // Its OK button is labelled Apply.
    EXPECT_EQ(dialog.FindWindow(wxID_OK)->GetLabel(), "Apply");
    // The label's CR LF shows as a single newline in the text control.
    EXPECT_EQ(typed(dialog, 1006), "First\nline");
    EXPECT_EQ(dialog.getText(1007), CString("Premi\xE8re"));
    EXPECT_EQ(typed(dialog, 1018), "Arial");
    EXPECT_EQ(typed(dialog, 1030), "13");
    // As read here, 1018 holds the font face, 1030 the size, 1019 the colour, 1062 bold and 1063
    // italic. 1233, the frame, and 1158, right alignment, match what was set on the label.
    EXPECT_EQ(valueOf(dialog, 1019), RGB(0, 128, 0));
    EXPECT_FALSE(dialog.isChecked(1062));
    EXPECT_TRUE(dialog.isChecked(1063));
    EXPECT_FALSE(dialog.isChecked(1064));
    EXPECT_TRUE(dialog.isChecked(1233));
    EXPECT_TRUE(dialog.isChecked(1158));

    // Escape: hidden, nothing applied, the editor gets the focus.
    dialog.setChecked(1062, true);
    dialog.OnCancel();
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(label->toRecordString(), before);
    EXPECT_EQ(editor.focus, 1);
    EXPECT_EQ(editor.redraws, 0);

    // Shown again: the texts come from the label, the other controls stay
    // as the user left them.
    label->setTitle("Second");
    dialog.Show();
    dialog.setValues();
    EXPECT_EQ(dialog.getText(1006), CString("Second"));
    EXPECT_TRUE(dialog.isChecked(1062));

    // OK applies the bold kept from before and keeps the font, size and alignment.
    dialog.OnOK();
    EXPECT_FALSE(dialog.IsShown()) << "Apply hides the dialog";
    EXPECT_EQ(editor.redraws, 1) << "and repaints the editor";
    EXPECT_EQ(editor.focus, 2);
    EXPECT_EQ(label->getTitle(), CString("Second"));
    EXPECT_EQ(label->getBold(), 1);
    EXPECT_EQ(label->getFontName(), CString("Arial"));
    EXPECT_EQ(label->getFontSize(), 13);
    EXPECT_EQ(label->getAlignment(), CFlowchartLabel::kRight);

    // Multi-line text is stored with CR LF; a new alignment and size.
    dialog.Show();
    dialog.setValues();
    type(dialog, 1006, "One\nTwo");
    dialog.setChecked(1235, true);
    dialog.setChecked(1233, false);
    // Radio 1235 chooses centre, unchecking 1233 clears the frame, and the size is left empty.
    type(dialog, 1030, "");
    dialog.OnOK();
    EXPECT_EQ(label->getTitle(), CString("One\r\nTwo"));
    EXPECT_EQ(label->getAlignment(), CFlowchartLabel::kCentre);
    EXPECT_EQ(label->getFrame(), 0);
    EXPECT_EQ(label->getFontSize(), 0) << "a size without digits";
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(ShapePropertyDialogsTest, TheGenericDialogChangesOnlyTheTitleEdited) {
    RecordingEditorWindow editor;
    CFlowchartEntity entity;
    entity.setTitle("Region");
    entity.setTitleL2("R\xE9gion");
    CPropertyDialog dialog(nullptr);
    dialog.setEntity(&entity);
    dialog.setRedrawWindow(&editor);
    dialog.Show();
    dialog.setValues();
    EXPECT_EQ(dialog.getText(1006), CString("Region"));
    EXPECT_EQ(dialog.getText(1007), CString("R\xE9gion"));

    // Only the second-language field is edited, and only that title changes.
    type(dialog, 1007, "Zone");
    dialog.OnOK();
    EXPECT_EQ(entity.getTitle(), CString("Region"));
    EXPECT_EQ(entity.getTitleL2(), CString("Zone"));
    EXPECT_FALSE(dialog.IsShown());
    // Apply repaints once and hands the focus to the editor.
    EXPECT_EQ(editor.redraws, 1);
    EXPECT_EQ(editor.focus, 1);

    // Refused text: the dialog stays shown and the entity keeps its titles.
    dialog.Show();
    dialog.setValues();
    // Text given as UTF-8 bytes that a record cannot hold is refused with one message.
    type(dialog, 1006, wxString::FromUTF8("\xE4\xB8\xAD"));
    dialog.OnOK();
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_EQ(entity.getTitle(), CString("Region"));
    EXPECT_EQ(messages().size(), 1u);
}

// The editor's service runs each modal dialog on its entity: after OK the
// diagram is marked modified (closing the editor then asks to save) and the
// window redrawn; after Cancel neither.
TEST_F(ShapePropertyDialogsTest, TheServiceRunsTheModalDialogsAndMarksTheDiagramModified) {
    DiagramDialogsService service;
    for (int answer : {wxID_OK, wxID_CANCEL}) {
        SCOPED_TRACE(answer == wxID_OK ? "OK" : "Cancel");
        CFlowchartEntityContainer diagram;
        diagram.add(knownBox());
        diagram.add(knownLine(0, 0));
        diagram.add(knownCondition(0, 3));
        auto* box = dynamic_cast<CFlowchartEntityBox*>(diagram.getAt(0));
        auto* line = dynamic_cast<CDiagramLine*>(diagram.getAt(1));
        auto* node = dynamic_cast<CFlowchartEntityCondition*>(diagram.getAt(2));
        // Cleared after the adds, so that only the dialogs can set the flag.
        diagram.setModified(FALSE);
        RecordingEditorWindow editor;
        // The user types a width of 8, chooses the parallel gateway, then
        // ends each dialog with the button.
        auto end = [answer](TolvaneDialog& dialog) {
            if (answer == wxID_OK)
                dialog.OnOK();
            else
                dialog.OnCancel();
            return answerOf(dialog);
        };
        ModalScript script;
        // Each then<T> handles the next dialog opened, which must be of class T, in order;
        // script.opened keeps their titles.
        script
            .then<CBoxPropertyDlgMgt>([&](CBoxPropertyDlgMgt& dialog) {
                type(dialog, 1005, "8");
                return end(dialog);
            })
            .then<CLinePropertyDlgMgt>([&](CLinePropertyDlgMgt& dialog) {
                type(dialog, 1005, "8");
                return end(dialog);
            })
            .then<CGatewayGraphicalProperty>([&](CGatewayGraphicalProperty& dialog) {
                dialog.setChecked(1160, true);
                return end(dialog);
            });
        // The service answers with IDOK and IDCANCEL rather than the wx ids.
        const int expected = answer == wxID_OK ? IDOK : IDCANCEL;
        EXPECT_EQ(service.editBoxProperties(*box, &editor), expected);
        EXPECT_EQ(service.editLineProperties(*line, &editor), expected);
        EXPECT_EQ(service.editGatewayProperties(*node, &editor), expected);
        // The three dialogs open in the order the service calls were made.
        EXPECT_EQ(script.opened, (std::vector<std::string>{"Box Property", "Line Property",
                                                           "Decision node / Gateway graphical properties"}));
        // After OK, both widths are 8 and the kind is 4. After Cancel, the values from the helpers
        // remain: 3, 4 and 0.
        EXPECT_EQ(box->getLineWidth(), answer == wxID_OK ? 8 : 3);
        EXPECT_EQ(line->getPenWidth(), answer == wxID_OK ? 8 : 4);
        EXPECT_EQ(node->getGatewayKind(), answer == wxID_OK ? 4 : 0);
        EXPECT_EQ(diagram.isModified(), answer == wxID_OK);
        // One redraw for each dialog ended with OK.
        EXPECT_EQ(editor.redraws, answer == wxID_OK ? 3 : 0);
    }
}

// "Apply" of the modeless dialogs marks the diagram modified; Escape does not.
TEST_F(ShapePropertyDialogsTest, ApplyMarksTheDiagramModified) {
    CFlowchartEntityContainer diagram;
    diagram.add(std::make_unique<CFlowchartLabel>());
    diagram.add(std::make_unique<CFlowchartEntity>());
    // Cleared after the adds, so only the dialogs can set it.
    diagram.setModified(FALSE);
    CLabelPropertyDialog label(nullptr);
    label.setEntity(diagram.getAt(0));
    label.OnInitDialog();
    label.setValues();
    CPropertyDialog generic(nullptr);
    generic.setEntity(diagram.getAt(1));
    generic.setValues();
    for (CDiagramPropertyDlg* dialog :
         {static_cast<CDiagramPropertyDlg*>(&label), static_cast<CDiagramPropertyDlg*>(&generic)}) {
        // Cancel must leave the flag clear, then OK must set it. The flag is cleared again before
        // the next dialog.
        dialog->OnCancel();
        EXPECT_FALSE(diagram.isModified());
        dialog->OnOK();
        EXPECT_TRUE(diagram.isModified());
        diagram.setModified(FALSE);
    }
}

// The label's modeless dialog through the editor's service: made once and
// then shown and hidden; when its label goes while it is shown (deleted, or
// replaced by an undo), the window goes with it and nothing it holds is used.
TEST_F(ShapePropertyDialogsTest, TheModelessDialogIsMadeOnceAndGoesWithItsLabel) {
    DiagramDialogsService service;
    DiagramDialogs* before = DiagramDialogs::current();
    // The service is installed as the current one, so showProperties goes through it; the one
    // found before is put back at the end.
    DiagramDialogs::install(&service);
    // Lists every top-level CLabelPropertyDialog, to count how many exist.
    const auto labelDialogs = [] {
        std::vector<CLabelPropertyDialog*> found;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<CLabelPropertyDialog*>(window))
                found.push_back(dialog);
        return found;
    };
    // The label goes in two ways: removed from the diagram, or replaced by an undo.
    const auto removals = {"delete", "undo"};
    for (const std::string how : removals) {
        SCOPED_TRACE(how);
        RecordingEditorWindow editor;
        CFlowchartEntityContainer diagram;
        auto made = std::make_unique<CFlowchartLabel>();
        made->setTitle("Note");
        diagram.add(std::move(made));
        auto* label = dynamic_cast<CFlowchartLabel*>(diagram.getAt(0));
        // showProperties with TRUE shows the dialog, making it on first use; with FALSE it hides
        // the dialog.
        label->showProperties(&editor, TRUE, 0);
        ASSERT_EQ(labelDialogs().size(), 1u);
        CLabelPropertyDialog* dialog = labelDialogs().front();
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_EQ(dialog->getText(CLabelPropertyDialog::IDC_TEXT), CString("Note"));
        label->showProperties(&editor, FALSE, 0);
        EXPECT_FALSE(dialog->IsShown());
        label->setTitle("Again");
        label->showProperties(&editor, TRUE, 0);
        // Shown again, it is the same window, with its text read anew from the label.
        EXPECT_EQ(labelDialogs(), std::vector<CLabelPropertyDialog*>{dialog});
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_EQ(dialog->getText(CLabelPropertyDialog::IDC_TEXT), CString("Again"));

        // The weak reference turns null when the window is destroyed, so the window can be checked
        // after the label goes.
        const wxWeakRef<CLabelPropertyDialog> shown(dialog);
        if (how == "delete") {
            diagram.remove(label);
        } else {
            // The undo puts a restored label in place of the one the dialog holds.
            diagram.snapshot();
            label->setTitle("Moved");
            diagram.undo();
        }
        // Hidden at once, destroyed when the toolkit is next idle.
        EXPECT_FALSE(shown && shown->IsShown());
        // handlePending runs the pending events, the delayed destruction among them.
        handlePending();
        EXPECT_FALSE(shown);
        EXPECT_TRUE(labelDialogs().empty());
    }
    DiagramDialogs::install(before);
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// Opens each dialog on an entity with known values and passes it to checkDialogLook under its own
// name, with the temporary folder for the pictures; no message may appear.
TEST_F(ShapePropertyDialogsTest, Looks) {
    auto box = knownBox();
    auto line = knownLine(1, 2);
    auto node = knownCondition(3, 10);
    CFlowchartLabel label;
    label.setTitle("A note");
    CFlowchartEntity entity;
    entity.setTitle("Region");
    {
        CBoxPropertyDlgMgt dialog(box.get(), nullptr);
        dialog.OnInitDialog();
        checkDialogLook(dialog, "box-property", m_dir.path());
    }
    {
        CLinePropertyDlgMgt dialog(line.get(), nullptr);
        dialog.OnInitDialog();
        checkDialogLook(dialog, "line-property", m_dir.path());
    }
    {
        CGatewayGraphicalProperty dialog(node.get(), nullptr);
        dialog.OnInitDialog();
        checkDialogLook(dialog, "gateway-graphical-properties", m_dir.path());
    }
    {
        CLabelPropertyDialog dialog(nullptr);
        dialog.setEntity(&label);
        dialog.OnInitDialog();
        dialog.setValues();
        checkDialogLook(dialog, "label-properties", m_dir.path());
    }
    {
        CPropertyDialog dialog(nullptr);
        dialog.setEntity(&entity);
        dialog.setValues();
        checkDialogLook(dialog, "generic-properties", m_dir.path());
    }
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// In the editor's window: a double click on a box opens "Box Property",
// where the width is typed and stepped with the Up key before OK; a double
// click on a label opens its dialog, where a text typed is applied with
// the pointer on "Apply".
TEST_F(ShapePropertyDialogsTest, TheEditorOpensTheDialogsUnderThePointer) {
    // Real pointer and key events need a running window manager.
    ASSERT_TRUE(windowManagerRuns());
    // The toolkit owns the frame; Destroy at the end takes it down.
    auto* frame = new DiagramHostFrame("Diagram", CSize(1000, 1000), wxSize(600, 400));
    frame->Show();
    // Events are sent only once the canvas is on screen.
    ASSERT_TRUE(waitUntil([&] { return frame->canvas().IsShownOnScreen(); }));
    frame->Raise();
    auto box = std::make_unique<CFlowchartEntityBox>();
    box->setRect(40, 40, 160, 100);
    CFlowchartEntityBox* boxShown = box.get();
    frame->container().add(std::move(box));
    auto label = std::make_unique<CFlowchartLabel>();
    label->setRect(240, 40, 360, 80);
    label->setTitle("Note");
    CFlowchartLabel* labelShown = label.get();
    frame->container().add(std::move(label));
    frame->canvas().redraw();
    handlePending();
    // Turns a point in the canvas's client area into the screen coordinates that the simulated
    // events use.
    const auto onCanvas = [&](int x, int y) { return frame->canvas().ClientToScreen(wxPoint(x, y)); };

    // The box dialog, found as the topmost modal dialog.
    auto boxDialog = [] { return dynamic_cast<CBoxPropertyDlgMgt*>(topModalDialogUp()); };
    EventScript script;
    // Each step waits until its condition holds, then acts. waitForEnd fails, with
    // script.failure() as the reason, if a step never comes.
    script
        .step(
            "the canvas shown", [] { return true; },
            [&] {
                wxUIActionSimulator user;
                // The point 100,70 lies inside the box at 40,40 to 160,100.
                user.MouseMove(onCanvas(100, 70));
                user.MouseDblClick();
            })
        .step(
            "Box Property", [&] { return boxDialog() != nullptr; },
            [&] {
                wxWindow* edit = boxDialog()->FindWindow(CBoxPropertyDlgMgt::IDC_EDIT_WIDTH);
                click(centreOf(*edit));
                wxUIActionSimulator user;
                // Ctrl+A selects the width text, so the typed 8 replaces it; the Up key then steps
                // it to 9.
                user.Char('a', wxMOD_CONTROL);
                realevents::type("8");
                press(WXK_UP);
            })
        .step(
            "the width stepped",
            [&] { return typed(*boxDialog(), CBoxPropertyDlgMgt::IDC_EDIT_WIDTH) == "9"; },
            [&] { click(centreOf(*boxDialog()->FindWindow(wxID_OK))); });
    script.start();
    ASSERT_TRUE(script.waitForEnd()) << script.failure();
    EXPECT_EQ(boxShown->getLineWidth(), 9);

    // The point 300,60 is inside the label at 240,40 to 360,80. The click selects the label, and
    // the double click opens its dialog.
    click(onCanvas(300, 60));
    wxUIActionSimulator user;
    user.MouseDblClick();
    CLabelPropertyDialog* labelDialog = nullptr;
    // The label's dialog is a child of the canvas; the wait lasts until it is on screen.
    ASSERT_TRUE(waitUntil([&] {
        for (wxWindow* child : frame->canvas().GetChildren())
            if ((labelDialog = dynamic_cast<CLabelPropertyDialog*>(child)) && labelDialog->IsShownOnScreen())
                return true;
        return false;
    }));
    auto* text = static_cast<wxTextCtrl*>(labelDialog->FindWindow(CLabelPropertyDialog::IDC_TEXT));
    EXPECT_EQ(text->GetValue(), "Note");
    click(centreOf(*text));
    // End puts the caret after "Note", so the typed text is appended.
    press(WXK_END);
    realevents::type(" two");
    ASSERT_TRUE(waitUntil([&] { return text->GetValue() == "Note two"; }));
    click(centreOf(*labelDialog->FindWindow(wxID_OK)));
    // Apply hides the dialog; the title is checked once it is hidden.
    ASSERT_TRUE(waitUntil([&] { return !labelDialog->IsShown(); }));
    EXPECT_EQ(labelShown->getTitle(), CString("Note two"));
    EXPECT_EQ(messages(), std::vector<std::string>{});
    frame->Destroy();
    // Runs the pending events, so the frame is destroyed before the test ends.
    handlePending();
}

} // namespace
