// MessageBox: the text sized to fit, the icon of its type with its beep, the buttons
// of its type with their default, answers by click and by key; and the question that
// OpenFile asks with OF_PROMPT.
#include "platform/user/messagebox/messagebox.h"

#include "gdi.h"
#include "kernel.h"
#include "platform/user/dialogs/dialogs.h"
#include "platform/user/dialogs/keyboard.h"
#include "platform/user/messagebox/layout.h"
#include "platform/user/session.h"
#include "user.h"

#include <algorithm>
#include <string>
#include <vector>

namespace w16::msgbox {
namespace {

// Builds a modal dialog at run time from a text and a word of type bits, and returns the id of the
// button that answered it. MessageBox gathers a Request on its own stack and passes its far
// pointer to the dialog procedure; initialise measures the text, creates the controls and stores
// the pointer in DWL_USER, where command and paint find it again. The Request must therefore
// outlive the dialog, so it stays in MessageBox's frame until runModal returns.
struct Answer {
    const char* label;
    int16_t id;
};

// The answers stay in button order, so one index serves the answers, the layout's button
// rectangles and the default button. The icon rectangle is empty until initialise copies it from
// the layout for paint.
struct Request {
    std::string text;
    std::string caption;
    UINT type = 0;
    std::vector<Answer> answers;
    RECT icon{};
};

// The type word packs one choice into each hex digit: 0x0124 is MB_YESNO (4) with MB_ICONQUESTION
// (0x20) and MB_DEFBUTTON2 (0x100).
constexpr UINT kButtonsMask = 0x000F;
constexpr UINT kIconMask = 0x00F0;
constexpr UINT kDefaultMask = 0x0F00;

// An unknown button value falls back to a lone OK, so the list is never empty; initialise relies
// on that when it computes size() - 1.
std::vector<Answer> answersOf(UINT type) {
    switch (type & kButtonsMask) {
    case MB_OKCANCEL: return {{"OK", IDOK}, {"Cancel", IDCANCEL}};
    case MB_ABORTRETRYIGNORE: return {{"&Abort", IDABORT}, {"&Retry", IDRETRY}, {"&Ignore", IDIGNORE}};
    case MB_YESNOCANCEL: return {{"&Yes", IDYES}, {"&No", IDNO}, {"Cancel", IDCANCEL}};
    case MB_YESNO: return {{"&Yes", IDYES}, {"&No", IDNO}};
    case MB_RETRYCANCEL: return {{"&Retry", IDRETRY}, {"Cancel", IDCANCEL}};
    default: return {{"OK", IDOK}};
    }
}

// The answer when the session ends while the box is open or about to be: the one that asks
// for nothing to be done.
int16_t dismissalOf(UINT type) {
    const std::vector<Answer> answers = answersOf(type);
    // The order matters where several are offered: Yes/No/Cancel gives IDNO, Retry/Cancel gives
    // IDCANCEL and Abort/Retry/Ignore gives IDABORT. Only a lone OK gets past the loop.
    for (int16_t quiet : {IDNO, IDCANCEL, IDABORT})
        if (std::any_of(answers.begin(), answers.end(), [quiet](const Answer& a) { return a.id == quiet; }))
            return quiet;
    return IDOK;
}

// The frame of every message box; its size and controls come at WM_INITDIALOG.
const res::DialogTemplate kFrame{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 0, 0, nullptr, nullptr,
                                 nullptr, 0, nullptr, {}};

// Brace initialisation refuses to narrow an int to a 16-bit coordinate, hence the cast. It does
// not clamp, so callers keep their values within range.
int16_t s16(int v) { return static_cast<int16_t>(v); }

// Measures in whatever font is selected into the DC, without drawing. DT_NOPREFIX is left out so
// that "&Yes" counts as the three letters the button shows.
int textWidth(HDC dc, const char* text) {
    RECT r{0, 0, 0, 0};
    DrawText(dc, text, -1, &r, DT_SINGLELINE | DT_CALCRECT);
    return r.right - r.left;
}

// Expects `icon` already masked with kIconMask, since it compares for equality. An unknown value
// gives a white disc without a glyph.
void drawIcon(HDC dc, const RECT& r, UINT icon) {
    COLORREF fill = icon == MB_ICONHAND ? RGB(255, 0, 0) : icon == MB_ICONEXCLAMATION ? RGB(255, 255, 0) : RGB(255, 255, 255);
    const char* glyph = icon == MB_ICONQUESTION ? "?" : icon == MB_ICONEXCLAMATION ? "!" : icon == MB_ICONASTERISK ? "i" : "";
    HBRUSH brush = CreateSolidBrush(fill);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    Ellipse(dc, r.left, r.top, r.right, r.bottom);
    // The old pen and brush go back first: a GDI object must not be deleted while it is selected
    // into a DC.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
    // The hand has no glyph, so it is finished before a font is made. In a 32-pixel square the bar
    // is 20 pixels wide and 6 high.
    if (icon == MB_ICONHAND) {
        // A stop sign: a white bar across the red disc.
        RECT bar = {s16(r.left + 6), s16(r.top + 13), s16(r.right - 6), s16(r.bottom - 13)};
        HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        FillRect(dc, &bar, white);
        return;
    }
    // A negative height asks for 22 pixels of character height, not of the whole cell.
    HFONT font = CreateFont(-22, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                            DEFAULT_QUALITY, VARIABLE_PITCH | FF_ROMAN, "Times New Roman");
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, icon == MB_ICONASTERISK ? RGB(0, 0, 255) : RGB(0, 0, 0));
    RECT box = r;
    DrawText(dc, glyph, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, oldFont);
    DeleteObject(font);
}

// Takes `r` in the dialog's client coordinates. For a child window the HMENU argument carries the
// control id, which returns in WM_COMMAND and becomes the answer.
HWND makeControl(HWND dialog, const char* cls, const char* text, DWORD style, const RECT& r, int16_t id) {
    auto instance = static_cast<HINSTANCE>(GetWindowWord(dialog, GWW_HINSTANCE));
    HWND control = CreateWindowEx(WS_EX_NOPARENTNOTIFY, cls, text, style | WS_CHILD | WS_VISIBLE, r.left, r.top,
                                  s16(r.right - r.left), s16(r.bottom - r.top), dialog, static_cast<HMENU>(id), instance,
                                  nullptr);
    return control;
}

// Centred on the window it belongs to (the screen when none), and wholly on the screen.
POINT centredOnOwner(HWND owner, SIZE size) {
    const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT around{0, 0, screen.cx, screen.cy};
    if (owner) GetWindowRect(owner, &around);
    // An owner spanning 100 to 500 and a box 200 wide give (100 + 500 - 200) / 2 = 200. An owner
    // near an edge can push this off the screen, which keepOnScreen corrects.
    const POINT wanted{s16((around.left + around.right - size.cx) / 2), s16((around.top + around.bottom - size.cy) / 2)};
    return dialogs::keepOnScreen(wanted, size, screen);
}

BOOL initialise(HWND dialog, Request& request) {
    HDC dc = GetDC(dialog);
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    // Long text wraps at five eighths of the screen, 400 pixels on a 640-pixel one. DT_CALCRECT
    // writes the measured size back into `wrapped`.
    RECT wrapped{0, 0, s16(GetSystemMetrics(SM_CXSCREEN) * 5 / 8), 0};
    DrawText(dc, request.text.c_str(), -1, &wrapped, DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX | DT_CALCRECT);
    int widest = 0;
    for (const Answer& a : request.answers) widest = std::max(widest, textWidth(dc, a.label));
    int caption = textWidth(dc, request.caption.c_str());
    SelectObject(dc, oldFont);
    ReleaseDC(dialog, dc);

    dialogs::BaseUnits units = dialogs::unitsOf(dialog);
    Layout l = layoutMessageBox({s16(wrapped.right), s16(wrapped.bottom)}, (request.type & kIconMask) != 0,
                                static_cast<int>(request.answers.size()), {s16(units.cx), s16(tm.tmHeight)}, widest,
                                caption);
    request.icon = l.icon;
    // SS_NOPREFIX matches the DT_NOPREFIX used in measuring, so an ampersand in the text shows as
    // itself. The id -1 belongs to no answer.
    makeControl(dialog, "STATIC", request.text.c_str(), SS_LEFT | SS_NOPREFIX, l.text, -1);
    // The default digit counts from zero: 0x0100 picks the second button. Asking for the third of
    // two gives min(2, 1) = 1, the last one.
    size_t defaultIndex = std::min<size_t>((request.type & kDefaultMask) >> 8, request.answers.size() - 1);
    HWND focus = 0;
    for (size_t i = 0; i < request.answers.size(); ++i) {
        // Only the first button starts a group, so the arrow keys move among all of them.
        DWORD style = WS_TABSTOP | (i == 0 ? WS_GROUP : 0) | (i == defaultIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        HWND button = makeControl(dialog, "BUTTON", request.answers[i].label, style, l.buttons[i], request.answers[i].id);
        if (i == defaultIndex) focus = button;
    }
    // The layout gives a client size; the adjustment adds caption and frame around it and may move
    // left and top below zero, so the size is taken from differences.
    RECT frame = {0, 0, l.client.cx, l.client.cy};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLong(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLong(dialog, GWL_EXSTYLE)));
    const SIZE size{s16(frame.right - frame.left), s16(frame.bottom - frame.top)};
    const POINT at = centredOnOwner(GetWindow(dialog, GW_OWNER), size);
    SetWindowPos(dialog, 0, at.x, at.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    // From here on command and paint can reach the request; both check for null first.
    SetWindowLong(dialog, DWL_USER, static_cast<LONG>(PtrToFar(&request)));
    if (focus) dialogs::focusControl(dialog, focus);
    // FALSE tells the dialog manager that the focus has already been set.
    return FALSE;
}

const Request* requestOf(HWND dialog) { return FarToPtr<const Request>(static_cast<DWORD>(GetWindowLong(dialog, DWL_USER))); }

bool answers(const Request& r, int16_t id) {
    return std::any_of(r.answers.begin(), r.answers.end(), [id](const Answer& a) { return a.id == id; });
}

// Esc and the close box mean Cancel; a box with only OK takes them as OK, and one
// without Cancel ignores them.
BOOL command(HWND dialog, WPARAM id) {
    const Request* r = requestOf(dialog);
    if (!r) return FALSE;
    int16_t answer = static_cast<int16_t>(id);
    if (answer == IDCANCEL && !answers(*r, IDCANCEL)) {
        if ((r->type & kButtonsMask) != MB_OK) return TRUE;
        answer = IDOK;
    }
    // An id that is not among the answers is swallowed and the box stays open.
    if (answers(*r, answer)) EndDialog(dialog, answer);
    return TRUE;
}

BOOL paint(HWND dialog) {
    const Request* r = requestOf(dialog);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    // BeginPaint and EndPaint run even without an icon, because they validate the window;
    // otherwise WM_PAINT would keep coming.
    if (r && (r->type & kIconMask)) drawIcon(dc, r->icon, r->type & kIconMask);
    EndPaint(dialog, &ps);
    return TRUE;
}

BOOL CALLBACK MessageBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: return initialise(dialog, *FarToPtr<Request>(static_cast<DWORD>(lParam)));
    case WM_COMMAND: return command(dialog, wParam);
    case WM_PAINT: return paint(dialog);
    }
    return FALSE;
}

} // namespace

