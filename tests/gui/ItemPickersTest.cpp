// The pickers: the process item picker with its class filters and its own
// copy of the project's icons, the icon picker, and the language choice.

#include "CSelectIcon.h"
#include "CSelectProcessItemDlgMgt.h"
#include "ImageIndex.h"
#include "ItemDialogsProject.h"
#include "LanguageSelection.h"

#include <functional>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/treectrl.h>

namespace {

class ItemPickersTest : public ItemDialogsProject {
protected:
    // Builds the item picker over the open project with this class filter and no parent, and calls
    // OnInitDialog directly so its tree is filled without showing the dialog. The caller owns the
    // returned dialog.
    std::unique_ptr<CSelectProcessItemDlgMgt> openPicker(int filter) {
        auto dialog = std::make_unique<CSelectProcessItemDlgMgt>(m_project.get(), filter, nullptr);
        dialog->OnInitDialog();
        return dialog;
    }
};

TEST_F(ItemPickersTest, ThePickerShowsTheWholeTreeWithTheProjectsIcons) {
    auto picker = openPicker(0);
    wxTreeCtrl* tree = picker->getTree();
    // The picker's tree holds as many nodes as the project has items.
    EXPECT_EQ(static_cast<int>(tree->GetCount()), m_project->getItemCount());
    // No item's node is selected (the tree may hold its hidden root as selected).
    EXPECT_TRUE(!tree->GetSelection().IsOk() || tree->GetSelection() == tree->GetRootItem());
    // N3 must show as "Analyst" and sit directly under N2's node, so nodeOf must find both in the
    // picker's tree.
    const wxTreeItemId analyst = nodeOf(tree, "N3");
    ASSERT_TRUE(analyst.IsOk());
    EXPECT_EQ(tree->GetItemText(analyst), "Analyst");
    EXPECT_EQ(tree->GetItemParent(analyst), nodeOf(tree, "N2"));
    // Its own pictures of the icon folder, filled as the main window fills its tree.
    EXPECT_NE(picker->getIcons().getImageList(), m_icons.getImageList());
    EXPECT_EQ(tree->GetImageList(), picker->getIcons().getImageList());
    EXPECT_EQ(tree->GetItemImage(analyst), picker->getIcons().find("worker.gif")->getImageIndex());
    EXPECT_EQ(tree->GetItemImage(nodeOf(tree, "N1"), wxTreeItemIcon_Selected),
              picker->getIcons().find("homeo.gif")->getImageIndex());
    // Opening the picker with all icons present shows no message.
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(ItemPickersTest, EachFilterAcceptsItsClasses) {
    // Each case gives the filter, the uid selected before OK, the uid the picker must give back,
    // and the one message expected, if any.
    const struct {
        int filter;
        const char* chosen;
        const char* accepted; // null: the dialog stays open
        const char* message;
    } cases[] = {
        {0, "N10", "N10", nullptr}, // an external item
        {0, "N8", "N3", nullptr},   // a shortcut stands for its target
        {2, "N8", "N3", nullptr},
        {2, "N6", nullptr, nullptr},
        {4, "N5", "N5", nullptr},
        {4, "N6", "N6", nullptr},
        {4, "N3", nullptr, "Please select an activity, macro-activity, phase or workflow"},
        {7, "N12", "N12", nullptr},
        {7, "N11", nullptr, nullptr},
        {3, "N3", nullptr, nullptr}, // a filter of no family accepts nothing
    };
    // A fresh picker for each case, so no selection or ended state carries over. messages() drains
    // the recorded texts, so each case sees only its own. For example, filter 2 with shortcut N8
    // ends with N3, its target, while filter 2 with N6 stays open silently.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.filter) + " " + c.chosen);
        auto picker = openPicker(c.filter);
        picker->getTree()->SelectItem(nodeOf(picker->getTree(), c.chosen));
        picker->OnOK();
        EXPECT_EQ(picker->hasEnded(), c.accepted != nullptr);
        EXPECT_EQ(picker->m_selectedItem, c.accepted ? item(c.accepted) : nullptr);
        EXPECT_EQ(messages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
    // OK with no node selected keeps the dialog open. Cancel then ends it and leaves no item
    // chosen.
    auto picker = openPicker(0);
    picker->OnOK();
    EXPECT_FALSE(picker->hasEnded()) << "no item chosen";
    picker->OnCancel();
    EXPECT_TRUE(picker->hasEnded());
    EXPECT_EQ(picker->m_selectedItem, nullptr);
}

TEST_F(ItemPickersTest, WithoutTheDefaultIconThePickerShowsNoTree) {
    // With bookc.gif removed before opening, the picker reports it and leaves its tree empty. OK
    // then has nothing to accept, so the dialog stays open.
    std::filesystem::remove(m_dir / "proj/applet/IconImages/bookc.gif");
    auto picker = openPicker(0);
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Default icon 'bookc.gif' not found! Treeview will be hidden."});
    EXPECT_TRUE(picker->getTree()->IsEmpty());
    picker->OnOK();
    EXPECT_FALSE(picker->hasEnded());
}

TEST_F(ItemPickersTest, TheIconPickerListsTheIconsAndNeedsAChoice) {
    // The icon picker is given the fixture's image list and icon list rather than loading its own.
    CSelectIcon picker(m_icons.getImageList(), m_icons.getIconList(), nullptr);
    picker.OnInitDialog();
    wxListCtrl* list = picker.getList();
    ASSERT_EQ(list->GetItemCount(), m_icons.getIconList()->count());
    EXPECT_EQ(list->GetImageList(wxIMAGE_LIST_SMALL), m_icons.getImageList());
    for (int i = 0; i < list->GetItemCount(); ++i) {
        // The icon list is read from index 1 while list rows start at 0, so row i must show icon i
        // + 1's file name and image.
        const ImageIndex* icon = m_icons.getIconList()->at(i + 1);
        EXPECT_EQ(list->GetItemText(i), icon->getFileName().str());
        wxListItem entry;
        entry.SetId(i);
        entry.SetMask(wxLIST_MASK_IMAGE);
        list->GetItem(entry);
        EXPECT_EQ(entry.GetImage(), icon->getImageIndex());
    }
    EXPECT_EQ(list->GetSelectedItemCount(), 0);
    // OK with no row selected refuses with a message. After the workers.gif row is selected, OK
    // ends the dialog and gives that name back.
    picker.OnOK();
    EXPECT_FALSE(picker.hasEnded());
    EXPECT_EQ(messages(), std::vector<std::string>{"Please select an item"});
    const long workers = list->FindItem(-1, "workers.gif");
    list->SetItemState(workers, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    picker.OnOK();
    EXPECT_TRUE(picker.hasEnded());
    EXPECT_EQ(picker.getIconName(), "workers.gif");
}

TEST_F(ItemPickersTest, TheLanguageChoiceAnswersTheFirstLanguageUnlessTheSecondIsConfirmed) {
    // Each case gives whether the second language is checked, whether OK or Cancel closes the
    // dialog, and the m_language expected.
    const struct {
        bool second;
        bool confirmed;
        int language;
    } cases[] = {{false, true, 0}, {true, true, 1}, {true, false, 0}};
    for (const auto& c : cases) {
        LanguageSelection choice(nullptr);
        choice.OnInitDialog();
        // Each new dialog starts with the first language checked.
        EXPECT_TRUE(choice.isChecked(LanguageSelection::IDC_LANGUAGE_1));
        EXPECT_EQ(choice.FindWindow(wxID_CANCEL), nullptr) << "no Cancel button";
        if (c.second)
            choice.setChecked(LanguageSelection::IDC_LANGUAGE_2, true);
        // Escape closes the dialog like a Cancel button would.
        if (c.confirmed)
            choice.OnOK();
        else
            choice.OnCancel();
        // Cancel also ends the dialog, but m_language stays 0 even when the second language was
        // checked.
        EXPECT_TRUE(choice.hasEnded());
        EXPECT_EQ(choice.m_language, c.language) << c.second << c.confirmed;
    }
}

} // namespace
