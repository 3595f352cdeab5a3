// The controls of the sample dialog: scroll bar codes, owner drawing, colours from the
// dialog and the Windows 3.1 look.
#include "platform/user/controls/scroll_model.h"
#include "tests/user/dialogs/sample.h"

namespace dialogtest {
namespace {

using usertest::px;

// Screen coordinates are what the mouse calls and the pixel checks below work in.
RECT screenRectOf(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return r;
}

class ScrollBarTest : public DialogTest {
  protected:
    // Computes where the bar's parts should lie on the screen, with the same function the model
    // tests use, so a test can click a part directly. The range 0 to 255 is written out here and
    // must agree with the bar in the sample dialog.
    w16::controls::ScrollLayout layout() {
        RECT r = screenRectOf(GetDlgItem(dialog, kBar));
        return w16::controls::layoutScroll(r, false, {0, 255, GetScrollPos(GetDlgItem(dialog, kBar), SB_CTL)});
    }
    // Keeps only the codes, in order of arrival, for tests that don't care about the positions.
    std::vector<WORD> codes() const {
        std::vector<WORD> out;
        for (auto [code, pos] : hscrolls) out.push_back(code);
        return out;
    }
};

TEST_F(ScrollBarTest, ArrowsPagesAndKeysEachEndWithEndScroll) {
    openSample();
    // One layout serves all the clicks below, because the bar does not move its own thumb: it
    // stays at position 0 until the owner sets another.
    w16::controls::ScrollLayout l = layout();
    auto middle = [](const RECT& r) { return POINT{static_cast<int16_t>((r.left + r.right) / 2), static_cast<int16_t>((r.top + r.bottom) / 2)}; };
    clickAt(middle(l.lineDown));
    EXPECT_EQ(focusId(), kBar);  // a bar with WS_TABSTOP takes the focus
    clickAt(middle(l.lineUp));
    // Five pixels past the thumb is bare shaft, so the press pages down.
    clickAt({static_cast<int16_t>(l.thumb.right + 5), middle(l.thumb).y});
    // The keys reach the bar only because the first click gave it the focus.
    key(VK_RIGHT);
    key(VK_HOME);
    key(VK_NEXT);
    EXPECT_EQ(codes(), (std::vector<WORD>{SB_LINEDOWN, SB_ENDSCROLL, SB_LINEUP, SB_ENDSCROLL, SB_PAGEDOWN, SB_ENDSCROLL,
                                          SB_LINEDOWN, SB_ENDSCROLL, SB_TOP, SB_ENDSCROLL, SB_PAGEDOWN, SB_ENDSCROLL}));
}

TEST_F(ScrollBarTest, DraggingTheThumbTracksThenSetsThePosition) {
    openSample();
    w16::controls::ScrollLayout l = layout();
    POINT from{static_cast<int16_t>((l.thumb.left + l.thumb.right) / 2), static_cast<int16_t>((l.thumb.top + l.thumb.bottom) / 2)};
    POINT to{static_cast<int16_t>(l.bar.right + 40), from.y};  // past the end: the last position
    backend.drag(from, to);
    pump();
    // The least a drag can give is one track, the final position and the end. It must be an
    // ASSERT, since the indexes n - 2 and n - 1 below would wrap round on a shorter list.
    ASSERT_GE(hscrolls.size(), 3u);
    EXPECT_EQ(hscrolls[0].first, SB_THUMBTRACK);
    auto n = hscrolls.size();
    EXPECT_EQ(hscrolls[n - 2], (std::pair<WORD, int16_t>{SB_THUMBPOSITION, 255}));
    EXPECT_EQ(hscrolls[n - 1].first, SB_ENDSCROLL);
    // Written as i + 2 < n to keep the unsigned arithmetic from going below zero. Everything
    // before the last two codes must be tracking.
    for (size_t i = 0; i + 2 < n; ++i) EXPECT_EQ(hscrolls[i].first, SB_THUMBTRACK);
    // The bar itself moves only when its owner says so.
    HWND bar = GetDlgItem(dialog, kBar);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 0);
    // The setter returns the former position, 0, and pulls 300 back to the end of the range, 255.
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 300, TRUE), 0);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 255);
    // Starting at -1, a value outside the expected result, shows that both ends were really
    // written.
    int16_t low = -1, high = -1;
    GetScrollRange(bar, SB_CTL, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 255);
}

