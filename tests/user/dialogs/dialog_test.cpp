/*
 * Drives a sample dialog as a user would, with keys, clicks and dialog messages, and checks focus,
 * default button, control contents and notifications. For a modeless dialog a test opens it, sends
 * input and reads the results directly. A modal dialog doesn't return until it ends, so its input
 * is queued beforehand as script steps that run while its loop waits. The dialog's notifications
 * are collected in a shared record that the counting helpers read.
 */
#include "tests/user/dialogs/sample.h"

namespace dialogtest {
namespace {

using Steps = std::vector<std::function<void()>>;

TEST_F(DialogTest, FocusStartsAtTheFirstTabStopAndTabFollowsTheTemplate) {
    openSample();
    EXPECT_EQ(focusId(), kName);
    // Tab stops once at the radio group, on kRed, and goes on to kColour. From the last stop,
    // kBar, it wraps to kName, and Shift+Tab wraps the other way.
    struct Step {
        bool back;
        int focus;
    } steps[] = {{false, kNumber}, {false, kRed}, {false, kColour}, {false, kSave}, {false, IDOK},
                 {false, IDCANCEL}, {false, kBar}, {false, kName}, {true, kBar}, {true, IDCANCEL}};
    for (const Step& s : steps) {
        key(VK_TAB, s.back ? w16::ModShift : 0);
        EXPECT_EQ(focusId(), s.focus) << (s.back ? "Shift+Tab" : "Tab");
    }
}

TEST_F(DialogTest, AFocusedPushButtonTakesOverTheDefaultLook) {
    openSample();
    // The low four bits of a button's style hold its kind; the other bits would upset the
    // comparison.
    auto isDefault = [this](int id) { return (GetWindowLong(GetDlgItem(dialog, static_cast<int16_t>(id)), GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON; };
    EXPECT_TRUE(isDefault(IDOK));
    // The focus starts in the first edit, so going back once wraps round to the bar and twice
    // reaches Cancel.
    key(VK_TAB, w16::ModShift);  // onto the bar
    key(VK_TAB, w16::ModShift);  // onto Cancel
    EXPECT_TRUE(isDefault(IDCANCEL));
    EXPECT_FALSE(isDefault(IDOK));
    key(VK_TAB);  // to the bar: OK is the default again
    EXPECT_TRUE(isDefault(IDOK));
    EXPECT_FALSE(isDefault(IDCANCEL));
}

TEST_F(DialogTest, DialogBoxEndsWithTheAnswerOfEnterEscOrAClick) {
    struct Case {
        const char* name;
        // Each entry is run at a separate wait of the modal loop, so an entry sees the effect of
        // the one before it.
        std::vector<std::function<void(w16::TestDesktop&)>> steps;
        int16_t result;
    };
    // Returns a step that presses the key later. The values are captured by copy, because press
    // has long returned when the step runs.
    auto press = [](WORD vk, WORD modifiers = 0) {
        return [vk, modifiers](w16::TestDesktop& b) { b.pressKey(vk, modifiers); };
    };
    auto clickOn = [](int id) {
        // The control is looked up when the step runs, not when the table is built, since the
        // dialog does not exist until DialogBox creates it.
        return [id](w16::TestDesktop& b) {
            POINT p = centreOf(GetDlgItem(GetActiveWindow(), static_cast<int16_t>(id)));
            b.click(p.x, p.y);
        };
    };
    const Case cases[] = {
        {"Enter in an edit presses the default button", {press(VK_RETURN)}, IDOK},
        {"Esc cancels", {press(VK_ESCAPE)}, IDCANCEL},
        {"Enter on a focused push button presses it",
         {press(VK_TAB, w16::ModShift), press(VK_TAB, w16::ModShift), press(VK_RETURN)}, IDCANCEL},
        {"a click on Cancel", {clickOn(IDCANCEL)}, IDCANCEL},
        {"a click on OK", {clickOn(IDOK)}, IDOK},
        {"the close box is Cancel", {[](w16::TestDesktop&) { PostMessage(GetActiveWindow(), WM_CLOSE, 0, 0); }}, IDCANCEL},
    };
    for (const Case& c : cases) {
        Steps steps;
        bool ownerDisabled = false;
        steps.push_back([&] {
            // Looked at from inside the modal loop, the only time the owner should be disabled. It
            // is checked after DialogBox has returned.
            ownerDisabled = !IsWindowEnabled(owner);
            c.steps.front()(backend);
        });
        // i is captured by copy: the steps run after this loop has ended, when a reference to it
        // would be dangling.
        for (size_t i = 1; i < c.steps.size(); ++i) steps.push_back([&, i] { c.steps[i](backend); });
        // Has to come before DialogBox. With no steps queued, nothing would end the dialog.
        script(steps);
        EXPECT_EQ(DialogBox(kInstance, "Sample", owner, SampleProc), c.result) << c.name;
        EXPECT_TRUE(ownerDisabled) << c.name;
        // After the end the owner must be enabled and active again and the dialog gone, which the
        // next case relies on.
        EXPECT_TRUE(IsWindowEnabled(owner)) << c.name;
        EXPECT_EQ(GetActiveWindow(), owner) << c.name;
        EXPECT_EQ(backend.findWindow("#32770", "Sample"), 0) << c.name;
    }
}

// DialogBox reports the failure as -1 and CreateDialog as 0. The owner must be left enabled, as
// there is no dialog whose end would enable it again.
TEST_F(DialogTest, AMissingTemplateGivesMinusOneAndLeavesTheOwnerAlone) {
    EXPECT_EQ(DialogBox(kInstance, "NoSuchDialog", owner, SampleProc), -1);
    EXPECT_EQ(CreateDialog(kInstance, "NoSuchDialog", owner, SampleProc), 0);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogTest, TheSpinSendsALineThenEndScrollForEachPress) {
    openSample();
    HWND spin = GetDlgItem(dialog, kSpin);
    RECT r;
    GetWindowRect(spin, &r);
    int x = (r.left + r.right) / 2;
    // Two pixels below the top edge falls in the upper arrow, and three above the bottom edge in
    // the lower one.
    clickAt({static_cast<int16_t>(x), static_cast<int16_t>(r.top + 2)});
    clickAt({static_cast<int16_t>(x), static_cast<int16_t>(r.bottom - 3)});
    std::vector<std::pair<WORD, HWND>> expected = {
        {SB_LINEUP, spin}, {SB_ENDSCROLL, spin}, {SB_LINEDOWN, spin}, {SB_ENDSCROLL, spin}};
    EXPECT_EQ(scrolls, expected);
    EXPECT_EQ(focusId(), kName);  // a spin without WS_TABSTOP leaves the focus where it is
}

// Counts the selection changes the colour combo has reported so far. A free function can read the
// record because commands is a static member of the fixture.
int selChanges() {
    int n = 0;
    for (auto [id, code] : DialogTest::commands) n += id == kColour && code == CBN_SELCHANGE;
    return n;
}

TEST_F(DialogTest, TheComboListSortsAndSelectsByMouse) {
    openSample();
    HWND combo = GetDlgItem(dialog, kColour);
    clickAt(centreOf(combo));
    HWND list = backend.findWindow("ComboLBox", nullptr);
    ASSERT_NE(list, 0);
    EXPECT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(GetActiveWindow(), dialog);  // the list never takes the activation
    EXPECT_EQ(GetFocus(), combo);
    // Rows follow the combo's font; the third one is "green" in sorted order.
    HDC dc = GetDC(combo);
    SelectObject(dc, static_cast<HFONT>(SendMessage(combo, WM_GETFONT, 0, 0)));
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    ReleaseDC(combo, dc);
    RECT lr;
    GetWindowRect(list, &lr);
    // One pixel for the list's border, two whole rows, then half a row to land in the middle of
    // the third.
    clickAt({static_cast<int16_t>(lr.left + 10), static_cast<int16_t>(lr.top + 1 + tm.tmHeight * 2 + tm.tmHeight / 2)});
    EXPECT_EQ(backend.findWindow("ComboLBox", nullptr), 0);
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(text(kColour), "green");
    EXPECT_EQ(selChanges(), 1);
    char item[32];
    const char* sorted[] = {"Amber", "Blue", "green", "Red"};
    for (int i = 0; i < 4; ++i) {
        // The message returns the text's length. It is asserted before the buffer is read, because
        // on an error the buffer might hold no new text.
        ASSERT_EQ(SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), static_cast<LPARAM>(PtrToFar(item))),
                  static_cast<LRESULT>(strlen(sorted[i])));
        EXPECT_STREQ(item, sorted[i]);
    }
}

TEST_F(DialogTest, TheComboSelectsByKeysAndTellsEachChange) {
    openSample();
    HWND combo = GetDlgItem(dialog, kColour);
    // Focus is set directly, without a click, which would also drop the list.
    SetFocus(combo);
    struct Step {
        WORD vk;
        WORD modifiers;
        const char* typed;
        int selection;
        int changes;
    } steps[] = {
        {VK_DOWN, 0, "", 0, 1},      // from no selection to the first
        {VK_DOWN, 0, "", 1, 2},
        {VK_END, 0, "", 3, 3},
        {VK_DOWN, 0, "", 3, 3},      // at the end: no change, no notification
        {'G', 0, "g", 2, 4},         // a letter selects the next item starting with it
        {VK_F4, 0, "", 2, 4},        // the list drops down
        {VK_UP, 0, "", 2, 4},        // moving in the dropped list only highlights
        {VK_RETURN, 0, "", 1, 5},    // Enter takes the highlighted item and closes
        {VK_DOWN, w16::ModAlt, "", 1, 5},
        {VK_DOWN, 0, "", 1, 5},
        {VK_ESCAPE, 0, "", 1, 5},    // Esc closes without a change, and the dialog stays
    };
    for (const Step& s : steps) {
        key(s.vk, s.modifiers, s.typed);
        EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), s.selection) << "key " << s.vk;
        EXPECT_EQ(selChanges(), s.changes) << "key " << s.vk;
    }
    // The Esc and Enter were used up by the open list; had they reached the dialog, it would have
    // been closed.
    EXPECT_TRUE(IsWindow(dialog));
    EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
}

