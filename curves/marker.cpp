/*
 * Converts between marker positions and days, and carries a marker move through both panes. A
 * click or a drag step ends in StoreMark, which records the new x in the window's Ginfo slot and
 * then sends WM_MARKMOVED, by which the screen moves its line. The caption and the date are worked
 * out from the stored x, so it has to be stored before either is refreshed.
 */
#include "curves/marker.h"

#include <cstdio>
#include <cstring>

#include "curves/caption_text.h"
#include "curves/curve_window.h"
#include "state/globals.h"
#include "state/registry.h"

int16_t Dragging = 0;
int16_t LastCursorX = 0;

namespace {

constexpr int16_t CLICK_LEFT = 7;
constexpr int16_t CLICK_RIGHT = 396;
constexpr int16_t DRAG_LEFT = 10;
constexpr int16_t DRAG_RIGHT = 390;
constexpr int16_t TRACK_ROW = 15;
constexpr int16_t BUTTON_HALF = 4; // the button spans x - 4 .. x + 5
constexpr int16_t BUTTON_TOP = 5;
constexpr int16_t BUTTON_WIDTH = 10;
constexpr int16_t BUTTON_HEIGHT = 20;
constexpr int16_t STRIP_BOTTOM = 403;
constexpr int TITLE_SIZE = 32;

// Stores the new x in the curve window's slot and reports the move to the window.
void StoreMark(HWND curveWindow, int16_t x) {
    int16_t slot = GETMDIWINDOW(curveWindow);
    if (slot < 0) return;
    int16_t old = Ginfo[slot].markX;
    // Stored before the message goes out, because the screen repaints while handling it and must
    // already find the new x.
    Ginfo[slot].markX = x;
    SendMessage(curveWindow, WM_MARKMOVED, static_cast<WPARAM>(old), MAKELONG(x, 0));
}

void PlaceButton(HWND button, int16_t x) {
    MoveWindow(button, static_cast<int16_t>(x - BUTTON_HALF), BUTTON_TOP, BUTTON_WIDTH,
               BUTTON_HEIGHT, TRUE);
}

} // namespace

int16_t MarkerOffset(int16_t markX) {
    // Column 5 is the forecast day: x = 64 gives 65 / 13 - 5 = 0, and x = 12 gives 13 / 13 - 5 =
    // -4.
    return static_cast<int16_t>((markX + 1) / DAY_WIDTH - 5);
}

int16_t SnapToDay(int16_t x) {
    if (x < CLICK_LEFT || x > CLICK_RIGHT) return -1;
    // Column k takes the 13 pixels from 13 * k - 6 to 13 * k + 6: x = 19 gives 25 / 13 = 1 and so
    // 12, while x = 20 gives 2 and so 25. The click range covers columns 1 to 30.
    return static_cast<int16_t>((x + 6) / DAY_WIDTH * DAY_WIDTH - 1);
}

YMD MarkerDate(int16_t markX) {
    return day.getDay(day.getToday(), MarkerOffset(markX));
}

void SetCaptionDate(HWND curveWindow) {
    char title[TITLE_SIZE + 32];
    GetWindowText(curveWindow, title, TITLE_SIZE);
    // Drops the date added by an earlier call, so dates do not pile up; the window's name itself
    // must therefore contain no blank.
    LSTRDEL(title, TITLE_SIZE - 1);
    if (DisplayDate == 1) {
        YMD date = MarkerDate(MarkOf(curveWindow));
        char* end = title + std::strlen(title);
        std::snprintf(end, sizeof title - static_cast<size_t>(end - title),
                      "  -  %04d, %02d, %02d", date.year, date.month, date.day);
    }
    SetWindowText(curveWindow, title);
}

void ClickToDay(HWND panel, int16_t x) {
    int16_t column = SnapToDay(x);
    if (column < 0) return;
    PlaceButton(GetWindow(panel, GW_CHILD), column);
    StoreMark(GetParent(panel), column);
}

void DragMarkStep(HWND panel, HWND button) {
    POINT left{DRAG_LEFT, TRACK_ROW};
    POINT right{DRAG_RIGHT, TRACK_ROW};
    ClientToScreen(panel, &left);
    ClientToScreen(panel, &right);
    POINT cursor;
    GetCursorPos(&cursor);
    // Both the button's mouse moves and its colour requests lead here, so a step with an unchanged
    // x is dropped. The bounds were converted to screen coordinates to match the cursor.
    if (cursor.x == LastCursorX || cursor.x < left.x || cursor.x > right.x) return;
    LastCursorX = cursor.x;
    RECT row{static_cast<int16_t>(cursor.x - BUTTON_HALF), left.y,
             static_cast<int16_t>(cursor.x + BUTTON_HALF), left.y};
    // The confining strip is rebuilt around the cursor at each step, and stays in force until the
    // button's release lifts it.
    ClipCursor(&row);
    SetCursorPos(cursor.x, left.y);
    POINT inPanel{cursor.x, left.y};
    ScreenToClient(panel, &inPanel);
    StoreMark(GetParent(panel), inPanel.x);
    PlaceButton(button, inPanel.x);
    // Sent directly so that the panel's paint code runs at once and puts the new date into the
    // caption.
    SendMessage(panel, WM_PAINT, 0, 0);
}

void MoveScreenMark(HWND screen, int16_t oldX, int16_t newX) {
    RECT gone{static_cast<int16_t>(oldX - 1), 0, static_cast<int16_t>(oldX + 1), STRIP_BOTTOM};
    InvalidateRect(screen, &gone, TRUE);
    // Painting between the two invalidations erases the old line right away; the slot already
    // holds the new x, so the old line is not drawn again.
    SendMessage(screen, WM_PAINT, 0, 0);
    RECT comes{static_cast<int16_t>(newX - 1), 0, static_cast<int16_t>(newX + 1), STRIP_BOTTOM};
    InvalidateRect(screen, &comes, FALSE);
}

void ResetMarkerState() {
    Dragging = 0;
    LastCursorX = 0;
}
