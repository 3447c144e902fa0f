#include "WorkflowEditorDlg.h"

#include "CDiagramSizeMgt.h"
#include "CWebImageDC.h"
#include "DiagramCanvas.h"
#include "DiagramPicture.h"
#include "EmbeddedFiles.h"
#include "PropertyDialogControls.h"
#include "StringTable.h"
#include "TolvaneApp.h"
#include "WorkflowEditorCommands.h"
#include "WxText.h"
#include "ui/UserInterface.h"

#include <cerrno>
#include <cstring>

#include <gtk/gtk.h>
#include <wx/clipbrd.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

namespace {

using Commands = WorkflowEditorCommands;

// The caption of the window.
constexpr const char* kCaption = "Diagram editor";
// The paper of a diagram whose file says nothing else.
const CSize kPaper(1000, 1000);
// The window's first size: about the original's 551 x 284 dialog units.
const wxSize kFirstClientSize(900, 560);
// The paper shown beyond the diagram's right and bottom edges when the
// window opens as large as the diagram.
constexpr int kDiagramMargin = 24;
// The least height of the canvas: a few grid rows and its scroll bars.
constexpr int kLeastCanvasHeight = 160;

// The button picture of a command, drawn by scripts/make-icons.
wxBitmap toolPicture(UINT id) {
    const std::string name = "tool" + std::to_string(id) + ".png";
    const std::span<const unsigned char> bytes = embeddedFile(name);
    if (bytes.empty())
        return wxBitmap(16, 16);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage picture(stream, wxBITMAP_TYPE_PNG);
    return picture.IsOk() ? wxBitmap(picture) : wxBitmap(16, 16);
}

} // namespace

WorkflowEditorDlg::WorkflowEditorDlg(Project* project, Item* item, BOOL wpMap, BOOL roles, BOOL banner,
                                     wxWindow* parent)
    : TolvaneDialog(parent, kCaption,
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX | wxMINIMIZE_BOX),
      m_project(project), m_item(item), m_wpMap(wpMap), m_roles(roles), m_banner(banner) {
    SetId(IDD);
    // Shown in the task bar, as a window of its own.
    gtk_window_set_type_hint(GTK_WINDOW(GetHandle()), GDK_WINDOW_TYPE_HINT_NORMAL);
    if (const wxBitmap picture = programIcon(16); picture.IsOk()) {
        wxIcon windowIcon;
        windowIcon.CopyFromBitmap(picture);
        SetIcon(windowIcon);
    }
    // Escape belongs to the editor (it stops placing a node); the close box closes.
    SetEscapeId(wxID_NONE);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && m_canvas) {
            m_editor->OnKeyDown(editorinput::VK_ESCAPE, 1, 0);
            m_canvas->setCursor(DiagramCursor::arrow);
            return;
        }
        event.Skip();
    });
}

WorkflowEditorDlg::~WorkflowEditorDlg() {
    // The entities' dialogs go with them, then the canvas while its editor lives.
    if (m_container)
        m_container->clearAll();
    DestroyChildren();
    if (m_installedDiagramDialogs && DiagramDialogs::current() == &m_diagramDialogs)
        DiagramDialogs::install(nullptr);
    if (m_installedWorkflowDialogs && WorkflowDialogs::current() == &m_workflowDialogs)
        WorkflowDialogs::install(nullptr);
}

int WorkflowEditorDlg::getToolbarId() const {
    return Commands::toolbarOf(m_wpMap, m_roles, m_banner);
}