TEST_F(DialogTest, AnOwnerDrawnButtonIsDrawnByTheDialogWithItsState) {
    openSample();
    // Must stop the test when nothing was drawn, since back() on an empty vector is undefined.
    ASSERT_FALSE(drawStates.empty());
    EXPECT_EQ(drawStates.back() & (ODS_SELECTED | ODS_FOCUS), 0u);
    RECT r = screenRectOf(GetDlgItem(dialog, kSwatch));
    EXPECT_EQ(pixel((r.left + r.right) / 2, (r.top + r.bottom) / 2), px(RGB(255, 0, 0)));
    POINT c = centreOf(GetDlgItem(dialog, kSwatch));
    // The button is held down, not clicked, so that the drawing made in the pressed state can be
    // looked at before the release.
    backend.mouseDown(c.x, c.y);
    pump();
    EXPECT_EQ(drawStates.back() & (ODS_SELECTED | ODS_FOCUS), static_cast<UINT>(ODS_SELECTED | ODS_FOCUS));
    backend.mouseUp(c.x, c.y);
    pump();
    // Only the pressed bit must be gone after the release; the focus bit is left unchecked. The
    // click itself is reported now, not at the press.
    EXPECT_EQ(drawStates.back() & ODS_SELECTED, 0u);
    EXPECT_EQ(commands.back(), (std::pair<WORD, WORD>{kSwatch, BN_CLICKED}));
}

TEST_F(DialogTest, EveryControlAsksTheDialogForItsColours) {
    openSample();
    auto asked = [](WORD type) { return std::count(colourTypes.begin(), colourTypes.end(), type) > 0; };
    for (WORD type : {CTLCOLOR_DLG, CTLCOLOR_STATIC, CTLCOLOR_EDIT, CTLCOLOR_BTN, CTLCOLOR_SCROLLBAR})
        EXPECT_TRUE(asked(type)) << "type " << type;
    // The combo's list is not on the screen until it is dropped, so nothing has asked for list
    // colours yet. The click drops it, and Esc closes it again so that it does not cover the rest
    // of the test.
    EXPECT_FALSE(asked(CTLCOLOR_LISTBOX));
    click(kColour);
    EXPECT_TRUE(asked(CTLCOLOR_LISTBOX));
    key(VK_ESCAPE);

    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    // From here the dialog answers a static control's colour request with this brush. Only the
    // label is invalidated, so the pump repaints it with the new background.
    staticBrush = green;
    HWND label = GetWindow(dialog, GW_CHILD);  // "&Name:", the first control
    InvalidateRect(label, nullptr, TRUE);
    pump();
    RECT r = screenRectOf(label);
    // The bottom right corner is checked because the label's text does not reach it, so the pixel
    // is pure background.
    EXPECT_EQ(pixel(r.right - 1, r.bottom - 1), px(RGB(0, 255, 0)));
    // The brush is withdrawn before it is deleted; otherwise a later repaint would be given a
    // handle that no longer exists.
    staticBrush = 0;
    DeleteObject(green);
}

TEST_F(DialogTest, ButtonsShowTheirKindAndState) {
    openSample();
    RECT ok = screenRectOf(GetDlgItem(dialog, IDOK)), cancel = screenRectOf(GetDlgItem(dialog, IDCANCEL));
    // The borders are sampled at half height, well away from the corners, which are not drawn.
    int okMiddle = (ok.top + ok.bottom) / 2, cancelMiddle = (cancel.top + cancel.bottom) / 2;
    const uint32_t black = px(RGB(0, 0, 0));
    EXPECT_EQ(pixel(ok.left, okMiddle), black);
    EXPECT_EQ(pixel(ok.left + 1, okMiddle), black);  // the default button's border is doubled
    EXPECT_EQ(pixel(cancel.left, cancelMiddle), black);
    EXPECT_NE(pixel(cancel.left + 1, cancelMiddle), black);
    EXPECT_NE(pixel(ok.left, ok.top), black);  // corners are left out

    struct Case {
        int id;
        bool check;
    } cases[] = {{kSave, false}, {kSave, true}, {kBlue, false}, {kBlue, true}};
    for (const Case& c : cases) {
        CheckDlgButton(dialog, static_cast<int16_t>(c.id), c.check);
        pump();
        RECT r = screenRectOf(GetDlgItem(dialog, static_cast<int16_t>(c.id)));
        // The box or circle is 12 high and centred in the control, so boxTop + 6 and left + 6 meet
        // in its middle. That pixel is black only when the mark is there, whether it is a cross or
        // a dot.
        int boxTop = (r.top + r.bottom - 12) / 2;
        EXPECT_EQ(pixel(r.left + 6, boxTop + 6) == black, c.check) << "button " << c.id;
    }
}

