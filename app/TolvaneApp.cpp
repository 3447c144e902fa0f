/*
 * Starts the program around one modal main window. setArguments keeps the command line before the
 * toolkit starts, and OnInit takes the project path from it and installs the user-interface,
 * editing and dialog services. OnRun shows the main window until it closes, and OnExit uninstalls
 * and deletes those services in reverse order. The free functions find a browser program, shape an
 * address for it and start it, and tell the user when no browser is found.
 */
#include "TolvaneApp.h"

#include "AppProfile.h"
#include "DiagramDialogsService.h"
#include "ExtendedPictureHolder.h"
#include "FileSystem.h"
#include "GuiWorkflowDialogs.h"
#include "MenuCreatorDlg.h"
#include "ProcessRunner.h"
#include "SheetEditing.h"
#include "StringTable.h"
#include "UserInterface.h"
#include "WxUserInterface.h"

#include <wx/gauge.h>
#include <wx/image.h>

#include <filesystem>

namespace {

// The command line in the program's code page; a path with accents stays whole.
std::vector<CString> g_arguments;

} // namespace

// Clearing first makes a second call replace the list. Each argument, the program's own name
// included, is converted from its file-system name.
void CTolvaneApp::setArguments(int argc, char** argv) {
    g_arguments.clear();
    for (int i = 0; i < argc; ++i)
        g_arguments.push_back(platform::fromDiskName(argv[i]));
}

bool CTolvaneApp::OnInit() {
    // No wxApp::OnInit: the command line is the program's own (a project path).
    m_projectPath = getCommandLineProject(g_arguments);
    wxInitAllImageHandlers();
    // Each service is created and then installed globally. OnExit uninstalls each one before
    // deleting it, so the global lookup never hands out a deleted service.
    m_userInterface = new WxUserInterface;
    ui::install(m_userInterface);
    m_editing = new SheetEditing;
    EditingService::install(m_editing);
    m_workflowDialogs = new GuiWorkflowDialogs;
    WorkflowDialogs::install(m_workflowDialogs);
    m_diagramDialogs = new DiagramDialogsService;
    DiagramDialogs::install(m_diagramDialogs);
    AppProfile::setRegistryKey("Maravex Process");
    return true;
}

int CTolvaneApp::OnRun() {
    // The main window's modal run stands in for the toolkit's event loop, and its answer, always
    // 0, becomes the exit code.
    return InitInstance();
}

int CTolvaneApp::OnExit() {
    DiagramDialogs::install(nullptr);
    delete m_diagramDialogs;
    m_diagramDialogs = nullptr;
    WorkflowDialogs::install(nullptr);
    delete m_workflowDialogs;
    m_workflowDialogs = nullptr;
    EditingService::install(nullptr);
    delete m_editing;
    m_editing = nullptr;
    ui::install(nullptr);
    delete m_userInterface;
    m_userInterface = nullptr;
    return wxApp::OnExit();
}

int CTolvaneApp::InitInstance() {
    auto* dialog = new CMenuCreatorDlg(m_projectPath, nullptr);
    SetTopWindow(dialog);
    // The dialog's progress control is lent to the user interface only while the dialog runs. It
    // is cleared before Destroy, so no progress report reaches a destroyed control.
    m_userInterface->setProgressBar(static_cast<wxGauge*>(dialog->FindWindow(CMenuCreatorDlg::IDC_PROGRESS)));
    dialog->DoModal();
    m_userInterface->setProgressBar(nullptr);
    dialog->Destroy();
    return 0;
}

void CTolvaneApp::OnHelp() {
    openInBrowser("file://" + getApplicationFolder() + "/User_reference/Documentation.htm");
}

CString CTolvaneApp::getCommandLineProject(const std::vector<CString>& arguments) {
    // Index 0 is the program and is skipped, as are empty arguments and switches starting with
    // '-'. For example, {prog, "-v", "proj/a.xml"} gives the absolute form of "proj/a.xml"; with
    // no such argument the answer is empty.
    for (size_t i = 1; i < arguments.size(); ++i)
        if (!arguments[i].IsEmpty() && arguments[i][0] != '-')
            return absolutePath(arguments[i]);
    return CString();
}