TEST_F(DialogTest, ComboMessagesFindSelectAndReset) {
    openSample();
    struct Case {
        UINT message;
        int start;
        const char* text;
        LRESULT result;
        int selection;
    } cases[] = {
        {CB_FINDSTRING, -1, "b", 1, -1},  {CB_FINDSTRING, 1, "R", 3, -1}, {CB_FINDSTRING, 3, "a", 0, -1},
        {CB_FINDSTRING, -1, "x", CB_ERR, -1}, {CB_SELECTSTRING, -1, "GR", 2, 2}, {CB_SELECTSTRING, -1, "zz", CB_ERR, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SendDlgItemMessage(dialog, kColour, c.message, static_cast<WPARAM>(c.start),
                                     static_cast<LPARAM>(PtrToFar(c.text))),
                  c.result)
            << c.text;
        EXPECT_EQ(SendDlgItemMessage(dialog, kColour, CB_GETCURSEL, 0, 0), c.selection) << c.text;
    }
    // An index out of range returns CB_ERR and also clears the selection, so the 2 left by the
    // table is gone.
    EXPECT_EQ(SendDlgItemMessage(dialog, kColour, CB_SETCURSEL, 9, 0), CB_ERR);
    EXPECT_EQ(SendDlgItemMessage(dialog, kColour, CB_GETCURSEL, 0, 0), CB_ERR);
    // Index 3 is "Red", three characters without the terminator. Index 4 is one past the last
    // item.
    EXPECT_EQ(SendDlgItemMessage(dialog, kColour, CB_GETLBTEXTLEN, 3, 0), 3);
    EXPECT_EQ(SendDlgItemMessage(dialog, kColour, CB_GETLBTEXTLEN, 4, 0), CB_ERR);
    SendDlgItemMessage(dialog, kColour, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendDlgItemMessage(dialog, kColour, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(selChanges(), 0);  // none of these is a user's change
}

// Counts the text changes one edit has reported, in the same way as selChanges.
int changesOf(int id) {
    int n = 0;
    for (auto [from, code] : DialogTest::commands) n += from == id && code == EN_CHANGE;
    return n;
}

TEST_F(DialogTest, TypingAndSelectingInAnEdit) {
    openSample();
    type("hello");
    EXPECT_EQ(text(kName), "hello");
    // One notification for each character typed.
    EXPECT_EQ(changesOf(kName), 5);
    // Everything is selected before the paste, so a paste that replaced the selection with nothing
    // would be noticed.
    key(VK_HOME, w16::ModShift);
    key('V', w16::ModControl);  // the clipboard is still empty
    EXPECT_EQ(text(kName), "hello");
    // Home drops the selection. Two steps right select "he", which "J" replaces, giving "Jllo"
    // with the caret at 1.
    key(VK_HOME);
    key(VK_RIGHT, w16::ModShift);
    key(VK_RIGHT, w16::ModShift);
    type("J");
    EXPECT_EQ(text(kName), "Jllo");
    // Shift+End selects "llo" from the caret, and the copy pasted at the end gives "Jllollo".
    // Backspace then takes the last "o" and Delete the "J", which leaves "lloll".
    key(VK_END, w16::ModShift);
    key('C', w16::ModControl);
    key(VK_END);
    key('V', w16::ModControl);
    EXPECT_EQ(text(kName), "Jllollo");
    key(VK_BACK);
    key(VK_HOME);
    key(VK_DELETE);
    EXPECT_EQ(text(kName), "lloll");
    LRESULT sel = SendDlgItemMessage(dialog, kName, EM_GETSEL, 0, 0);
    // The low word is the start of the selection and the high word its end; equal values mean a
    // bare caret.
    EXPECT_EQ(LOWORD(sel), 0);
    EXPECT_EQ(HIWORD(sel), 0);
    // Tabbing into an edit selects all of it, so typing replaces it.
    key(VK_TAB);
    key(VK_TAB, w16::ModShift);
    sel = SendDlgItemMessage(dialog, kName, EM_GETSEL, 0, 0);
    EXPECT_EQ(LOWORD(sel), 0);
    EXPECT_EQ(HIWORD(sel), 5);
    type("x");
    EXPECT_EQ(text(kName), "x");
}

// The edits share the host's clipboard with other programs, in UTF-8 there.
TEST_F(DialogTest, AnEditCutsToAndPastesFromTheHostClipboard) {
    openSample();
    SetDlgItemText(dialog, kName, "Caf\xE9 au lait");
    key(VK_HOME);
    // Four steps are four characters in the program's code page, where the accented letter is one
    // byte. In UTF-8 it takes two, so the clipboard ends up with five bytes.
    for (int i = 0; i < 4; ++i) key(VK_RIGHT, w16::ModShift);
    key(VK_DELETE, w16::ModShift);
    EXPECT_EQ(backend.clipboardText(), "Caf\xC3\xA9");
    EXPECT_EQ(text(kName), " au lait");

    // The pasted text has two lines, but only the part before the line break goes into the edit.
    backend.setClipboardText("Cr\xC3\xA8me\r\nsecond line");
    key(VK_END);
    key(VK_INSERT, w16::ModShift);
    EXPECT_EQ(text(kName), " au laitCr\xE8me") << "one line of it, in the program's characters";
    key(VK_HOME);
    key('C', w16::ModControl);
    EXPECT_EQ(backend.clipboardText(), "Cr\xC3\xA8me\r\nsecond line") << "nothing selected: copy keeps the clipboard";
}

TEST_F(DialogTest, AnEditKeepsItsLimitAndMouseSelection) {
    openSample();
    SendDlgItemMessage(dialog, kNumber, EM_LIMITTEXT, 4, 0);
    click(kNumber);
    EXPECT_EQ(focusId(), kNumber);
    // Beeps are compared with the count before typing, as earlier steps may have caused some.
    size_t beepsBefore = backend.beeps().size();
    // Four characters fit and the last two are refused with a beep.
    type("199012");
    EXPECT_EQ(text(kNumber), "1990");
    EXPECT_GT(backend.beeps().size(), beepsBefore);
    POINT p = centreOf(GetDlgItem(dialog, kNumber));
    // The double click selects the word at that point, here the whole "1990". A point beyond the
    // text would pick the last run, as the model does.
    backend.doubleClick(p.x, p.y);
    pump();
    LRESULT sel = SendDlgItemMessage(dialog, kNumber, EM_GETSEL, 0, 0);
    EXPECT_EQ(LOWORD(sel), 0);
    EXPECT_EQ(HIWORD(sel), 4);
    // Positions 1 to 3 cover "99", so typing "0" leaves "1", "0" and "0".
    SendDlgItemMessage(dialog, kNumber, EM_SETSEL, 0, MAKELPARAM(1, 3));
    type("0");
    EXPECT_EQ(text(kNumber), "100");
}

bool checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, static_cast<int16_t>(id)) == BST_CHECKED; }

