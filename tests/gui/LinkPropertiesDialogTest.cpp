// "Link properties" on links of known values between entities of known
// types: the kind it settles and the radios it disables, the segment list
// following the routing radios, what OK gives back, and a link never
// confirmed that neither Cancel nor Escape can leave.

#include "CFlowchartLinkPropertiesDialog.h"
#include "DialogLook.h"
#include "LinkKindRules.h"
#include "RealEvents.h"
#include "TempDir.h"

#include <chrono>
#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

using namespace realevents;

namespace {

using Dlg = CFlowchartLinkPropertiesDialog;

// Builds a link with a CR LF label, a second-language label holding a non-ASCII byte, known font,
// size, colour and bold, and the given types, kind, routing and segment. Label positions 0 and 1
// show as "Top" and "Right".
LinkProperties linkOf(const char* source, const char* target, int kind, int routing, int segment) {
    LinkProperties p;
    p.label = "first\r\nline";
    p.labelL2 = "premi\xE8re";
    p.sourceType = source;
    p.targetType = target;
    p.linkKind = kind;
    p.routingMode = routing;
    p.labelSegment = segment;
    p.labelVerticalPosition = 0;
    p.labelHorizontalPosition = 1;
    p.fontName = "Arial";
    p.fontSize = 13;
    p.color = RGB(200, 10, 20);
    p.bold = 1;
    return p;
}

// One opening case: the entity types and the stored kind, routing and segment; the kind and
// routing radios expected checked (0 when none is); and the segment list's entries with the one
// shown.
struct OpenCase {
    const char* source;
    const char* target;
    int kind;
    int routing;
    int segment;
    int checkedKind;    // radio, 0 none
    int checkedRouting; // radio, 0 none
    std::vector<std::string> segments;
    const char* chosenSegment;
};

// For example, role to Activity with kind 14 checks no kind radio, yet routing 6 checks 1161 with
// three segments. Activity to swimlane with routing 9 checks no routing radio, so OK gives routing
// -1.
const OpenCase kOpenCases[] = {
    {"Activity", "Activity", 2, 0, 1, 1163, 1045, {"1"}, "1"},
    {"flowchart_condition", "Activity", 4, 1, 2, 1163, 1046, {"1", "2"}, "2"},
    {"role", "role", 0, 5, 3, 1172, 1160, {"1", "2", "3"}, "3"},
    {"role", "Activity", 14, 6, 3, 0, 1161, {"1", "2", "3"}, "3"},
    {"Activity", "swimlane", 3, 9, 2, 1164, 0, {"1", "2", "3"}, "2"},
};

// Reads every entry of the choice control with this id, in order. The id must name a wxChoice.
std::vector<std::string> entriesOf(Dlg& dialog, int id) {
    auto* list = static_cast<wxChoice*>(dialog.FindWindow(id));
    std::vector<std::string> entries;
    for (unsigned i = 0; i < list->GetCount(); ++i)
        entries.push_back(list->GetString(i).ToStdString());
    return entries;
}

// Returns the first id in the list whose control is checked, or 0 when none is.
int checkedOf(Dlg& dialog, const std::vector<int>& ids) {
    for (int id : ids)
        if (dialog.isChecked(id))
            return id;
    return 0;
}

// The kind radio ids from linkkinds, as a vector for checkedOf and the enabled-state loop.
const std::vector<int> kKindRadios(std::begin(linkkinds::kKindRadios), std::end(linkkinds::kKindRadios));

TEST(LinkPropertiesDialogTest, OpensWithTheKindsTheTypesAllow) {
    for (const auto& c : kOpenCases) {
        const std::string what = std::string(c.source) + " -> " + c.target;
        Dlg dialog(linkOf(c.source, c.target, c.kind, c.routing, c.segment), nullptr);
        ASSERT_TRUE(dialog.OnInitDialog());
        EXPECT_EQ(checkedOf(dialog, kKindRadios), c.checkedKind) << what;
        EXPECT_EQ(checkedOf(dialog, Dlg::kRoutingRadios), c.checkedRouting) << what;
        EXPECT_EQ(entriesOf(dialog, Dlg::IDC_SEGMENT), c.segments) << what;
        EXPECT_EQ(dialog.getText(Dlg::IDC_SEGMENT), CString(c.chosenSegment)) << what;
        // The expected disabled radios and final kind come from linkkinds::settleKind on the same
        // inputs, so the dialog is checked against that rule rather than against a copy of it.
        const linkkinds::Settled settled = linkkinds::settleKind(c.source, c.target, c.kind);
        for (int radio : kKindRadios) {
            const bool disabled = std::find(settled.disabledRadios.begin(), settled.disabledRadios.end(),
                                            radio) != settled.disabledRadios.end();
            EXPECT_EQ(dialog.FindWindow(radio)->IsEnabled(), !disabled) << what << " radio " << radio;
        }
        EXPECT_EQ(dialog.getText(Dlg::IDC_TOP_BOTTOM), CString("Top"));
        EXPECT_EQ(dialog.getText(Dlg::IDC_LEFT_RIGHT), CString("Right"));
        EXPECT_EQ(dialog.getText(Dlg::IDC_FONT), CString("Arial"));
        EXPECT_EQ(dialog.getText(Dlg::IDC_SIZE), CString("13"));
        EXPECT_TRUE(dialog.FindWindow(wxID_CANCEL)->IsEnabled());
        // OK on unchanged controls must end the dialog. It gives the settled kind, the input
        // routing only when a routing radio was checked (else -1), and the shown segment as a
        // number; every other field comes back unchanged.
        dialog.OnOK();
        ASSERT_TRUE(dialog.hasEnded());
        const LinkProperties& out = dialog.m_properties;
        EXPECT_EQ(out.linkKind, settled.kind) << what;
        EXPECT_EQ(out.routingMode, c.checkedRouting ? c.routing : -1) << what;
        EXPECT_EQ(out.labelSegment, std::atoi(c.chosenSegment)) << what;
        EXPECT_EQ(out.label, CString("first\r\nline"));
        EXPECT_EQ(out.labelL2, CString("premi\xE8re"));
        EXPECT_EQ(out.fontName, CString("Arial"));
        EXPECT_EQ(out.fontSize, 13);
        EXPECT_EQ(out.color, RGB(200, 10, 20));
        EXPECT_EQ(out.bold, 1);
        EXPECT_EQ(out.flip, 0);
        EXPECT_EQ(out.labelVerticalPosition, 0);
        EXPECT_EQ(out.labelHorizontalPosition, 1);
    }
}

TEST(LinkPropertiesDialogTest, SegmentListFollowsTheRoutingRadios) {
    Dlg dialog(linkOf("Activity", "Activity", 0, 3, 3), nullptr);
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.getText(Dlg::IDC_SEGMENT), CString("3"));
    // Each radio change is followed by OnRouting, as a click would trigger. Radio 1045 leaves a
    // single segment, so "1" is shown.
    dialog.setChecked(1045, true);
    dialog.OnRouting(1045);
    EXPECT_EQ(entriesOf(dialog, Dlg::IDC_SEGMENT), std::vector<std::string>{"1"});
    EXPECT_EQ(dialog.getText(Dlg::IDC_SEGMENT), CString("1"));
    // Radio 1159 refills three entries but shows "1", not the "3" the dialog opened with.
    dialog.setChecked(1159, true);
    dialog.OnRouting(1159);
    EXPECT_EQ(entriesOf(dialog, Dlg::IDC_SEGMENT), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(dialog.getText(Dlg::IDC_SEGMENT), CString("1"));
    // With "2" shown, switching to 1046 keeps it. OK then gives routing 1, the value that checks
    // 1046 in the second opening case.
    dialog.setText(Dlg::IDC_SEGMENT, "2");
    dialog.setChecked(1046, true);
    dialog.OnRouting(1046);
    EXPECT_EQ(dialog.getText(Dlg::IDC_SEGMENT), CString("2"));
    dialog.OnOK();
    EXPECT_EQ(dialog.m_properties.routingMode, 1);
    EXPECT_EQ(dialog.m_properties.labelSegment, 2);
}

TEST(LinkPropertiesDialogTest, OkGivesBackWhatTheUserChose) {
    // Vertical 5 and horizontal -1 have no entry in the position lists, so both show empty.
    LinkProperties in = linkOf("Activity", "flowchart_condition", 0, 0, 1);
    in.labelVerticalPosition = 5;
    in.labelHorizontalPosition = -1;
    Dlg dialog(in, nullptr);
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.getText(Dlg::IDC_TOP_BOTTOM), CString());
    EXPECT_EQ(dialog.getText(Dlg::IDC_LEFT_RIGHT), CString());
    // For Activity to flowchart_condition, radio 1166 is disabled and 1167 enabled. Checking 1167
    // makes OK give kind 4.
    EXPECT_FALSE(dialog.FindWindow(1166)->IsEnabled());
    EXPECT_TRUE(dialog.FindWindow(1167)->IsEnabled());
    dialog.setChecked(1167, true);
    dialog.setChecked(Dlg::IDC_FLIP, true);
    dialog.setChecked(Dlg::IDC_BOLD, false);
    // A label typed with LF alone comes back with CR LF, and "24" typed into the size combo comes
    // back as fontSize 24.
    static_cast<wxTextCtrl*>(dialog.FindWindow(Dlg::IDC_LABEL))->ChangeValue("yes\nno");
    static_cast<wxComboBox*>(dialog.FindWindow(Dlg::IDC_SIZE))->SetValue("24");
    dialog.OnOK();
    const LinkProperties& out = dialog.m_properties;
    EXPECT_EQ(out.linkKind, 4);
    EXPECT_EQ(out.flip, 1);
    EXPECT_EQ(out.bold, 0);
    EXPECT_EQ(out.label, CString("yes\r\nno"));
    EXPECT_EQ(out.fontSize, 24);
    // Both positions shown empty come back as -1, including the vertical one that went in as 5.
    EXPECT_EQ(out.labelVerticalPosition, -1);
    EXPECT_EQ(out.labelHorizontalPosition, -1);
}

