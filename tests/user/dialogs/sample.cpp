/*
 * Supplies the sample dialog, its procedure and the fixture that drives them. SetUp registers the
 * dialog as a resource, makes the owner window and installs the idle handler; SampleProc then
 * records the messages it receives in static lists for the tests to read. A modeless dialog is
 * driven by openSample and the input helpers, which pump messages after each action. A modal one
 * blocks its caller, so its actions are queued with script beforehand.
 */
#include "tests/user/dialogs/sample.h"

namespace dialogtest {

// These are static because SampleProc is a plain callback with no fixture to reach. They outlive
// each test, so SetUp has to empty them.
std::vector<std::pair<WORD, WORD>> DialogTest::commands;
std::vector<std::pair<WORD, HWND>> DialogTest::scrolls;
std::vector<std::pair<WORD, int16_t>> DialogTest::hscrolls;
std::vector<UINT> DialogTest::drawStates;
std::vector<WORD> DialogTest::colourTypes;
HBRUSH DialogTest::staticBrush = 0;

namespace {

using w16::res::DialogItemTemplate;
using w16::res::DialogTemplate;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// The order of the entries matters: Tab and the arrow keys follow it, and each WS_GROUP ends the
// group before it. The one on the Colour label closes the group of radio buttons.
const DialogItemTemplate kItems[] = {
    {"STATIC", "&Name:", 0xFFFF, 4, 4, 30, 9, kChild | SS_LEFT},
    {"EDIT", "", kName, 36, 2, 60, 12, kChild | WS_BORDER | WS_TABSTOP | ES_LEFT},
    {"EDIT", "", kNumber, 100, 2, 30, 12, kChild | WS_BORDER | WS_TABSTOP | ES_RIGHT},
    {"SCROLLBAR", "", kSpin, 134, 0, 10, 16, kChild | SBS_VERT},
    {"BUTTON", "&Red", kRed, 4, 20, 40, 12, kChild | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
    {"BUTTON", "&Green", kGreen, 4, 32, 40, 12, kChild | BS_AUTORADIOBUTTON},
    {"BUTTON", "&Blue", kBlue, 4, 44, 40, 12, kChild | BS_AUTORADIOBUTTON},
    {"STATIC", "&Colour", 0xFFFF, 60, 20, 40, 9, kChild | SS_LEFT | WS_GROUP},
    {"COMBOBOX", "", kColour, 60, 30, 60, 50, kChild | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP},
    {"BUTTON", "&Save", kSave, 4, 60, 50, 12, kChild | BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP},
    {"BUTTON", "OK", IDOK, 40, 100, 40, 14, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
    {"BUTTON", "Cancel", IDCANCEL, 90, 100, 40, 14, kChild | BS_PUSHBUTTON | WS_TABSTOP},
    {"SCROLLBAR", "", kBar, 60, 60, 100, 10, kChild | SBS_HORZ | WS_TABSTOP | WS_GROUP},
    {"BUTTON", "", kSwatch, 60, 76, 60, 11, kChild | BS_OWNERDRAW},
};

// The style has no WS_VISIBLE, so a modeless dialog made from this template stays hidden until
// ShowWindow is called.
const DialogTemplate kSample{DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                             10, 10, 180, 120, "Sample", nullptr, nullptr, 8, "Helv", kItems};

const w16::res::NamedResource<DialogTemplate> kDialogs[] = {{{"Sample", 0}, &kSample}};
const w16::res::ResourceSet kSet{{}, {}, kDialogs, {}, {}, {}};

} // namespace

BOOL CALLBACK SampleProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        SetScrollRange(GetDlgItem(dialog, kBar), SB_CTL, 0, 255, FALSE);
        // The names are added out of order and in mixed case, while the list has CBS_SORT, so an
        // index in the list does not follow the order here.
        for (const char* colour : {"Red", "green", "Blue", "Amber"})
            SendDlgItemMessage(dialog, kColour, CB_ADDSTRING, 0, static_cast<LPARAM>(PtrToFar(colour)));
        return TRUE;
    case WM_COMMAND:
        // In this message wParam is the control's identifier and the high word of lParam its
        // notification code.
        DialogTest::commands.emplace_back(wParam, HIWORD(lParam));
        // Only a click ends the dialog; other notifications are just recorded. The identifier
        // becomes the result of a modal call.
        if ((wParam == IDOK || wParam == IDCANCEL) && HIWORD(lParam) == BN_CLICKED) EndDialog(dialog, static_cast<int16_t>(wParam));
        return TRUE;
    case WM_VSCROLL: DialogTest::scrolls.emplace_back(wParam, static_cast<HWND>(HIWORD(lParam))); return TRUE;
    // The position is kept as a signed number, whereas the vertical case above keeps the handle of
    // the scroll bar.
    case WM_HSCROLL: DialogTest::hscrolls.emplace_back(wParam, static_cast<int16_t>(LOWORD(lParam))); return TRUE;
    case WM_DRAWITEM: {
        const auto* item = FarToPtr<const DRAWITEMSTRUCT>(static_cast<DWORD>(lParam));
        DialogTest::drawStates.push_back(item->itemState);
        // The brush is made anew for each drawing, so it has to be deleted here or each repaint
        // would leak one.
        HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(item->hDC, &item->rcItem, brush);
        DeleteObject(brush);
        return TRUE;
    }
    case WM_CTLCOLOR:
        DialogTest::colourTypes.push_back(HIWORD(lParam));
        // The returned value is the brush handle itself, which paints the control's background.
        // FALSE leaves the default colours, as happens while staticBrush is 0.
        if (HIWORD(lParam) == CTLCOLOR_STATIC && DialogTest::staticBrush) return static_cast<BOOL>(DialogTest::staticBrush);
        return FALSE;
    }
    return FALSE;
}

void DialogTest::SetUp() {
    // The base class goes first, since making the owner window and setting the idle handler depend
    // on it.
    UserTest::SetUp();
    w16::res::RegisterResources(kInstance, kSet);
    commands.clear();
    scrolls.clear();
    hscrolls.clear();
    drawStates.clear();
    colourTypes.clear();
    staticBrush = 0;
    owner = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 600, 420, 0, 0, "Owner");
    backend.setIdleHandler([this] {
        // With nothing queued the modal loop would wait for ever, so the test fails and the active
        // window is ended with -2. The owner itself is never ended this way.
        if (steps_.empty()) {
            ADD_FAILURE() << "the modal loop waits with no steps left";
            if (HWND active = GetActiveWindow(); active && active != owner) EndDialog(active, -2);
            return;
        }
        // The step leaves the queue before it runs, so a step that opens another modal loop or
        // calls script does not disturb itself or run twice.
        auto step = std::move(steps_.front());
        steps_.pop_front();
        step();
    });
}