// A group box framing controls lets their clicks through, even laid above them.
TEST_F(DialogTest, ClicksPassThroughAGroupBoxToTheControlsItFrames) {
    auto I16 = [](int v) { return static_cast<int16_t>(v); };
    openSample();
    RECT red = screenRectOf(GetDlgItem(dialog, kRed)), blue = screenRectOf(GetDlgItem(dialog, kBlue));
    POINT corner{red.left, red.top};
    // A child window is placed in its parent's client coordinates, so the screen corner has to be
    // converted first.
    ScreenToClient(dialog, &corner);
    // The frame leaves 4 pixels at the left, right and bottom and 8 at the top for its caption:
    // the extra width is 4 + 4 = 8 and the extra height 8 + 4 = 12.
    HWND box = CreateWindow("BUTTON", "Colours", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, I16(corner.x - 4), I16(corner.y - 8),
                            I16(red.right - red.left + 8), I16(blue.bottom - red.top + 12), dialog, 120, 0, nullptr);
    // Raised to the top on purpose. Below the radio buttons it would never be in the way of the
    // click, and the test would prove nothing.
    SetWindowPos(box, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    pump();
    click(kGreen);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kGreen), 1u);
    EXPECT_EQ(focusId(), kGreen);
}

} // namespace
} // namespace dialogtest

namespace dialogtest {
namespace {

// A push button on a plain window, held and moved: the parent hears of the press, a
// colour request at every move and the click at the release.
TEST_F(DialogTest, AHeldButtonAsksForColoursAtEveryMove) {
    HWND button = CreateWindow("BUTTON", "", WS_CHILD | WS_VISIBLE, 60, 4, 10, 20, owner, 13, 0, nullptr);
    ASSERT_NE(button, 0);
    backend.runUntilIdle();
    // Creation and the first painting also send messages to the parent, so the log is emptied once
    // they are done.
    clearLog();
    POINT c = centreOf(button);
    auto colourRequests = [this, button] {
        int n = 0;
        for (const usertest::Sent& s : of(owner, WM_CTLCOLOR))
            n += LOWORD(s.lParam) == button && HIWORD(s.lParam) == CTLCOLOR_BTN;
        return n;
    };
    backend.mouseDown(c.x, c.y);
    backend.runUntilIdle();
    auto notes = of(owner, WM_PARENTNOTIFY);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].wParam, WM_LBUTTONDOWN);
    // The press repaints the button, which already asks for colours at least once. The moves are
    // counted from this base, not from zero.
    int before = colourRequests();
    EXPECT_GE(before, 1);
    for (int step = 1; step <= 3; ++step) {
        backend.mouseMove(c.x + step, c.y);
        // Running to idle after each move handles it before the next one is made, so that two
        // moves can't be merged into one.
        backend.runUntilIdle();
        EXPECT_EQ(colourRequests(), before + step) << "move " << step;
    }
    // The button is 10 wide, so 3 pixels from its centre is still inside. Released outside, it
    // would not send a click.
    backend.mouseUp(c.x + 3, c.y);
    backend.runUntilIdle();
    auto clicks = of(owner, WM_COMMAND);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].wParam, 13);
    EXPECT_EQ(HIWORD(clicks[0].lParam), BN_CLICKED);
}

} // namespace
} // namespace dialogtest

