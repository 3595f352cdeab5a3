/*
 * Runs a modal dialog that edits a printer's paper, resolution and orientation, and for a PDF
 * printer its output folder too. RunDriverSetup keeps a Session on its stack and passes its far
 * pointer to the dialog; initDialog stores that in DWL_USER, where DriverSetupProc finds it on
 * later messages. The caller's settings are written in one place, at the end of confirm, once
 * FolderProblem has accepted the folder, so cancelling or a refused folder leaves them as they
 * were. The combo boxes carry no values of their own: an item's position is the enum value or
 * table index.
 */
#include "platform/user/printing/driver_setup.h"

#include "platform/gdi/printer/pdf_file.h"
#include "platform/user/printing/driver_setup_ids.h"
#include "user.h"

#include <filesystem>
#include <iterator>
#include <unistd.h>

namespace w16::printui {
namespace {

using printer::DriverKind;
using printer::DriverSettings;
using printer::Orientation;
using printer::Paper;

constexpr char kTemplate[] = "DriverSetup";
constexpr char kCaption[] = "Printer Setup";

// In the order of Paper.
const char* const kPaperLabels[] = {"Letter 8 \xBD x 11 in", "A4 210 x 297 mm", "Legal 8 \xBD x 14 in"};
const char* const kResolutionLabels[] = {"150 dots per inch", "300 dots per inch", "600 dots per inch"};
// Only the count is checked; the order must be kept by hand, since a chosen position is used as
// the index into kResolutions.
static_assert(std::size(kResolutionLabels) == std::size(printer::kResolutions));

struct Session {
    const char* device;
    DriverKind kind;
    DriverSettings& settings;
};

// Positions are read back as values, so the combo boxes must not sort their items.
void addItems(HWND dialog, int16_t id, const char* const* labels, size_t count, size_t selected) {
    for (size_t i = 0; i < count; ++i)
        SendDlgItemMessage(dialog, id, CB_ADDSTRING, 0, static_cast<LPARAM>(PtrToFar(labels[i])));
    SendDlgItemMessage(dialog, id, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

size_t resolutionIndex(int dpi) {
    for (size_t i = 0; i < std::size(printer::kResolutions); ++i)
        if (printer::kResolutions[i] == dpi) return i;
    return 0;
}

// A CUPS queue keeps its documents itself: the folder and the room it takes go.
void dropFolder(HWND dialog) {
    HWND label = GetDlgItem(dialog, IDC_SETUP_FOLDER_LABEL);
    RECT labelRect, client, frame;
    GetWindowRect(label, &labelRect);
    POINT top{labelRect.left, labelRect.top};
    ScreenToClient(dialog, &top);
    GetClientRect(dialog, &client);
    GetWindowRect(dialog, &frame);
    ShowWindow(label, SW_HIDE);
    ShowWindow(GetDlgItem(dialog, IDC_SETUP_FOLDER), SW_HIDE);
    // The label's top edge becomes the bottom of the client area, so whatever lies lower is cut
    // off. With a frame 300 high, a client area 270 high and the label at 200, 270 - 200 = 70 goes
    // and 230 remains.
    const int height = frame.bottom - frame.top - (client.bottom - top.y);
    SetWindowPos(dialog, 0, 0, 0, static_cast<int16_t>(frame.right - frame.left), static_cast<int16_t>(height),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL initDialog(HWND dialog, Session& session) {
    SetWindowLong(dialog, DWL_USER, static_cast<LONG>(PtrToFar(&session)));
    SetWindowText(dialog, (std::string(session.device) + " Setup").c_str());
    const printer::PageSetup& page = session.settings.page;
    addItems(dialog, IDC_SETUP_PAPER, kPaperLabels, std::size(kPaperLabels), static_cast<size_t>(page.paper));
    addItems(dialog, IDC_SETUP_RESOLUTION, kResolutionLabels, std::size(kResolutionLabels),
             resolutionIndex(page.dpi));
    CheckRadioButton(dialog, IDC_SETUP_PORTRAIT, IDC_SETUP_LANDSCAPE,
                     page.orientation == Orientation::Portrait ? IDC_SETUP_PORTRAIT : IDC_SETUP_LANDSCAPE);
    if (session.kind == DriverKind::Pdf) {
        // One byte is kept for the terminator, so the text fits the buffer confirm reads it into.
        SendDlgItemMessage(dialog, IDC_SETUP_FOLDER, EM_LIMITTEXT, printer::kFolderBytes - 1, 0);
        SetDlgItemText(dialog, IDC_SETUP_FOLDER, session.settings.folder.c_str());
    } else {
        dropFolder(dialog);
    }
    return TRUE;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // Spaces inside the name stay. For two spaces, OUT and one space, `first` is 2 and the last
    // non-space is at 4, giving length 3.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// False, with the dialog left open on the folder, when the folder is refused.
bool confirm(HWND dialog, Session& session) {
    DriverSettings chosen = session.settings;
    const auto paper = SendDlgItemMessage(dialog, IDC_SETUP_PAPER, CB_GETCURSEL, 0, 0);
    if (paper >= 0 && static_cast<size_t>(paper) < std::size(kPaperLabels)) chosen.page.paper = static_cast<Paper>(paper);
    const auto resolution = SendDlgItemMessage(dialog, IDC_SETUP_RESOLUTION, CB_GETCURSEL, 0, 0);
    if (resolution >= 0 && static_cast<size_t>(resolution) < std::size(printer::kResolutions))
        chosen.page.dpi = printer::kResolutions[resolution];
    chosen.page.orientation =
        IsDlgButtonChecked(dialog, IDC_SETUP_LANDSCAPE) ? Orientation::Landscape : Orientation::Portrait;
    if (session.kind == DriverKind::Pdf) {
        char typed[printer::kFolderBytes] = {};
        GetDlgItemText(dialog, IDC_SETUP_FOLDER, typed, sizeof typed);
        chosen.folder = trimmed(typed);
        if (auto problem = FolderProblem(chosen.folder)) {
            MessageBox(dialog, problem->c_str(), kCaption, MB_OK | MB_ICONEXCLAMATION);
            HWND folder = GetDlgItem(dialog, IDC_SETUP_FOLDER);
            SetFocus(folder);
            // In the 16-bit EM_SETSEL the range is in lParam, start low and end high; this selects
            // the whole text for retyping.
            SendMessage(folder, EM_SETSEL, 0, MAKELPARAM(0, 0x7FFF));
            return false;
        }
    }
    session.settings = chosen;
    return true;
}

BOOL CALLBACK DriverSetupProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* session = FarToPtr<Session>(static_cast<DWORD>(GetWindowLong(dialog, DWL_USER)));
    switch (message) {
    case WM_INITDIALOG: return initDialog(dialog, *FarToPtr<Session>(static_cast<DWORD>(lParam)));
    case WM_COMMAND:
        // Messages can come before WM_INITDIALOG has stored the session, hence the null check.
        if (wParam == IDOK && session) {
            if (confirm(dialog, *session)) EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (wParam == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

} // namespace

bool RunDriverSetup(HWND owner, const char* device, DriverKind kind, DriverSettings& settings) {
    Session session{device, kind, settings};
    // A dialog that could not be created returns something other than IDOK and so counts as
    // cancelled.
    return DialogBoxParam(0, kTemplate, owner, DriverSetupProc, static_cast<LPARAM>(PtrToFar(&session))) == IDOK;
}

std::optional<std::string> FolderProblem(const std::string& typed) {
    if (typed.empty()) return std::nullopt;
    if (typed.size() >= printer::kFolderBytes) return "The folder name is too long.";
    const std::string folder = printer::OutputFolder(typed);
    std::error_code error;
    // The error_code overload does not throw for a file system error, so a path that cannot be
    // examined is reported as missing too.
    if (!std::filesystem::is_directory(folder, error))
        return "The folder \"" + typed +
               "\" does not exist.\nType an existing folder, or leave the box empty to use the Documents folder.";
    // Creating a file in a directory takes both write and search permission.
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return "Documents cannot be written in the folder \"" + typed + "\".\nChoose a folder of your own.";
    return std::nullopt;
}

} // namespace w16::printui
