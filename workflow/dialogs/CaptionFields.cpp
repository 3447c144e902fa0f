/*
 * Moves a caption's two texts, face and size between the dialog's controls and the caller, finding
 * each control by the ids given to the constructor.
 */
#include "CaptionFields.h"

#include "ControlValues.h"
#include "PropertyDialogControls.h"

#include <wx/combobox.h>

void CaptionFields::fillLists(wxWindow* dialog, const CString& fontName, int fontSize) const {
    propertycontrols::showFontName(static_cast<wxComboBox*>(dialog->FindWindow(m_fontId)), fontName);
    propertycontrols::showFontSize(static_cast<wxComboBox*>(dialog->FindWindow(m_sizeId)), fontSize);
    // Fitted one list per call, so each list takes its own width.
    controls::fitListsToEntries(dialog, {m_fontId});
    controls::fitListsToEntries(dialog, {m_sizeId});
}

bool CaptionFields::readTexts(wxWindow* dialog, CString& text, CString& textL2) const {
    // Reads into locals, so the caller's strings stay untouched unless both texts pass. The second
    // text is not read when the first fails.
    CString first;
    CString second;
    if (!propertycontrols::readStoredText(dialog, m_textId, m_textLabel, first) ||
        !propertycontrols::readStoredText(dialog, m_textL2Id, m_textL2Label, second))
        return false;
    text = first;
    textL2 = second;
    return true;
}

bool CaptionFields::read(wxWindow* dialog, CString& text, CString& textL2, CString& fontName,
                         int& fontSize) const {
    CString first;
    CString second;
    CString face;
    if (!readTexts(dialog, first, second) || !propertycontrols::readFontName(dialog, m_fontId, face))
        return false;
    text = first;
    textL2 = second;
    fontName = face;
    // The size is read last and cannot fail here, so all outputs are written only after the texts
    // and the face passed.
    fontSize = propertycontrols::fontSizeOf(static_cast<wxComboBox*>(dialog->FindWindow(m_sizeId)));
    return true;
}
