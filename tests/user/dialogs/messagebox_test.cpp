/*
 * Runs message boxes on a headless desktop and checks their answers, beeps, size and place.
 * MessageBox does not return until the box is answered, so a test first queues steps; the idle
 * handler set by the fixture runs one of them each time the modal loop waits. A step therefore
 * sees the open box as the active window and must lead to its closing. The layout test needs no
 * window and checks computed rectangles alone. The last tests use the same queue for the prompt of
 * OpenFile, and an empty queue for a dialog that must never wait.
 */
#include "platform/user/messagebox/layout.h"
#include "kernel.h"
#include "tests/user/dialogs/sample.h"

#include <cstdio>

namespace dialogtest {
namespace {

using Step = std::function<void(w16::TestDesktop&)>;

// Nothing is pressed here. The returned step holds copies of the key, modifiers and text, so it
// can run long after this call is over.
Step press(WORD vk, WORD modifiers = 0, std::string typed = {}) {
    return [=](w16::TestDesktop& b) { b.pressKey(vk, modifiers, typed); };
}

Step clickOn(const char* label) {
    // The button is looked up when the step runs, because the box does not exist yet when the step
    // is built. Only the pointer to the label is kept, so the string must outlive the step, as a
    // literal does.
    return [label](w16::TestDesktop& b) {
        HWND button = b.findWindow("BUTTON", label);
        // A failed ASSERT leaves only this step, without a click. The box then stays open until a
        // later step or the idle handler ends it.
        ASSERT_NE(button, 0) << label;
        RECT r;
        GetWindowRect(button, &r);
        b.click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    };
}

class MessageBoxTest : public DialogTest {
  public:
    // Binds each step to the fixture's backend and queues them all before the box opens; once
    // MessageBox has started, only the queue can act on it. The result is the identifier of the
    // button that answered.
    int16_t ask(UINT type, std::vector<Step> steps, const char* text = "Save the changes?") {
        std::vector<std::function<void()>> run;
        for (Step& s : steps) run.push_back([this, s] { s(backend); });
        script(run);
        return MessageBox(owner, text, "Question", type);
    }
};

TEST_F(MessageBoxTest, AnswersByKeyAndByClick) {
    struct Case {
        const char* name;
        UINT type;
        std::vector<Step> steps;
        int16_t answer;
    };
    // Where a key or the close box must be ignored, a second step gives the real answer: if Esc
    // closed the MB_YESNO box, the result would not be the IDYES that the following Y produces. In
    // the Tab case the focus moves from OK to Cancel, so Space gives IDCANCEL.
    const Case cases[] = {
        {"Enter takes the first button", MB_YESNO, {press(VK_RETURN)}, IDYES},
        {"Enter takes the second when it is the default", MB_YESNO | MB_DEFBUTTON2, {press(VK_RETURN)}, IDNO},
        {"a plain letter is a mnemonic", MB_YESNO, {press('N', 0, "n")}, IDNO},
        {"Alt and the letter too", MB_YESNOCANCEL, {press('Y', w16::ModAlt, "y")}, IDYES},
        {"Esc is Cancel", MB_OKCANCEL, {press(VK_ESCAPE)}, IDCANCEL},
        {"Esc on a lone OK is OK", MB_OK, {press(VK_ESCAPE)}, IDOK},
        {"Esc without Cancel is ignored", MB_YESNO, {press(VK_ESCAPE), press('Y', 0, "y")}, IDYES},
        {"the close box without Cancel is ignored", MB_YESNO,
         {[](w16::TestDesktop&) { PostMessage(GetActiveWindow(), WM_CLOSE, 0, 0); }, clickOn("&No")}, IDNO},
        {"a click on Cancel", MB_YESNOCANCEL, {clickOn("Cancel")}, IDCANCEL},
        {"a click on Retry", MB_RETRYCANCEL, {clickOn("&Retry")}, IDRETRY},
        {"Tab then Space presses the next button", MB_OKCANCEL, {press(VK_TAB), press(VK_SPACE, 0, " ")}, IDCANCEL},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ask(c.type, c.steps), c.answer) << c.name;
        // A modal box disables its owner while it is open, so each way of closing it must enable
        // the owner again and make it active.
        EXPECT_TRUE(IsWindowEnabled(owner)) << c.name;
        EXPECT_EQ(GetActiveWindow(), owner) << c.name;
    }
}

TEST_F(MessageBoxTest, BeepsWithItsIcon) {
    const UINT icons[] = {MB_ICONHAND, MB_ICONQUESTION, MB_ICONEXCLAMATION, MB_ICONASTERISK};
    for (UINT icon : icons) {
        // The beeps add up over the loop, so each round compares with the count taken just before
        // its own box.
        size_t before = backend.beeps().size();
        std::string path = pngPath("messagebox_icon_" + std::to_string(icon) + ".png");
        // Capturing path by reference works because ask returns only after the step has run, while
        // path is still in scope.
        ask(MB_OK | icon, {[&](w16::TestDesktop& b) {
                ASSERT_TRUE(static_cast<bool>(b.saveWindow(GetActiveWindow(), path)));
                std::printf("message box: %s\n", path.c_str());
                b.pressKey(VK_RETURN);
            }});
        // This must be an ASSERT: with no beep recorded, back() on the next line could read an
        // empty list.
        ASSERT_EQ(backend.beeps().size(), before + 1);
        EXPECT_EQ(backend.beeps().back(), icon);
    }
    size_t before = backend.beeps().size();
    ask(MB_OK, {press(VK_RETURN)});
    EXPECT_EQ(backend.beeps().size(), before);
}

TEST_F(MessageBoxTest, IsSizedToItsTextAndShowsWhole) {
    std::string longText =
        "Super User Birthday has changed.\nDo you want to save current changes ?\n\n>> New Birthday is 1990. 05. 17";
    RECT shortBox{}, longBox{};
    // Builds a step that fills the caller's RECT while the box is open. The rectangles are
    // compared only after both boxes have closed, so they must outlive the steps.
    auto measure = [this](RECT& box, const char* file) {
        return [this, &box, file](w16::TestDesktop&) {
            HWND top = GetActiveWindow();
            GetWindowRect(top, &box);
            // Every control lies inside the client area.
            RECT client;
            GetClientRect(top, &client);
            for (HWND c = GetWindow(top, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
                RECT r;
                GetWindowRect(c, &r);
                // Window rectangles are in screen coordinates, so both corners are converted
                // before they are compared with the client area, whose origin is 0, 0.
                POINT a{r.left, r.top}, b{r.right, r.bottom};
                ScreenToClient(top, &a);
                ScreenToClient(top, &b);
                EXPECT_GE(a.x, 0);
                EXPECT_GE(a.y, 0);
                EXPECT_LE(b.x, client.right);
                EXPECT_LE(b.y, client.bottom);
            }
            std::string path = pngPath(file);
            ASSERT_TRUE(static_cast<bool>(backend.saveWindow(top, path)));
            std::printf("message box: %s\n", path.c_str());
            backend.pressKey(VK_RETURN);
        };
    };
    ask(MB_OK, {measure(shortBox, "messagebox_short.png")}, "Done.");
    ask(MB_YESNO | MB_ICONQUESTION, {measure(longBox, "messagebox_question.png")}, longText.c_str());
    EXPECT_GT(longBox.right - longBox.left, shortBox.right - shortBox.left);
    EXPECT_GT(longBox.bottom - longBox.top, shortBox.bottom - shortBox.top);
}

// A message box stands over the middle of its owner, and on the screen however its owner
// lies; without an owner it stands in the middle of the screen.
TEST_F(MessageBoxTest, StandsCentredOnItsOwnerAndOnTheScreen) {
    struct Case {
        const char* what;
        RECT ownerRect;  // empty: no owner
        // False skips the centring check: an owner spanning 900 to 1500 has its middle at x =
        // 1200, and staying on the screen comes before standing there.
        bool centred;
    } cases[] = {
        {"an owner at the top left", {0, 0, 768, 576}, true},
        {"an owner in the middle", {200, 150, 800, 570}, true},
        {"an owner mostly off the bottom right", {900, 700, 1500, 1100}, false},
        {"no owner", {}, true},
    };
    const int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
    for (const Case& c : cases) {
        const bool owned = !IsRectEmpty(&c.ownerRect);
        if (owned)
            MoveWindow(owner, c.ownerRect.left, c.ownerRect.top, static_cast<int16_t>(c.ownerRect.right - c.ownerRect.left),
                       static_cast<int16_t>(c.ownerRect.bottom - c.ownerRect.top), TRUE);
        const RECT around = owned ? c.ownerRect : RECT{0, 0, static_cast<int16_t>(screenW), static_cast<int16_t>(screenH)};
        RECT box{};
        // The box is measured before Enter is pressed, since its window is gone once MessageBox
        // returns.
        script({[&] {
            GetWindowRect(GetActiveWindow(), &box);
            backend.pressKey(VK_RETURN);
        }});
        MessageBox(owned ? owner : HWND(0), "Super User Birthday has changed.", "Exit", MB_YESNO | MB_ICONQUESTION);
        EXPECT_GE(box.left, 0) << c.what;
        EXPECT_GE(box.top, 0) << c.what;
        EXPECT_LE(box.right, screenW) << c.what;
        EXPECT_LE(box.bottom, screenH) << c.what;
        if (c.centred) {
            // Sums of opposite edges are twice the centre, which avoids rounding. A difference of
            // 1 is half a pixel: an owner from 200 to 800 sums to 1000, and a box from 349 to 650
            // to 999.
            EXPECT_LE(std::abs((box.left + box.right) - (around.left + around.right)), 1) << c.what;
            EXPECT_LE(std::abs((box.top + box.bottom) - (around.top + around.bottom)), 1) << c.what;
        }
    }
}

// When the host ends the session, the open box answers with the button that asks for
// nothing to be done, and later boxes answer so at once, without showing.
TEST_F(MessageBoxTest, TheEndOfTheSessionAnswersWithoutAsking) {
    // This has to come first, because the calls below rely on the session having ended.
    EXPECT_EQ(ask(MB_YESNO | MB_ICONQUESTION, {[](w16::HeadlessBackend& b) { b.endSession(); }}), IDNO);
    struct Case {
        UINT type;
        int16_t answer;
    } cases[] = {
        {MB_YESNOCANCEL, IDNO}, {MB_OKCANCEL, IDCANCEL}, {MB_RETRYCANCEL, IDCANCEL},
        {MB_ABORTRETRYIGNORE, IDABORT}, {MB_OK, IDOK},
    };
    // No steps are queued here, so a box that did open and wait would be reported as a failure by
    // the idle handler.
    for (const Case& c : cases) {
        HWND before = GetActiveWindow();
        EXPECT_EQ(MessageBox(owner, "Save?", "Question", c.type), c.answer) << c.type;
        EXPECT_EQ(GetActiveWindow(), before) << "nothing was shown";
    }
    EXPECT_EQ(DialogBox(kInstance, "Sample", owner, nullptr), IDCANCEL);
    // The loop that is back at the top tells the windows, then ends.
    clearLog();
    // GetMessage returns 0 when the loop is to end. The log was cleared just before, so it holds
    // only what this loop delivers.
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) DispatchMessage(&msg);
    std::vector<UINT> heard;
    for (const usertest::Sent& sent : log)
        if (sent.hwnd == owner && (sent.message == WM_QUERYENDSESSION || sent.message == WM_ENDSESSION))
            heard.push_back(sent.message);
    EXPECT_EQ(heard, (std::vector<UINT>{WM_QUERYENDSESSION, WM_ENDSESSION}));
}

TEST(MessageBoxLayout, ButtonsSitCentredBelowTheTextAndTheIcon) {
    w16::msgbox::Layout l = w16::msgbox::layoutMessageBox({200, 40}, true, 3, {8, 16}, 40, 50);
    ASSERT_EQ(l.buttons.size(), 3u);
    EXPECT_GE(l.text.left, l.icon.right);
    // The space left of the first button is compared with the space right of the last; an odd
    // remainder may leave them 1 pixel apart.
    int left = l.buttons.front().left, right = l.client.cx - l.buttons.back().right;
    EXPECT_LE(std::abs(left - right), 1);
    for (size_t i = 0; i < l.buttons.size(); ++i) {
        EXPECT_GE(l.buttons[i].top, std::max(l.text.bottom, l.icon.bottom));
        EXPECT_LE(l.buttons[i].bottom, l.client.cy);
        if (i) {
            EXPECT_GT(l.buttons[i].left, l.buttons[i - 1].right);
        }
    }
    // A long caption widens the box; a short text beside the icon is centred on it.
    EXPECT_GT(w16::msgbox::layoutMessageBox({20, 16}, true, 1, {8, 16}, 20, 400).client.cx, 400);
    w16::msgbox::Layout small = w16::msgbox::layoutMessageBox({20, 16}, true, 1, {8, 16}, 20, 0);
    // The text is 16 high, so half of the icon's remaining height lies above it: an icon 32 high
    // would give (32 - 16) / 2 = 8.
    EXPECT_EQ(small.text.top - small.icon.top, (small.icon.bottom - small.icon.top - 16) / 2);
}

} // namespace
} // namespace dialogtest