TEST_F(DialogTest, ArrowsAndMnemonicsWorkARadioGroup) {
    openSample();
    // The first Tab goes to the number edit and the second into the radio group.
    key(VK_TAB);
    key(VK_TAB);
    ASSERT_EQ(focusId(), kRed);
    struct Step {
        WORD vk;
        WORD modifiers;
        const char* typed;
        int focus;
        // The radio button that must be checked after the step; the loop requires the other two to
        // be clear. It stays kRed when the focus leaves the group.
        int checkedRadio;
    } steps[] = {
        {VK_DOWN, 0, "", kGreen, kGreen}, {VK_DOWN, 0, "", kBlue, kBlue}, {VK_DOWN, 0, "", kRed, kRed},
        {VK_UP, 0, "", kBlue, kBlue},     {'G', w16::ModAlt, "g", kGreen, kGreen},
        {'R', 0, "r", kRed, kRed},  // a plain letter is a mnemonic where the focus takes no characters
        {'C', w16::ModAlt, "c", kColour, kRed},  // a label leads to the control after it
        {'N', w16::ModAlt, "n", kName, kRed},
    };
    for (const Step& s : steps) {
        key(s.vk, s.modifiers, s.typed);
        EXPECT_EQ(focusId(), s.focus) << "key " << s.vk;
        for (int id : {kRed, kGreen, kBlue}) EXPECT_EQ(checked(dialog, id), id == s.checkedRadio) << "key " << s.vk;
    }
    type("s");  // in the edit a letter is text, not the check box's mnemonic
    EXPECT_EQ(text(kName), "s");
    EXPECT_FALSE(checked(dialog, kSave));
    key('S', w16::ModAlt, "s");
    EXPECT_TRUE(checked(dialog, kSave));
    int clicks = 0;
    for (auto [id, code] : commands) clicks += id == kGreen && code == BN_CLICKED;
    // The green button is chosen twice, once by the down arrow and once by Alt+G, and each choice
    // is reported as a click.
    EXPECT_EQ(clicks, 2);
}

