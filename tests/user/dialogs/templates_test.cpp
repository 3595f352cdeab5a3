// Every dialog template of the program's resources, made and painted headless.
#include "resources/program_resources.h"
#include "tests/user/dialogs/sample.h"

#include <cstdio>

namespace dialogtest {
namespace {

// TRUE for WM_INITDIALOG lets the dialog manager set the default focus; FALSE for the rest leaves
// each message to the default dialog handling.
BOOL CALLBACK PlainProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

class ProgramDialogs : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        w16::res::RegisterResources(kProgram, ProgramResources());
    }
    // Differs from kInstance (0x0400), so the program's templates are looked up under a handle of
    // their own.
    static constexpr HINSTANCE kProgram = 0x0500;
};

// The size a control's text needs on one line in the control's font.
SIZE textSize(HWND control, const char* text) {
    HDC dc = GetDC(control);
    // A DC from GetDC starts with the system font, so without this the measured size could differ
    // from what the control draws.
    SelectObject(dc, static_cast<HFONT>(SendMessage(control, WM_GETFONT, 0, 0)));
    RECT r{0, 0, 0, 0};
    // DT_CALCRECT draws nothing and sets the rectangle to the text's extent; from an origin of 0,0
    // its right and bottom are the width and height. An & marks a mnemonic and takes no room, so
    // "&Save" measures as "Save".
    DrawText(dc, text, -1, &r, DT_CALCRECT | DT_SINGLELINE);
    ReleaseDC(control, dc);
    return {r.right, r.bottom};
}

TEST_F(ProgramDialogs, EveryTemplateShowsWithItsControlsInsideAndTextsWhole) {
    const auto& dialogs = ProgramResources().dialogs;
    ASSERT_FALSE(dialogs.empty());
    for (const auto& named : dialogs) {
        std::string name = named.name.text ? named.name.text : "#" + std::to_string(named.name.id);
        HWND d = CreateDialog(kProgram, named.name.text, owner, PlainProc);
        ASSERT_NE(d, 0) << name;
        dialog = d;
        ShowWindow(d, SW_SHOWNORMAL);
        pump();
        RECT client;
        GetClientRect(d, &client);
        size_t index = 0;
        // Children come in the order they were created, which is the template's order, so index
        // pairs each window with its item. The assertion ends the test before an extra child could
        // read past the items.
        for (HWND c = GetWindow(d, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT), ++index) {
            ASSERT_LT(index, named.data->items.size()) << name;
            const auto& item = named.data->items[index];
            RECT r;
            GetWindowRect(c, &r);
            POINT a{r.left, r.top}, b{r.right, r.bottom};
            ScreenToClient(d, &a);
            ScreenToClient(d, &b);
            EXPECT_TRUE(a.x >= 0 && a.y >= 0 && b.x <= client.right && b.y <= client.bottom)
                << name << " control " << item.id << " lies outside the dialog";
            char cls[32];
            GetClassName(c, cls, sizeof cls);
            // The same number means different things to the two classes, so the class name has to
            // be compared as well: 0 is SS_LEFT for a static but BS_PUSHBUTTON for a button.
            DWORD kind = item.style & 0x0F;
            bool label = std::string(cls) == "STATIC" && (kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT);
            bool button = std::string(cls) == "BUTTON" && kind != BS_GROUPBOX && kind != BS_OWNERDRAW;
            if ((label || button) && item.text && *item.text) {
                int room = b.x - a.x;
                // A check box 80 wide leaves 64 for its text.
                if (button && kind != BS_PUSHBUTTON && kind != BS_DEFPUSHBUTTON) room -= 16;  // the box and its gap
                SIZE need = textSize(c, item.text);
                EXPECT_LE(need.cx, room) << name << ": \"" << item.text << "\" is cut";
                EXPECT_LE(need.cy, b.y - a.y) << name << ": \"" << item.text << "\" is cut below";
            }
        }
        std::string path = pngPath("dialog_" + name + ".png");
        ASSERT_TRUE(static_cast<bool>(backend.saveWindow(d, path))) << path;
        std::printf("%s: %s\n", name.c_str(), path.c_str());
        DestroyWindow(d);
        pump();
    }
}

} // namespace
} // namespace dialogtest

namespace dialogtest {
namespace {

// Global because a dialog procedure has no fixture to reach; it outlives the test, which therefore
// clears it first.
std::vector<WORD> abortCommands;

// Records the command and does not close the box, so a second key still finds the dialog open.
BOOL CALLBACK AbortProc(HWND, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND) abortCommands.push_back(static_cast<WORD>(wParam));
    return message == WM_INITDIALOG || message == WM_COMMAND;
}

// The printing progress box: modeless, shown by its own style, answering keys through
// IsDialogMessage in the program's loop.
TEST_F(ProgramDialogs, TheModelessProgressBoxShowsItselfAndTakesKeys) {
    abortCommands.clear();
    dialog = CreateDialog(kProgram, "PRINTABORT", owner, AbortProc);
    ASSERT_NE(dialog, 0);
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_TRUE(IsWindowEnabled(owner));  // modeless: the owner stays usable
    pump();
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDCANCEL);
    // Enter presses the default button and Esc sends IDCANCEL by itself, so both keys arrive as
    // the same command.
    key(VK_RETURN);
    key(VK_ESCAPE);
    EXPECT_EQ(abortCommands, (std::vector<WORD>{IDCANCEL, IDCANCEL}));
    MSG msg{owner, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    EXPECT_FALSE(IsDialogMessage(dialog, &msg));  // not the dialog's message
    DestroyWindow(dialog);
}

} // namespace
} // namespace dialogtest