TEST(LinkPropertiesDialogTest, LabelOutsideWindows1252IsRefused) {
    Dlg dialog(linkOf("Activity", "Activity", 0, 0, 1), nullptr);
    dialog.OnInitDialog();
    // A second-language label with a character outside Windows-1252 makes OK refuse. The dialog
    // stays open and m_properties keeps the old labelL2.
    static_cast<wxTextCtrl*>(dialog.FindWindow(Dlg::IDC_LABEL_L2))
        ->ChangeValue(wxString::FromUTF8("\xE2\x9C\x93 done"));
    dialog.OnOK();
    EXPECT_FALSE(dialog.hasEnded());
    EXPECT_EQ(dialog.m_properties.labelL2, CString("premi\xE8re"));
}

// A new link on the display: Cancel is disabled and neither Escape nor the
// close box end the dialog; OK does.
TEST(LinkPropertiesDialogTest, NewLinkIsLeftWithOkOnly) {
    // Key presses and clicks go through the display, so a running window manager is required.
    ASSERT_TRUE(windowManagerRuns());
    LinkProperties in = linkOf("Activity", "Activity", 0, 0, 1);
    // A link marked unconfirmed opens with Cancel disabled.
    in.unconfirmed = 1;
    Dlg dialog(in, nullptr);
    // Escape and the close box are handled by the time the display settled.
    std::chrono::steady_clock::time_point acted;
    // No event tells that Escape or Close was handled and ignored, so the next step waits 400 ms
    // after the last action.
    const auto settled = [&] {
        return std::chrono::steady_clock::now() - acted > std::chrono::milliseconds(400);
    };
    // The script's steps run while DoModal blocks this thread: each waits for its condition, then
    // acts.
    EventScript script;
    script
        .step(
            "the dialog", [&] { return topModalDialogUp() == &dialog; },
            [&] {
                EXPECT_FALSE(dialog.FindWindow(wxID_CANCEL)->IsEnabled());
                acted = std::chrono::steady_clock::now();
                press(WXK_ESCAPE);
            })
        .step("Escape handled", settled,
              [&] {
                  EXPECT_TRUE(dialog.IsShown());
                  acted = std::chrono::steady_clock::now();
                  dialog.Close();
              })
        .step("the close box handled", settled, [&] {
            EXPECT_TRUE(dialog.IsShown());
            click(centreOf(*dialog.FindWindow(wxID_OK)));
        });
    script.start();
    // DoModal returns only after the OK click. waitForEnd then confirms every step ran and reports
    // the one that stopped.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_TRUE(script.waitForEnd()) << script.failure();
}