TEST_F(DialogTest, ButtonCheckFunctions) {
    openSample();
    HWND red = GetDlgItem(dialog, kRed), blue = GetDlgItem(dialog, kBlue);
    // Group navigation wraps inside the radio group, so the one before red is blue. Tab navigation
    // leaves the group and goes to the combo.
    EXPECT_EQ(GetNextDlgGroupItem(dialog, red, FALSE), GetDlgItem(dialog, kGreen));
    EXPECT_EQ(GetNextDlgGroupItem(dialog, red, TRUE), blue);
    EXPECT_EQ(GetNextDlgTabItem(dialog, red, FALSE), GetDlgItem(dialog, kColour));
    // Checks the last id given and clears the others in the range from the first to the second, so
    // the three ids must follow one another.
    CheckRadioButton(dialog, kRed, kBlue, kGreen);
    EXPECT_FALSE(checked(dialog, kRed));
    EXPECT_TRUE(checked(dialog, kGreen));
    EXPECT_FALSE(checked(dialog, kBlue));
    CheckDlgButton(dialog, kSave, BST_CHECKED);
    EXPECT_TRUE(checked(dialog, kSave));
    // A click toggles the check box by itself, and a click on a radio button clears its
    // neighbours. The dialog procedure has to do neither.
    click(kSave);
    EXPECT_FALSE(checked(dialog, kSave));
    click(kBlue);
    EXPECT_TRUE(checked(dialog, kBlue));
    EXPECT_FALSE(checked(dialog, kGreen));
    // Gives the button its pressed state directly, without mouse or click, and the state can then
    // be read back.
    SendDlgItemMessage(dialog, IDOK, BM_SETSTATE, TRUE, 0);
    EXPECT_TRUE(SendDlgItemMessage(dialog, IDOK, BM_GETSTATE, 0, 0) & BST_PUSHED);
}