void installOpenFilePrompt() {
    // `fileName` must not be null, as it is appended to a std::string. With only OK offered the
    // answer cannot be IDRETRY, so the prompt returns false.
    SetOpenFilePrompt([](const char* fileName, bool canCancel) {
        std::string text = std::string("Cannot find the file ") + fileName + ".\nInsert the disk that holds it.";
        int16_t answer = MessageBox(0, text.c_str(), "File", (canCancel ? MB_RETRYCANCEL : MB_OK) | MB_ICONEXCLAMATION);
        return answer == IDRETRY;
    });
}

} // namespace w16::msgbox

int16_t MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    using namespace w16;
    // No box is opened once the session is ending; the caller gets the quiet answer at once.
    if (user::sessionEnding()) return msgbox::dismissalOf(type);
    msgbox::Request request{text ? text : "", caption ? caption : "Error", type, msgbox::answersOf(type)};
    if (UINT icon = type & msgbox::kIconMask) MessageBeep(icon);
    HWND dialog = dialogs::createFromTemplate(msgbox::kFrame, 0, owner, msgbox::MessageBoxProc,
                                              static_cast<LPARAM>(PtrToFar(&request)), false);
    if (!dialog) return 0;
    // The shared frame template has no title, so it is set here, before the box is shown.
    SetWindowText(dialog, request.caption.c_str());
    ShowWindow(dialog, SW_SHOWNORMAL);
    return dialogs::runModal(dialog, owner, msgbox::dismissalOf(type));
}