void DialogTest::TearDown() {
    w16::res::ResetResources();
    UserTest::TearDown();
}

// CreateDialog returns at once, unlike DialogBox. The handle is kept in dialog because pump and
// text work on it, so this must come before the input helpers.
HWND DialogTest::openSample() {
    dialog = CreateDialog(kInstance, "Sample", owner, SampleProc);
    EXPECT_NE(dialog, 0);
    ShowWindow(dialog, SW_SHOWNORMAL);
    pump();
    return dialog;
}

void DialogTest::pump() {
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        // IsDialogMessage gets each message first, which makes Tab, arrows and mnemonics work. One
        // that it has handled must not be dispatched again.
        if (!IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
}

void DialogTest::key(WORD vk, WORD modifiers, const std::string& typed) {
    backend.pressKey(vk, modifiers, typed);
    pump();
}

void DialogTest::type(const std::string& typed) {
    backend.typeText(typed);
    pump();
}

void DialogTest::clickAt(POINT screen) {
    backend.click(screen.x, screen.y);
    pump();
}

POINT centreOf(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    // The sum is computed as int, so two large 16-bit coordinates do not overflow; the casts are
    // needed because braces refuse a narrowing conversion.
    return {static_cast<int16_t>((r.left + r.right) / 2), static_cast<int16_t>((r.top + r.bottom) / 2)};
}

std::string DialogTest::text(int id) const {
    char buffer[256];
    // Text beyond 255 characters is cut off, since the buffer also holds the terminating null.
    GetDlgItemText(dialog, static_cast<int16_t>(id), buffer, sizeof buffer);
    return buffer;
}

// Replaces the queue rather than adding to it, so steps left over from an earlier box are dropped.
void DialogTest::script(std::vector<std::function<void()>> steps) { steps_.assign(steps.begin(), steps.end()); }

} // namespace dialogtest