TEST_F(DialogTest, DlgItemIntReadsNumbersAndFlagsTheRest) {
    openSample();
    struct Case {
        const char* text;
        BOOL isSigned;
        UINT value;
        BOOL translated;
    } cases[] = {
        {"1990", FALSE, 1990, TRUE}, {"  42 ", FALSE, 42, TRUE},  {"-5", TRUE, static_cast<UINT>(-5), TRUE},
        {"-5", FALSE, 0, FALSE},     {"12a", FALSE, 0, FALSE},    {"", FALSE, 0, FALSE},
        {"65535", FALSE, 65535, TRUE}, {"65536", FALSE, 0, FALSE}, {"40000", TRUE, 0, FALSE},
        {"-32768", TRUE, static_cast<UINT>(-32768), TRUE},
    };
    for (const Case& c : cases) {
        SetDlgItemText(dialog, kNumber, c.text);
        // 2 is neither TRUE nor FALSE, so the check below fails if the function leaves the flag
        // unwritten.
        BOOL translated = 2;
        EXPECT_EQ(GetDlgItemInt(dialog, kNumber, &translated, c.isSigned), c.value) << c.text;
        EXPECT_EQ(translated, c.translated) << c.text;
    }
    SetDlgItemInt(dialog, kNumber, static_cast<UINT>(-12), TRUE);
    EXPECT_EQ(text(kNumber), "-12");
    SetDlgItemInt(dialog, kNumber, 65000, FALSE);
    EXPECT_EQ(text(kNumber), "65000");
    BOOL translated = TRUE;
    // No control has this id. The flag starts as TRUE so that a failure has to clear it.
    EXPECT_EQ(GetDlgItemInt(dialog, 999, &translated, FALSE), 0u);
    EXPECT_FALSE(translated);
}

