#pragma once

// What the notation's property dialogs share on the toolkit's side: the
// font and size lists, texts read from edits as the program stores them,
// tooltips from the string table broken at 400 pixels, and the pictures of
// the nodes beside their choices. The rules themselves are in DialogText.

#include "CString.h"
#include "WinTypes.h"

#include <vector>
#include <wx/bitmap.h>

class CDiagramEntity;
class DiagramPicture;
class wxComboBox;
class wxRadioButton;
class wxSizer;
class wxStaticBitmap;
class wxWindow;

namespace propertycontrols {

// The font faces of the desktop that a record can carry, sorted; asked of
// the desktop once per run.
const std::vector<CString>& fontFaces();
// Shows the stored name in a face list: its entry selected; a name that is
// no face of the desktop is shown as it is, so that OK keeps it (Linux may
// lack a face that the diagram names, such as "Arial").
void showFontName(wxComboBox* list, const CString& fontName);
// Shows the stored size in a size list likewise (kept when it is no entry).
void showFontSize(wxComboBox* list, int fontSize);
// The size in a size list: its leading digits, 0 without any.
int fontSizeOf(const wxComboBox* list);
// The controls of a "Font" group, as every dialog of the notation has
// them: face list 1034, size list 1035, colour button 1037 "Select Color"
// and check box 1062 "Bold" (the work product's dialog numbers the first
// three otherwise).
wxSizer* newFontControls(wxWindow* parent, int fontId = 1034, int sizeId = 1035, int colorId = 1037);
// A colour picker button with its text beside it.
wxSizer* newColorButton(wxWindow* parent, int id, const CString& text);

// The face typed or chosen in a face list; one that a record cannot carry
// (see dialogtext::isListableFontFace) is told and the list gets the focus:
// false, the name untouched.
bool readFontName(wxWindow* dialog, int id, CString& fontName);
// Drop-down lists of the notation's dialogs: every face, and the sizes
// "8" to "72" in their order.
wxComboBox* newFontList(wxWindow* parent, int id);
wxComboBox* newSizeList(wxWindow* parent, int id);

// The text of the edit (by id) as the program stores it: Windows-1252, line
// breaks CR LF. A character the code page lacks is told (naming the field
// by its label) and the edit gets the focus: false, the text untouched.
bool readStoredText(wxWindow* dialog, int id, const CString& fieldLabel, CString& text);

// Shows a stored text in the edit (by id), its CR LF as the toolkit's line breaks.
void showStoredText(wxWindow* dialog, int id, const CString& text);

// The string-table text as the control's tooltip, broken into lines of at
// most 400 pixels in the tooltip's font; no text, no tooltip.
void setWrappedToolTip(wxWindow* control, UINT stringId);
constexpr int kToolTipWidth = 400;

// Radio groups in which none may be checked. The toolkit keeps one radio of
// a group checked, so a group made of the ids ends with a hidden radio that
// stands for "none"; make it right after the group's last radio.
wxRadioButton* newNoneRadio(wxWindow* parent);
// Checks the radio of the id in the group, or the group's hidden radio
// (none) for an id not in it.
void checkRadio(wxWindow* dialog, const std::vector<int>& group, int id);
// The id of the checked radio of the group, 0 when none is.
int checkedRadio(const wxWindow* dialog, const std::vector<int>& group);

// A click on a choice's picture checks its radio, as a click on the radio does.
void chooseOnClick(wxStaticBitmap* picture, wxRadioButton* radio);

// A picture of the diagram painter as a bitmap of the toolkit.
wxBitmap toBitmap(const DiagramPicture& picture);
// A choice beside its picture: the picture, then the control, in a row.
wxSizer* pictureAndControl(wxWindow* picture, wxWindow* control);
// The node drawn by its own painter at the size, as a picture control.
wxStaticBitmap* newNotationPicture(wxWindow* parent, int id, CDiagramEntity& node, int width, int height);

} // namespace propertycontrols
