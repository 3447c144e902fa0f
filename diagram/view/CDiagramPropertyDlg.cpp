/*
 * Maps template ids to dialog factories. createHandle copies the registered factory into a handle
 * that an entity owns. The handle remembers its entity and makes the window on create(), giving it
 * the editor window and the entity; later entity changes are passed on to it. When the handle
 * goes, it detaches the entity, then hides and destroys the window. A weak reference notices a
 * window its parent already destroyed.
 */
#include "CDiagramPropertyDlg.h"

#include "CDiagramEntity.h"
#include "DiagramDialogsService.h"
#include "DiagramPropertyDialog.h"
#include "EditorWindow.h"

#include <map>
#include <wx/sizer.h>
#include <wx/weakref.h>

namespace {

// A function-local static is built on first use, so registerTemplate works even from other static
// initialisers.
std::map<UINT, CDiagramPropertyDlg::Factory>& factories() {
    static std::map<UINT, CDiagramPropertyDlg::Factory> registered;
    return registered;
}

// What the entity owns: the dialog window, made on first use and destroyed
// with the handle. The window may also go first, with its parent editor
// window; the weak reference then reads null.
class PropertyDialogHandle : public DiagramPropertyDialog {
public:
    explicit PropertyDialogHandle(CDiagramPropertyDlg::Factory factory) : m_factory(std::move(factory)) {}
    ~PropertyDialogHandle() override {
        // The entity is cleared before the window is destroyed, so the dialog keeps no pointer
        // into an entity that is going away.
        if (CDiagramPropertyDlg* dialog = m_dialog.get()) {
            dialog->setEntity(nullptr);
            dialog->Hide();
            dialog->Destroy();
        }
    }
    void setEntity(CDiagramEntity* entity) override {
        m_entity = entity;
        if (m_dialog)
            m_dialog->setEntity(entity);
    }
    bool hasWindow() const override { return m_dialog.get() != nullptr; }
    // When the factory returns null, no window exists, hasWindow stays false and the other calls
    // do nothing.
    void create(UINT /*templateId*/, EditorWindow* parent) override {
        CDiagramPropertyDlg* dialog = m_factory(dynamic_cast<wxWindow*>(parent));
        if (!dialog)
            return;
        m_dialog = dialog;
        dialog->setRedrawWindow(parent);
        // m_entity is whatever setEntity last gave, possibly null.
        dialog->setEntity(m_entity);
    }
    void show(bool show) override {
        if (m_dialog)
            m_dialog->Show(show);
    }
    void setValues() override {
        if (m_dialog)
            m_dialog->setValues();
    }
    void setFocus() override {
        if (m_dialog)
            m_dialog->SetFocus();
    }

private:
    CDiagramPropertyDlg::Factory m_factory;
    CDiagramEntity* m_entity = nullptr;
    wxWeakRef<CDiagramPropertyDlg> m_dialog;
};

} // namespace

CDiagramPropertyDlg::CDiagramPropertyDlg(UINT templateId, wxWindow* parent, const CString& caption)
    : TolvaneDialog(parent, caption), m_templateId(templateId) {}

void CDiagramPropertyDlg::redraw() {
    if (m_redrawWindow)
        m_redrawWindow->redraw();
}

// No window is passed to markEntityEdited; the redraw comes from this dialog's own redraw window.
void CDiagramPropertyDlg::entityChanged() {
    if (m_entity)
        markEntityEdited(*m_entity, nullptr);
    redraw();
}

void CDiagramPropertyDlg::hideToEditor() {
    Hide();
    if (m_redrawWindow)
        m_redrawWindow->setFocus();
}

void CDiagramPropertyDlg::registerTemplate(UINT templateId, Factory factory) {
    factories()[templateId] = std::move(factory);
}

std::unique_ptr<DiagramPropertyDialog> CDiagramPropertyDlg::createHandle(UINT templateId) {
    auto found = factories().find(templateId);
    if (found == factories().end())
        return nullptr;
    // Each handle gets its own copy of the factory.
    return std::make_unique<PropertyDialogHandle>(found->second);
}