TEST_F(DialogTest, TheDialogSitsAtItsTemplatePlaceFromTheOwner) {
    HWND pane = make(WS_CHILD | WS_VISIBLE, 50, 40, 200, 100, owner, 7);
    // The second round starts from a child window. The place is then measured from the pane, but
    // the owner is the top-level window above it.
    for (HWND from : {owner, pane}) {
        dialog = CreateDialog(kInstance, "Sample", from, SampleProc);
        ASSERT_NE(dialog, 0);
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), owner);  // a child window cannot own it
        RECT client;
        GetClientRect(dialog, &client);
        RECT units = {0, 0, 180, 120};
        // Turns dialog units into pixels with the dialog's own font, so the expected size follows
        // the font and is not written out here.
        MapDialogRect(dialog, &units);
        EXPECT_EQ(client.right, units.right);
        EXPECT_EQ(client.bottom, units.bottom);
        POINT origin{0, 0};
        ClientToScreen(from, &origin);
        RECT place = {10, 10, 0, 0};
        MapDialogRect(dialog, &place);
        POINT clientOrigin{0, 0};
        ClientToScreen(dialog, &clientOrigin);
        // The template's place of 10, 10 applies to the client area, measured from the client
        // origin of the window passed in. Caption and frame lie outside it.
        EXPECT_EQ(clientOrigin.x, origin.x + place.left);
        EXPECT_EQ(clientOrigin.y, origin.y + place.top);
        DestroyWindow(dialog);
    }
}