bool WorkflowEditorDlg::OnInitDialog() {
    if (m_editor)
        return true;
    TolvaneDialog::OnInitDialog();
    if (!DiagramDialogs::current()) {
        DiagramDialogs::install(&m_diagramDialogs);
        m_installedDiagramDialogs = true;
    }
    if (!WorkflowDialogs::current()) {
        WorkflowDialogs::install(&m_workflowDialogs);
        m_installedWorkflowDialogs = true;
    }
    buildToolBar();
    m_editor = std::make_unique<CFlowchartEditor>(m_project, m_item, m_wpMap, m_roles, m_banner);
    m_container = std::make_unique<CFlowchartEntityContainer>();
    m_canvas = new DiagramCanvas(this, *m_editor, m_container.get());
    m_editor->setBackgroundColor(RGB(255, 255, 255));
    m_editor->setVirtualSize(kPaper);
    m_file = std::make_unique<WorkflowDiagramFile>(m_project, m_item, m_wpMap, m_roles, m_banner);

    auto* window = new wxBoxSizer(wxVERTICAL);
    window->Add(m_toolbar, 0, wxEXPAND);
    window->Add(m_canvas, 1, wxEXPAND);
    SetSizer(window);
    // Never narrower than the toolbar's buttons, nor lower than a strip of paper.
    const wxSize least(m_toolbar->GetBestSize().x, m_toolbar->GetBestSize().y + kLeastCanvasHeight);
    m_canvas->SetMinSize(wxSize(-1, kLeastCanvasHeight));
    SetMinClientSize(least);
    // The frame's borders are known only once the window manager framed the
    // window: a client area left narrower than the row (or lower than the
    // strip of paper) sets the least size again with them, and grows.
    auto keepLeastSize = [this, least] {
        if (GetClientSize().x >= least.x && GetClientSize().y >= least.y)
            return;
        SetMinClientSize(least);
        SetClientSize(wxSize(std::max(GetClientSize().x, least.x), std::max(GetClientSize().y, least.y)));
    };
    Bind(wxEVT_SHOW, [this, keepLeastSize](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            CallAfter(keepLeastSize);
    });
    Bind(wxEVT_SIZE, [this, keepLeastSize](wxSizeEvent& event) {
        event.Skip();
        if (IsShown())
            CallAfter(keepLeastSize);
    });
    SetClientSize(wxSize(std::max(least.x, kFirstClientSize.x), kFirstClientSize.y));
    Layout();

    loadDiagram();
    m_editor->setModified(FALSE);
    showWholeDiagram();
    m_canvas->SetFocus();
    return true;
}

void WorkflowEditorDlg::showWholeDiagram() {
    // A diagram larger than the first size opens as large as it is, as far
    // as the screen has room: nothing of it waits behind the scroll bars.
    CSize extent(0, 0);
    for (int i = 0; CDiagramEntity* entity = m_container->getAt(i); ++i) {
        const CRect rect = entity->getRect();
        extent.cx = std::max<LONG>(extent.cx, rect.right);
        extent.cy = std::max<LONG>(extent.cy, rect.bottom);
    }
    const int screen = wxDisplay::GetFromWindow(this);
    const wxRect area = wxDisplay(screen == wxNOT_FOUND ? 0u : unsigned(screen)).GetClientArea();
    const wxSize frame = GetSize() - GetClientSize();
    const wxSize margin(kDiagramMargin + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this),
                        kDiagramMargin + wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this));
    const wxSize wanted(int(extent.cx) + margin.x, m_toolbar->GetSize().y + int(extent.cy) + margin.y);
    const wxSize client = GetClientSize();
    const wxSize larger(std::min(std::max(client.x, wanted.x), area.width - frame.x),
                        std::min(std::max(client.y, wanted.y), area.height - frame.y));
    if (larger.x > client.x || larger.y > client.y)
        SetClientSize(larger);
}

void WorkflowEditorDlg::buildToolBar() {
    m_toolbar = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER);
    m_toolbar->SetToolBitmapSize(wxSize(16, 16));
    for (const UINT id : Commands::toolbarLayout(getToolbarId())) {
        if (id == Commands::kSeparator) {
            m_toolbar->AddSeparator();
            continue;
        }
        const wxItemKind kind = Commands::isCheckButton(id) ? wxITEM_CHECK : wxITEM_NORMAL;
        m_toolbar->AddTool(int(id), wxEmptyString, toolPicture(id), toWx(Commands::tooltipText(id)), kind);
    }
    // Buttons as close together as a dialog's toolbar has them, so that the
    // whole row fits a window of the original's width.
    GtkWidget* bar = m_toolbar->GetHandle();
    if (GTK_IS_BIN(bar) && !GTK_IS_TOOLBAR(bar))
        bar = gtk_bin_get_child(GTK_BIN(bar));
    if (GTK_IS_TOOLBAR(bar)) {
        static bool styled = false;
        if (!styled) {
            GtkCssProvider* compact = gtk_css_provider_new();
            gtk_css_provider_load_from_data(
                compact,
                ".diagram-tools { padding: 1px; } "
                ".diagram-tools button { padding: 3px; min-width: 0; min-height: 0; }",
                -1, nullptr);
            gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(compact),
                                                      GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
            g_object_unref(compact);
            styled = true;
        }
        gtk_style_context_add_class(gtk_widget_get_style_context(bar), "diagram-tools");
        // The window is never narrower than the row: no button hides behind an arrow.
        gtk_toolbar_set_show_arrow(GTK_TOOLBAR(bar), FALSE);
    }
    m_toolbar->Realize();
    m_toolbar->Bind(wxEVT_TOOL,
                    [this](wxCommandEvent& event) { dispatchToolbarCommand(UINT(event.GetId())); });
}