CString CTolvaneApp::absolutePath(const CString& path) {
    if (path.IsEmpty() || path[0] == '/')
        return path;
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    // When the current folder cannot be read, the relative path is answered unchanged.
    if (error)
        return path;
    CString relative = path;
    // Every leading "./" is dropped, so "././a/b" becomes "a/b"; ".." pieces stay.
    while (relative.Left(2) == "./")
        relative = relative.Mid(2);
    CString folder = platform::fromDiskName(current.string());
    if (folder.Right(1) != "/")
        folder += "/";
    // A lone "." names the current folder itself, with its trailing '/'. With current folder
    // "/home/u", "./x" gives "/home/u/x".
    return relative == "." ? folder : folder + relative;
}

CString browserPathFromCommand(const CString& command) {
    CString path = command;
    if (path.IsEmpty())
        return path;
    // Unquoted, the program ends at the first blank after its last backslash, so "C:\P F\web.exe
    // -u" keeps "C:\P F\web.exe". A backslash at index 0, or none at all, leaves the text whole.
    if (path.Find('"') < 0) {
        const int slash = path.ReverseFind('\\');
        if (slash > 0) {
            const int blank = path.Find(' ', slash);
            if (blank >= 0)
                path = path.Left(blank);
        }
    } else {
        const int first = path.Find('"');
        const int last = path.ReverseFind('"');
        // With a single quote, first equals last and the text stays whole. Otherwise the part
        // between the outer quotes is kept.
        if (first != last)
            path = path.Mid(first + 1, last - first - 1);
    }
    // The program ends with its "exe"; an "exe" inside a folder name is no end.
    for (int exe = path.Find("exe"); exe >= 0; exe = path.Find("exe", exe + 1)) {
        const int next = exe + 3;
        // An "exe" ends the path only at the text's end or before a blank or quote. So
        // "C:\exec\web.exe" skips the "exe" of "exec" and is cut after the final one.
        if (next == path.GetLength() || path[next] == ' ' || path[next] == '"') {
            path = path.Left(next);
            break;
        }
    }
    return path;
}

CString getBrowserPath(CString& path) {
    // Only an empty path asks the desktop. The result is written back into the caller's variable
    // as well as answered.
    if (path.IsEmpty())
        path = browserPathFromCommand(process::browserCommand());
    return path;
}

CString browserAddress(const CString& address, const CString& browser) {
    CString target = address;
    if (!process::isAddress(target))
        target = "file://" + target;
    target.Replace("\\", "/");
    target.Replace(" ", "%20");
    CString lower = browser;
    lower.MakeLower();
    // Find > 0 ignores a match at index 0. For a browser path matching that name, the blanks are
    // put back.
    if (lower.Find("iexplore") > 0)
        target.Replace("%20", " ");
    return target;
}

bool openInBrowser(const CString& address) {
    CString browser;
    getBrowserPath(browser);
    if (browser.IsEmpty()) {
        CString message;
        message.Format(loadString(33404), platform::shownPath(address).GetString());
        ui::AfxMessageBox(message, MB_OK | MB_ICONSTOP);
        return false;
    }
    return process::startBrowser(browser, browserAddress(address, browser), address);
}

wxBitmap programIcon(int size) {
    ExtendedPictureHolder picture;
    if (!picture.loadFromFile(getApplicationFolder() + "/Data/Common/applet/IconImages/wfdtree.gif"))
        return wxBitmap();
    wxImage image = picture.getHandle()->ConvertToImage();
    // Only the width is compared. A differing width is rescaled to a size-by-size square with
    // nearest-neighbour sampling, which keeps the pixels' hard edges.
    if (image.GetWidth() != size)
        image.Rescale(size, size, wxIMAGE_QUALITY_NEAREST);
    return wxBitmap(image);
}