// On the display: a click on a routing radio gives the segment list as many
// entries as the route has segments, and OK gives back the route and the
// segment shown.
TEST(LinkPropertiesDialogTest, ClickedRoutingRadiosRefillTheSegmentList) {
    ASSERT_TRUE(windowManagerRuns());
    Dlg dialog(linkOf("Activity", "Activity", 0, 3, 3), nullptr);
    // Makes a step condition that holds once the segment list has these entries and shows this
    // one. Entries and chosen are captured by value because the condition runs after this call
    // returns.
    const auto segments = [&](std::vector<std::string> entries, const char* chosen) {
        return [&dialog, entries, chosen] {
            return entriesOf(dialog, Dlg::IDC_SEGMENT) == entries &&
                   dialog.getText(Dlg::IDC_SEGMENT) == chosen;
        };
    };
    EventScript script;
    script
        .step(
            "the dialog", [&] { return topModalDialogUp() == &dialog; },
            [&] { click(centreOf(*dialog.FindWindow(1045))); })
        .step("one segment", segments({"1"}, "1"), [&] { click(centreOf(*dialog.FindWindow(1161))); })
        .step("three segments", segments({"1", "2", "3"}, "1"),
              [&] { click(centreOf(*dialog.FindWindow(wxID_OK))); });
    script.start();
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_TRUE(script.waitForEnd()) << script.failure();
    EXPECT_EQ(dialog.m_properties.routingMode, 6);
    EXPECT_EQ(dialog.m_properties.labelSegment, 1);
}

TEST(LinkPropertiesDialogTest, LooksWhole) {
    // The temporary folder receives checkDialogLook's output for a dialog laid out by OnInitDialog
    // but never shown.
    TempDir dir;
    Dlg dialog(linkOf("Activity", "flowchart_condition", 0, 3, 2), nullptr);
    dialog.OnInitDialog();
    checkDialogLook(dialog, "link-properties", dir.path());
}

} // namespace