void WorkflowEditorDlg::OnCancel() {
    OnClose();
}

void WorkflowEditorDlg::OnClose() {
    if (m_editor && m_editor->isModified()) {
        switch (ui::AfxMessageBox(loadString(Commands::kSavePrompt), MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES:
            if (!saveDiagram())
                return;
            break;
        case IDNO:
            break;
        default:
            return;
        }
    }
    endDialog(wxID_OK);
}

void WorkflowEditorDlg::placeNode(UINT id) {
    if (std::unique_ptr<CDiagramEntity> node = Commands::createNode(id, m_project, m_item))
        m_editor->startPlacingObject(std::move(node));
}

void WorkflowEditorDlg::repaintNow() {
    m_canvas->Refresh(true);
    m_canvas->Update();
}

void WorkflowEditorDlg::dispatchToolbarCommand(UINT id) {
    if (!m_editor)
        return;
    switch (id) {
    case Commands::ID_SAVE:
    case Commands::ID_TEST_SAVE:
        saveDiagram();
        return;
    case Commands::ID_TEST_RELOAD:
        loadDiagram();
        return;
    case Commands::ID_CUT:
        m_editor->OnEditCut();
        return;
    case Commands::ID_COPY:
        m_editor->OnEditCopy();
        return;
    case Commands::ID_PASTE:
        m_editor->OnEditPaste();
        return;
    case Commands::ID_UNDO:
        m_editor->OnEditUndo();
        return;
    case Commands::ID_COPY_PICTURE:
        copyToClipboard();
        return;
    case Commands::ID_DIAGRAM_SIZE:
    case Commands::ID_TEST_DIAGRAM_SIZE:
        OnDiagramSize();
        return;
    case Commands::ID_LANGUAGE:
        m_editor->setLanguage(m_editor->getLanguage() ? 0 : 1);
        repaintNow();
        return;
    case Commands::ID_DOUBLE_CLICK_MODE:
        m_editor->setDoubleClickMode(m_editor->getDoubleClickMode() ? 0 : 1);
        return;
    case Commands::ID_GRID:
        m_editor->showGrid(!m_editor->isGridVisible());
        return;
    case Commands::ID_ITEM_PROPERTIES:
        m_editor->editSelectionProperties(0);
        return;
    case Commands::ID_GRAPHICAL_PROPERTIES:
        m_editor->editSelectionGraphicalProperties();
        return;
    case Commands::ID_LINK:
        m_editor->OnLink();
        return;
    default:
        placeNode(id);
    }
}

BOOL WorkflowEditorDlg::saveDiagram() {
    if (!m_file)
        return FALSE;
    const BOOL saved =
        m_file->saveDiagram(*m_container, [this](int language) { m_editor->exportSiteImage(language); });
    m_canvas->redraw();
    return saved;
}

void WorkflowEditorDlg::loadDiagram() {
    if (!m_file)
        return;
    m_file->loadDiagram(*m_container);
    m_editor->updateScrollBars();
    repaintNow();
}

void WorkflowEditorDlg::OnDiagramSize() {
    CDiagramSizeMgt dialog(this);
    const CSize paper = m_editor->getVirtualSize();
    dialog.m_width = paper.cx;
    dialog.m_height = paper.cy;
    if (dialog.DoModal() == IDOK) {
        m_editor->setVirtualSize(CSize(dialog.m_width, dialog.m_height));
        m_canvas->redraw();
    }
}

void WorkflowEditorDlg::copyToClipboard() {
    auto tell = [](const char* cause) {
        CString text;
        text.Format(loadString(Commands::kNotCopied), cause);
        ui::AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    };
    // A picture that cannot be drawn wants more memory (or more pixels) than there is.
    CWebImageDC picture;
    wxBitmap bitmap;
    if (Commands::renderClipboardPicture(*m_editor, picture) && picture.getPicture())
        bitmap = propertycontrols::toBitmap(*picture.getPicture());
    if (!bitmap.IsOk()) {
        tell(std::strerror(ENOMEM));
        return;
    }
    const bool copied = wxTheClipboard->Open() && wxTheClipboard->SetData(new wxBitmapDataObject(bitmap));
    if (wxTheClipboard->IsOpened())
        wxTheClipboard->Close();
    if (!copied)
        tell("the clipboard is not available");
}