namespace dialogtest {
namespace {

// Adds a sorted list box to the sample dialog and finds its rows on the screen. makeList must run
// first, because rowPoint needs the row height measured there.
class ListBoxTest : public DialogTest {
  protected:
    static constexpr WORD kList = 120;
    // Builds a list that shows exactly the given number of rows. It opens the sample, measures the
    // dialog's font, sizes the list from it, gives the list that same font and then adds ten
    // strings in unsorted order.
    HWND makeList(int rows) {
        openSample();
        HFONT font = static_cast<HFONT>(SendMessage(dialog, WM_GETFONT, 0, 0));
        HDC dc = GetDC(dialog);
        // GetTextMetrics describes the font selected in the DC, so without this line the height
        // would be that of the default font and rowPoint could miss its row.
        SelectObject(dc, font);
        TEXTMETRIC tm;
        GetTextMetrics(dc, &tm);
        ReleaseDC(dialog, dc);
        rowHeight = tm.tmHeight;
        // The 2 added to the height is the border, one pixel at the top and one at the bottom.
        // Without it the last row would be cut.
        HWND list = CreateWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_SORT,
                                 200, 10, 90, static_cast<int16_t>(rows * rowHeight + 2), dialog, kList, 0, nullptr);
        SendMessage(list, WM_SETFONT, font, 0);
        // It overlaps the sample's spin, which comes first and so lies above it.
        SetWindowPos(list, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        for (const char* s : {"plum", "apple", "kiwi", "fig", "lime", "pear", "date", "grape", "melon", "banana"})
            SendMessage(list, LB_ADDSTRING, 0, static_cast<LPARAM>(PtrToFar(s)));
        pump();
        return list;
    }
    // The row counts from the top of the visible part, not from the first item. Half a row height
    // is added to hit the middle.
    POINT rowPoint(HWND list, int row) {
        POINT p{10, static_cast<int16_t>(row * rowHeight + rowHeight / 2)};
        ClientToScreen(list, &p);
        return p;
    }
    // Counts the notifications of one code from this list only; the dialog records those of its
    // other controls in the same place.
    int notes(WORD code) const {
        int n = 0;
        for (auto [id, c] : commands) n += id == kList && c == code;
        return n;
    }
    int rowHeight = 0;
};

TEST_F(ListBoxTest, SortsAndSelectsByMouseAndKeys) {
    HWND list = makeList(4);
    char text[16];
    const char* sorted[] = {"apple", "banana", "date", "fig", "grape", "kiwi", "lime", "melon", "pear", "plum"};
    ASSERT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 10);
    for (int i = 0; i < 10; ++i) {
        SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), static_cast<LPARAM>(PtrToFar(text)));
        EXPECT_STREQ(text, sorted[i]);
    }
    clickAt(rowPoint(list, 2));
    EXPECT_EQ(GetFocus(), list);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(notes(LBN_SELCHANGE), 1);
    // With four rows the top index moves only as far as the selection needs: item 4 needs top 4 -
    // 3 = 1, and item 9 needs 6. The first "p" after Home finds "pear" at 8, and the second goes
    // on to "plum" at 9.
    struct Step {
        WORD vk;
        const char* typed;
        int selection;
        int top;
    } steps[] = {{VK_DOWN, "", 3, 0}, {VK_DOWN, "", 4, 1}, {VK_END, "", 9, 6}, {VK_HOME, "", 0, 0},
                 {'P', "p", 8, 5},   {'P', "p", 9, 6}};
    for (const Step& s : steps) {
        key(s.vk, 0, s.typed);
        EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), s.selection) << "key " << s.vk;
        EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), s.top) << "key " << s.vk;
    }
    // One change from the click and one from each of the six keys.
    EXPECT_EQ(notes(LBN_SELCHANGE), 7);
    POINT p = rowPoint(list, 0);
    // The last step left item 6 at the top and item 9 selected, so the first press of the double
    // click also changes the selection. That is the eighth change counted below.
    backend.doubleClick(p.x, p.y);
    pump();
    EXPECT_EQ(notes(LBN_DBLCLK), 1);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 6);  // the top row after End was "lime"
    SendMessage(list, LB_SETCURSEL, 1, 0);
    EXPECT_EQ(notes(LBN_SELCHANGE), 8);  // the program's own choice is not announced
    EXPECT_EQ(SendMessage(list, LB_FINDSTRING, static_cast<WPARAM>(-1), static_cast<LPARAM>(PtrToFar("ME"))), 7);
    EXPECT_EQ(SendMessage(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), static_cast<LPARAM>(PtrToFar("x"))), LB_ERR);
}