// What the random-user test counts dialogs by: each window told as it appears, even one gone
// before the next wait for input, and the template a dialog came from.
TEST_F(DialogTest, TheTestDesktopTellsEachWindowAsItAppearsAndADialogsTemplate) {
    // Shows still waiting for the owner are dealt with before the handler is set, or they would be
    // recorded too.
    pump(); // the owner is up
    std::vector<HWND> shown;
    backend.setShownHandler([&](HWND w) { shown.push_back(w); });
    dialog = CreateDialog(kInstance, "Sample", owner, SampleProc);
    pump();
    EXPECT_EQ(shown, std::vector<HWND>{}) << "made hidden";
    ShowWindow(dialog, SW_SHOWNORMAL);
    pump();
    // The window is destroyed at once, and the record must still hold it exactly once.
    DestroyWindow(dialog);
    EXPECT_EQ(shown, std::vector<HWND>{dialog});
    // The handler refers to a local vector, so it must be removed before that goes out of scope.
    backend.setShownHandler(nullptr);

    dialog = CreateDialog(kInstance, "Sample", owner, SampleProc);
    // Compares pointers: the backend has to name the very template the resource lookup finds, and
    // null for a window not made from one.
    EXPECT_EQ(backend.dialogTemplate(dialog), w16::res::FindDialog(kInstance, "Sample"));
    EXPECT_EQ(backend.dialogTemplate(owner), nullptr);
}

} // namespace
} // namespace dialogtest

namespace dialogtest {
namespace {

TEST_F(DialogTest, ANestedMessageBoxGivesTheFocusBackToTheDialog) {
    int16_t answer = 0;
    bool dialogDisabled = false;
    int focusAfter = 0;
    // The three steps run in three different waits: the first in the dialog's loop, the second in
    // the message box's loop nested inside it, and the third in the dialog's loop again.
    script({
        [&] {
            HWND d = GetActiveWindow();
            // The focus is moved off the first tab stop, so that putting it back can be told apart
            // from setting it afresh.
            SetFocus(GetDlgItem(d, kNumber));
            PostMessage(d, WM_USER + 50, 0, 0);  // the dialog asks from inside its own loop
        },
        [&] {
            // The dialog is found by its title, because the active window is now the message box.
            dialogDisabled = !IsWindowEnabled(backend.findWindow("#32770", "Sample"));
            backend.pressKey(VK_RETURN);
        },
        [&] {
            focusAfter = GetDlgCtrlID(GetFocus());
            backend.pressKey(VK_ESCAPE);
        },
    });
    // The dialog procedure has to be a plain function pointer, so the lambda may not capture
    // anything. A static can be used without capture and passes on the address of the local
    // answer, which lives until DialogBox returns.
    static int16_t* reply;
    reply = &answer;
    auto proc = [](HWND d, UINT message, WPARAM wParam, LPARAM lParam) -> BOOL {
        if (message == WM_USER + 50) {
            *reply = MessageBox(d, "Sure?", "Nested", MB_OKCANCEL);
            return TRUE;
        }
        // The rest goes to the sample's own procedure, so Esc still ends the dialog with IDCANCEL.
        return SampleProc(d, message, wParam, lParam);
    };
    EXPECT_EQ(DialogBox(kInstance, "Sample", owner, proc), IDCANCEL);
    EXPECT_EQ(answer, IDOK);
    EXPECT_TRUE(dialogDisabled);
    EXPECT_EQ(focusAfter, kNumber);
}

} // namespace
} // namespace dialogtest