namespace dialogtest {
namespace {

TEST_F(MessageBoxTest, OpenFileAsksForAMissingFileWithRetryAndCancel) {
    std::string path = pngPath("prompted.dat");
    // A file left by an earlier run would be opened without a prompt.
    std::remove(path.c_str());
    OFSTRUCT of{};
    std::string asked;
    script({[&] {
        asked = backend.title(GetActiveWindow());
        EXPECT_NE(backend.findWindow("BUTTON", "&Retry"), 0);
        clickOn("Cancel")(backend);
    }});
    EXPECT_EQ(OpenFile(path.c_str(), &of, OF_READ | OF_PROMPT | OF_CANCEL), HFILE_ERROR);
    EXPECT_EQ(asked, "File");

    // The file is created while the prompt is open, so the first attempt fails and the one after
    // Retry succeeds.
    script({[&] {
        std::FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
        clickOn("&Retry")(backend);
    }});
    HFILE file = OpenFile(path.c_str(), &of, OF_READ | OF_PROMPT | OF_CANCEL);
    EXPECT_NE(file, HFILE_ERROR);
    // The handle is closed before the file is removed, since Windows may refuse to delete an open
    // file.
    if (file != HFILE_ERROR) _lclose(file);
    std::remove(path.c_str());
}

// EndDialog is called from WM_INITDIALOG, before the modal loop has waited once. No step is
// queued, so any wait would fail the test, and the 7 must still come back as the result of
// DialogBox.
TEST_F(DialogTest, ADialogEndedWhileBeingMadeIsNeverShown) {
    auto proc = [](HWND d, UINT message, WPARAM, LPARAM) -> BOOL {
        if (message != WM_INITDIALOG) return FALSE;
        EndDialog(d, 7);
        return TRUE;
    };
    EXPECT_EQ(DialogBox(kInstance, "Sample", owner, proc), 7);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

} // namespace
} // namespace dialogtest