TEST_F(ListBoxTest, TheScrollBarComesWithTooManyItems) {
    HWND list = makeList(4);
    EXPECT_TRUE(GetWindowLong(list, GWL_STYLE) & WS_VSCROLL);
    // A page is the four visible rows, so the top goes from 0 to 4. The bottom stops at 10 - 4 =
    // 6, where the last row shows the last item.
    SendMessage(list, WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 4);
    EXPECT_EQ(GetScrollPos(list, SB_VERT), 4);
    SendMessage(list, WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 6);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    SendMessage(list, LB_ADDSTRING, 0, static_cast<LPARAM>(PtrToFar("one")));
    // One item fits, so the bar goes, and the top index must return to 0 although the list had
    // been scrolled to 6.
    EXPECT_FALSE(GetWindowLong(list, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 0);
}

} // namespace
} // namespace dialogtest

namespace dialogtest {
namespace {

using ControlsAlike = usertest::UserTest;

// What every standard control answers alike: the font it is given (a scroll bar, which
// shows no text, takes none), a repaint when its text or its enabled state changes, and no
// font left over for a new window with the same handle after ResetUser.
TEST_F(ControlsAlike, FontTextAndEnableAreHandledTheSameByEveryControl) {
    struct Case {
        const char* className;
        DWORD style;
        bool takesFont;
    };
    const Case cases[] = {{"BUTTON", BS_PUSHBUTTON, true},  {"STATIC", SS_LEFT, true},
                          {"EDIT", ES_LEFT, true},          {"LISTBOX", LBS_NOTIFY, true},
                          {"COMBOBOX", CBS_DROPDOWNLIST, true}, {"SCROLLBAR", SBS_HORZ, false}};
    const auto font = static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT));
    const auto systemFont = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    // Asks whether a repaint is waiting without carrying it out: FALSE keeps the background from
    // being erased, and GetUpdateRect does not validate the region.
    const auto pendingPaint = [](HWND control) {
        RECT r;
        return GetUpdateRect(control, &r, FALSE) != FALSE;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        SetUp();  // USER afresh, so that the same steps give the same handles
        // Used both before and after the second reset. Creating the same windows in the same order
        // is what makes the handle come out equal.
        const auto create = [&] {
            HWND parent = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200);
            return CreateWindow(c.className, "", WS_CHILD | WS_VISIBLE | c.style, 10, 10, 120, 24, parent, 1, 0,
                                nullptr);
        };
        HWND control = create();
        ASSERT_NE(control, 0);
        SendMessage(control, WM_SETFONT, font, 0);
        // A control that takes no font answers 0, not the font it was offered.
        EXPECT_EQ(static_cast<HFONT>(SendMessage(control, WM_GETFONT, 0, 0)), c.takesFont ? font : 0);

        // Two lambdas have different types, so both are wrapped in std::function to stand in one
        // list.
        for (const auto& change : {std::function<void()>([&] { SetWindowText(control, "New"); }),
                                   std::function<void()>([&] { EnableWindow(control, FALSE); })}) {
            // Pending painting is finished before each change. Otherwise an earlier invalid area
            // would pass for the one the change should cause.
            backend.runUntilIdle();
            ASSERT_FALSE(pendingPaint(control));
            change();
            EXPECT_TRUE(pendingPaint(control));
        }

        SetUp();
        HWND again = create();
        // Must hold for the next check to mean anything: only a reused handle could show a font
        // kept from the old window.
        ASSERT_EQ(again, control) << "the handle is reused";
        if (c.takesFont) {
            EXPECT_EQ(static_cast<HFONT>(SendMessage(again, WM_GETFONT, 0, 0)), systemFont);
        }
    }
}

} // namespace
} // namespace dialogtest
