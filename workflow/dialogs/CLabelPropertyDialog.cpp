/*
 * Edits a free text label in a modeless dialog. setEntity keeps the entity as a label when it is
 * one. OnInitDialog copies the label's font, colour, flags and alignment into members and
 * controls, while setValues shows its two texts. OnOK checks the texts and font, writes every
 * value into the label, then reports the change and hides the dialog; OnCancel only hides it. When
 * the entity is not a label, every step that reads or writes it is skipped, but Apply still
 * reports a change and hides.
 */
#include "CLabelPropertyDialog.h"

#include "CFODropColorButton.h"
#include "CFlowchartLabel.h"
#include "CXNamedColors.h"
#include "PropertyDialogControls.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CLabelPropertyDialog::CLabelPropertyDialog(wxWindow* parent)
    : CDiagramPropertyDlg(IDD, parent, "Properties") {
    // Multiline, 36 characters wide and at least five lines high.
    auto textEdit = [this](int id) {
        wxTextCtrl* edit = newEdit(id, wxTE_MULTILINE, 36);
        edit->SetMinSize(wxSize(edit->GetMinSize().x, edit->GetCharHeight() * 5));
        return edit;
    };
    auto* texts = new wxBoxSizer(wxVERTICAL);
    texts->Add(new wxStaticText(this, wxID_ANY, "Text:"));
    texts->Add(textEdit(IDC_TEXT), 1, wxEXPAND | wxTOP, 4);
    texts->Add(new wxStaticText(this, wxID_ANY, "Text (second language)"), 0, wxTOP, 10);
    texts->Add(textEdit(IDC_TEXT_L2), 1, wxEXPAND | wxTOP, 4);

    wxFlexGridSizer* font = newForm();
    addFormRow(font, wxID_ANY, "Font", propertycontrols::newFontList(this, IDC_FONT));
    addFormRow(font, wxID_ANY, "Size", propertycontrols::newSizeList(this, IDC_FONT_SIZE));
    addFormRow(font, wxID_ANY, "Color", new CFODropColorButton(this, IDC_COLOR));
    auto* flags = new wxBoxSizer(wxVERTICAL);
    // Four stacked check boxes; their ids are the ones bound by exchangeCheck below.
    for (auto [id, caption] :
         {std::pair{IDC_BOLD, "Bold"}, std::pair{IDC_ITALIC, "Italic"}, std::pair{IDC_UNDERLINE, "Underline"},
          std::pair{IDC_TEXT_ANNOTATION, "BPMN text annotation"}})
        flags->Add(new wxCheckBox(this, id, caption), 0, wxBOTTOM, 4);

    auto* alignment = new wxBoxSizer(wxHORIZONTAL);
    alignment->Add(new wxRadioButton(this, IDC_LEFT, "Left", wxDefaultPosition, wxDefaultSize, wxRB_GROUP));
    alignment->Add(new wxRadioButton(this, IDC_CENTER, "Center"), 0, wxLEFT, 12);
    alignment->Add(new wxRadioButton(this, IDC_RIGHT, "Right"), 0, wxLEFT, 12);
    // Lets check() leave all three alignment radios off when the label's alignment is not 0, 1 or
    // 2.
    m_alignments.addNoneRadio(this);

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(font, 0, wxEXPAND);
    right->Add(flags, 0, wxTOP, 10);
    right->Add(newGroup(wxID_ANY, "Alignment", alignment), 0, wxEXPAND | wxTOP, 6);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(texts, 1, wxEXPAND | wxRIGHT, 12);
    columns->Add(right, 0, wxEXPAND);
    finishApplyLayout(columns);

    exchangeCheck(IDC_BOLD, &m_bold);
    exchangeCheck(IDC_ITALIC, &m_italic);
    exchangeCheck(IDC_UNDERLINE, &m_underline);
    exchangeCheck(IDC_TEXT_ANNOTATION, &m_textAnnotation);
    exchangeDropColorButton(IDC_COLOR, &m_colorValue);
}

void CLabelPropertyDialog::setEntity(CDiagramEntity* entity) {
    CDiagramPropertyDlg::setEntity(entity);
    // The cast gives null for an entity of another kind, which is why every later use tests
    // m_label.
    m_label = dynamic_cast<CFlowchartLabel*>(entity);
}

bool CLabelPropertyDialog::OnInitDialog() {
    // Without a label the members keep their defaults: size 0, an empty font name and black.
    if (m_label) {
        m_textAnnotation = m_label->getFrame();
        m_fontSize = m_label->getFontSize();
        m_fontName = m_label->getFontName();
        m_color = RGB(m_label->getRed(), m_label->getGreen(), m_label->getBlue());
        m_bold = m_label->getBold();
        m_italic = m_label->getItalic();
        m_underline = m_label->getUnderline();
    }
    // Set before the base initialisation because m_colorValue is the member bound to the colour
    // button.
    m_colorValue = m_color;
    CDiagramPropertyDlg::OnInitDialog();
    m_caption.fillLists(this, m_fontName, m_fontSize);
    // Alignment is read straight from the label, since no member holds it.
    if (m_label)
        m_alignments.check(this, m_label->getAlignment());
    return true;
}

void CLabelPropertyDialog::setValues() {
    if (!m_label)
        return;
    m_text = m_label->getTitle();
    m_textL2 = m_label->getTitleL2();
    // Texts are shown as the label stores them, and this happens at each show rather than once.
    propertycontrols::showStoredText(this, IDC_TEXT, m_text);
    propertycontrols::showStoredText(this, IDC_TEXT_L2, m_textL2);
}

void CLabelPropertyDialog::OnOK() {
    // Refused text or font returns before any value reaches the label.
    if (!m_caption.read(this, m_text, m_textL2, m_fontName, m_fontSize))
        return;
    updateData(true);
    m_color = m_colorValue;
    if (m_label) {
        m_label->setColor(GetRValue(m_color), GetGValue(m_color), GetBValue(m_color));
        m_label->setTitle(m_text);
        m_label->setTitleL2(m_textL2);
        m_label->setFontName(m_fontName);
        m_label->setFontSize(m_fontSize);
        m_label->setBold(m_bold);
        m_label->setItalic(m_italic);
        m_label->setUnderline(m_underline);
        m_label->setFrame(m_textAnnotation);
        int alignment = 0;
        // The alignment is written only when a shown radio is on, so a value outside 0 to 2 is
        // kept.
        if (m_alignments.getChecked(this, alignment))
            m_label->setAlignment(alignment);
    }
    // Called even when there is no label.
    entityChanged();
    hideToEditor();
}

void CLabelPropertyDialog::OnCancel() {
    // Hides without applying; the controls keep what was typed until the next show refills the
    // texts.
    hideToEditor();
}
