// The standard control classes (BUTTON, EDIT, STATIC, SCROLLBAR, COMBOBOX, LISTBOX) and
// what they share: colours from the parent, notifications, fonts, painting, per-window data
// and the messages they all answer alike (DefControlProc).
//
// Left out: owner-drawn and multiple-selection list boxes, multi-line edits, undo, a
// blinking caret, and timed auto-repeat: without timers a held scroll arrow repeats as
// mouse moves come in.
#pragma once

#include "gdi.h"
#include "user.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace w16::controls {

// Registers every standard class and the dialog class "#32770", once per USER session
// (after ResetUser again).
void registerSystemClasses();

// The top-level window that holds `hwnd` (itself when it is one).
HWND topLevelOf(HWND hwnd);

// WM_CTLCOLOR to the parent: selects its colours into `dc` and returns its brush.
HBRUSH parentColours(HWND control, HDC dc, int type);
// WM_COMMAND to the parent with the control's id and `code`.
void notifyParent(HWND control, WORD code);
// The control's font (WM_SETFONT), the system font when it has none.
HFONT fontOf(HWND control);
// Selects the control's font into `dc` (the caller restores with the returned font).
HFONT selectFont(HWND control, HDC dc);
void setFont(HWND control, HFONT font, bool redraw);
// A dotted focus frame.
void drawFocus(HDC dc, const RECT& rect);

// What every standard control answers alike, for the messages its procedure leaves to it:
// the font it is given and reports, a repaint when its text or its enabled state changes,
// a background that its painting covers; the font is forgotten with the window. Everything
// else goes to DefWindowProc.
LRESULT DefControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// WM_PAINT of a control: `paint(hwnd, dc, *record)` between BeginPaint and EndPaint, when
// the control has its record.
template <class T, class Paint> LRESULT paintControl(HWND hwnd, T* record, Paint paint) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (record) paint(hwnd, dc, *record);
    EndPaint(hwnd, &ps);
    return 0;
}

// Has resetControls call `clear`.
void clearOnReset(std::function<void()> clear);

// Per-window records of one control class, made at WM_NCCREATE and dropped at
// WM_NCDESTROY. resetControls empties every set, so a handle reused after ResetUser gets a
// fresh record.
template <class T> class Records {
  public:
    Records() {
        clearOnReset([this] { map_.clear(); });
    }
    Records(const Records&) = delete;
    Records& operator=(const Records&) = delete;

    // The record as a message to `hwnd` finds it: made at WM_NCCREATE, dropped at
    // WM_NCDESTROY (null from then on).
    T* track(HWND hwnd, UINT message) {
        if (message == WM_NCCREATE) return &make(hwnd);
        if (message == WM_NCDESTROY) {
            drop(hwnd);
            return nullptr;
        }
        return find(hwnd);
    }
    T& make(HWND hwnd) { return *(map_[hwnd] = std::make_unique<T>()); }
    T* find(HWND hwnd) {
        auto it = map_.find(hwnd);
        return it == map_.end() ? nullptr : it->second.get();
    }
    void drop(HWND hwnd) { map_.erase(hwnd); }

  private:
    std::unordered_map<HWND, std::unique_ptr<T>> map_;
};

// A click as the mouse or Space would make it: auto buttons change their check, the
// parent hears BN_CLICKED.
void clickButton(HWND button);

LRESULT CALLBACK ButtonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK StaticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK EditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ScrollBarProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ComboBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ListBoxProc(HWND, UINT, WPARAM, LPARAM);
// The drop-down list of a combo box.
LRESULT CALLBACK ComboListProc(HWND, UINT, WPARAM, LPARAM);

// Forgets the records of every control.
void resetControls();

// The host's clipboard, which the edit controls cut and copy to and paste from, in the
// program's single-byte text; empty without a backend.
std::string clipboardText();
void setClipboardText(const std::string& text);

} // namespace w16::controls
