#pragma once

// What the decision node's and the label's dialogs share about their
// caption: the texts in the two content languages, the font face list and
// the size list, by control id.

#include "CString.h"

class wxWindow;

class CaptionFields {
public:
    // The labels name the text fields in the messages.
    CaptionFields(int textId, const CString& textLabel, int textL2Id, const CString& textL2Label, int fontId,
                  int sizeId)
        : m_textId(textId), m_textL2Id(textL2Id), m_fontId(fontId), m_sizeId(sizeId), m_textLabel(textLabel),
          m_textL2Label(textL2Label) {}

    // The two lists filled with the stored face and size shown, each as
    // wide as its longest entry.
    void fillLists(wxWindow* dialog, const CString& fontName, int fontSize) const;
    // What is typed or chosen; false after telling the user of text or a
    // face that a record cannot hold (nothing read then).
    bool read(wxWindow* dialog, CString& text, CString& textL2, CString& fontName, int& fontSize) const;
    // The two texts alone, as read takes them.
    bool readTexts(wxWindow* dialog, CString& text, CString& textL2) const;

private:
    int m_textId;
    int m_textL2Id;
    int m_fontId;
    int m_sizeId;
    CString m_textLabel;
    CString m_textL2Label;
};