namespace dialogtest {
namespace {

TEST_F(DialogTest, SetDefIdMovesTheDefaultThatEnterPresses) {
    openSample();
    // The answer carries the id in the low word and DC_HASDEFID in the high word, which marks the
    // id as valid.
    EXPECT_EQ(SendMessage(dialog, DM_GETDEFID, 0, 0), MAKELONG(IDOK, DC_HASDEFID));
    SendMessage(dialog, DM_SETDEFID, IDCANCEL, 0);
    EXPECT_EQ(SendMessage(dialog, DM_GETDEFID, 0, 0), MAKELONG(IDCANCEL, DC_HASDEFID));
    // Moving the default must change both buttons' styles, or two of them would show the doubled
    // border.
    EXPECT_EQ(GetWindowLong(GetDlgItem(dialog, IDCANCEL), GWL_STYLE) & 0x0F, BS_DEFPUSHBUTTON);
    EXPECT_EQ(GetWindowLong(GetDlgItem(dialog, IDOK), GWL_STYLE) & 0x0F, BS_PUSHBUTTON);
    // The focus is in an edit, so Enter goes to the default button. On a focused push button it
    // would press that one instead.
    key(VK_RETURN);
    EXPECT_EQ(commands.back(), (std::pair<WORD, WORD>{IDCANCEL, BN_CLICKED}));
    // A disabled default is not pressed: Enter only beeps.
    EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
    // Both counts are kept: no command may be added, and exactly one beep must be.
    size_t before = commands.size(), beeps = backend.beeps().size();
    key(VK_RETURN);
    EXPECT_EQ(commands.size(), before);
    EXPECT_EQ(backend.beeps().size(), beeps + 1);
}

} // namespace
} // namespace dialogtest

namespace dialogtest {
namespace {

TEST_F(DialogTest, ALongComboListScrollsByItsOwnScrollBar) {
    openSample();
    HWND combo = GetDlgItem(dialog, kColour);
    // With the four colours already there the list has twelve items, more than it shows at once,
    // so it gets a scroll bar.
    for (const char* colour : {"Cyan", "Gold", "Ivory", "Jade", "Khaki", "Lilac", "Navy", "Olive"})
        SendMessage(combo, CB_ADDSTRING, 0, static_cast<LPARAM>(PtrToFar(colour)));
    clickAt(centreOf(combo));
    HWND list = backend.findWindow("ComboLBox", nullptr);
    ASSERT_NE(list, 0);
    ASSERT_TRUE(GetWindowLong(list, GWL_STYLE) & WS_VSCROLL);
    RECT r;
    GetWindowRect(list, &r);
    // The arrows are squares as wide as the bar, so half of that plus one pixel of border from the
    // right and bottom edges is the middle of the lower arrow.
    int arrow = GetSystemMetrics(SM_CXVSCROLL);
    clickAt({static_cast<int16_t>(r.right - arrow / 2 - 1), static_cast<int16_t>(r.bottom - arrow / 2 - 1)});
    EXPECT_EQ(GetScrollPos(list, SB_VERT), 1);
    ASSERT_EQ(backend.findWindow("ComboLBox", nullptr), list);  // the list stays down
    // The first row now shows the second item, "Blue".
    clickAt({static_cast<int16_t>(r.left + 8), static_cast<int16_t>(r.top + 4)});
    EXPECT_EQ(backend.findWindow("ComboLBox", nullptr), 0);
    EXPECT_EQ(text(kColour), "Blue");
}

} // namespace
} // namespace dialogtest
