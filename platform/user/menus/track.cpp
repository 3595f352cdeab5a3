/*
 * Runs a modal menu loop for one window: trackMenus builds a Loop on its stack, publishes it
 * through `current`, and pumps messages until a handler sets `done`, or the owner or its mouse
 * capture is lost. Mouse and key handlers move the selection with selectBarEntry and setHot, and
 * grow or cut the stack of open popups with openPopup and closeFrom. A chosen command is only
 * recorded, then posted once the popups are gone. Painting reads `current` to learn what is
 * highlighted. Messages sent on the way run program code, so menus and windows are held as handles
 * and looked up again.
 */
#include "platform/user/menus/track.h"

#include "gdi.h"
#include "platform/user/input.h"
#include "platform/user/menus/draw.h"
#include "platform/user/menus/window_menus.h"
#include "platform/user/nonclient.h"
#include "platform/user/position.h"

#include <cctype>

namespace w16::menus {
namespace {

constexpr char kPopupClass[] = "#32768";

// One entry of the bar the loop walks: the system menu box, then the bar's items.
struct BarEntry {
    RECT screen{};
    HWND systemOf = 0;  // the window whose system menu this box opens; 0 for a bar item
    size_t index = 0;   // in the window's bar menu
};

// One open popup. Its place in Loop::popups is its depth: level 0 drops from a bar entry, and
// level n + 1 opens from an item of level n.
struct Level {
    HMENU menu = 0;
    HWND window = 0;
    HWND systemOf = 0;  // a system menu's window, which gets its commands
    int hot = -1;
    // Computed once, when the popup opens. Hit testing and painting both use it, so the item under
    // the mouse is the item drawn there.
    PopupLayout layout;
    POINT origin{};  // screen position of the content area
};

struct Loop {
    HWND owner = 0;     // gets the messages and the command
    HMENU bar = 0;      // the owner's bar menu, or 0
    std::vector<BarEntry> entries;
    // Index in `entries`, not in the bar menu; -1 while nothing is selected.
    int barHot = -1;
    std::vector<Level> popups;
    bool done = false;
    // Stays 0 when the loop is left without a command, and then nothing is posted.
    UINT chosenMessage = 0;
    UINT chosenId = 0;
    HWND chosenTarget = 0;
    DWORD openedAt = 0;  // when a click opened the system menu, for the double-click
};

// Points at the Loop on trackMenus' stack, so it must be cleared before that function returns.
// Non-null also means a loop is running, which keeps a second one from starting.
Loop* current = nullptr;

RECT offsetRect(const RECT& r, int dx, int dy) {
    return {static_cast<int16_t>(r.left + dx), static_cast<int16_t>(r.top + dy), static_cast<int16_t>(r.right + dx),
            static_cast<int16_t>(r.bottom + dy)};
}

// The right and bottom edges lie outside, so neighbours that share an edge never both match: a box
// from 10 to 20 holds x = 19 but not x = 20.
bool inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

user::Window* ownerWindow(const Loop& loop) { return user::find(loop.owner); }

// The order is the order Left and Right walk: the window's own system box, a maximized MDI child's
// box, then the bar's items. Frame rectangles are relative to the window and are shifted here;
// barItemRects already gives screen positions.
std::vector<BarEntry> barEntries(const user::Window& w) {
    std::vector<BarEntry> entries;
    RECT window = user::screenRect(w);
    user::FrameLayout frame = user::frameLayout(w);
    if (w.style & WS_SYSMENU) {
        // A minimized window has its whole rectangle as the system box.
        RECT box = (w.style & WS_MINIMIZE) ? window : offsetRect(frame.sysBox, window.left, window.top);
        if (!IsRectEmpty(&box)) entries.push_back({box, w.handle, 0});
    }
    if (!w.isChild() && !IsRectEmpty(&frame.menuBar))
        if (BarBoxes boxes = barBoxes(w, frame.menuBar); boxes.child)
            entries.push_back({offsetRect(boxes.systemBox, window.left, window.top), boxes.child, 0});
    std::vector<RECT> items = barItemRects(w);
    for (size_t i = 0; i < items.size(); ++i) entries.push_back({items[i], 0, i});
    return entries;
}

// Null for a system box, for an entry out of range, and for an index past the end of a bar that
// has been shortened since the entries were built. The pointer leads into the menu's item list, so
// it should not be kept across a message to the program.
const Item* barItem(const Loop& loop, int entry) {
    if (entry < 0 || entry >= static_cast<int>(loop.entries.size()) || loop.entries[entry].systemOf) return nullptr;
    const Menu* bar = find(loop.bar);
    size_t index = loop.entries[entry].index;
    return bar && index < bar->items.size() ? &bar->items[index] : nullptr;
}

// The bar and the system-menu boxes show the selection: the owner's frame carries both.
void repaintBar(const Loop& loop) {
    if (user::Window* w = ownerWindow(loop); w && user::isShown(*w)) user::paintFrame(*w);
}

// An index of -1, which setHot passes when it clears a highlight, sends nothing.
void menuSelect(const Loop& loop, HMENU menu, int index, bool system) {
    const Menu* m = find(menu);
    if (!m || index < 0 || index >= static_cast<int>(m->items.size())) return;
    const Item& item = m->items[index];
    UINT flags = (item.flags & ~MF_HELP) | MF_HILITE | (system ? MF_SYSMENU : 0);
    SendMessage(loop.owner, WM_MENUSELECT, static_cast<WPARAM>(item.id), MAKELPARAM(flags, menu));
}

void selectBarEntry(Loop& loop, int entry) {
    if (entry == loop.barHot) return;
    // Stored before the repaint, because the frame's painting asks selectedBarItem and
    // systemBoxSelected, which read it through `current`.
    loop.barHot = entry;
    repaintBar(loop);
    if (barItem(loop, entry))
        menuSelect(loop, loop.bar, static_cast<int>(loop.entries[entry].index), false);
    else if (entry >= 0 && loop.entries[entry].systemOf)
        if (user::Window* w = user::find(loop.entries[entry].systemOf))
            SendMessage(loop.owner, WM_MENUSELECT, systemMenuOf(*w), MAKELPARAM(MF_POPUP | MF_SYSMENU | MF_HILITE, 0));
}

// Closes the deepest popup first, down to and including `level`; 0 closes them all. With three
// open, closeFrom(loop, 1) destroys level 2, then level 1.
void closeFrom(Loop& loop, size_t level) {
    while (loop.popups.size() > level) {
        HWND window = loop.popups.back().window;
        // Taken off the stack before its window is destroyed, so code that runs during the
        // destruction no longer finds the level.
        loop.popups.pop_back();
        if (IsWindow(window)) DestroyWindow(window);
    }
}

// Shows `menu` with its content's top left near `at`, kept on the screen; `avoid` is the
// item it drops from, which a popup flipped upwards or leftwards must not cover.
void openPopup(Loop& loop, HMENU menu, HWND systemOf, int indexInParent, POINT at, const RECT& avoid, bool cascade) {
    // Sent before the menu is looked up and measured, so that items the program changes in its
    // handler are laid out as changed. The handler may also destroy the menu or the owner, hence
    // the test after it.
    SendMessage(loop.owner, WM_INITMENUPOPUP, menu, MAKELPARAM(indexInParent, systemOf ? 1 : 0));
    const Menu* m = find(menu);
    if (!m || !IsWindow(loop.owner)) return;
    Level level;
    level.menu = menu;
    level.systemOf = systemOf;
    SystemFontMeasure font;
    level.layout = layoutPopup(*m, systemMenuMetrics(), font.measure());
    int border = GetSystemMetrics(SM_CXBORDER);
    // The window adds a border on each side of the content: with a border of 1, content of 100 by
    // 60 needs a window of 102 by 62, and `origin` lies one pixel inside it.
    int width = level.layout.width + 2 * border, height = level.layout.height + 2 * border;
    int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
    int x = at.x, y = at.y;
    // Past the right edge a submenu flips to the left of its parent item, while a bar popup just
    // slides left. On a 640 wide screen a bar popup 102 wide wanted at 600 lands at 538.
    if (x + width > screenW) x = cascade ? avoid.left - width : screenW - width;
    // Downwards the roles swap: a submenu slides up until it fits, and a bar popup flips above its
    // entry, which sliding would cover.
    if (y + height > screenH) y = cascade ? screenH - height : avoid.top - height;
    x = std::max(x, 0);
    y = std::max(y, 0);
    level.origin = {static_cast<int16_t>(x + border), static_cast<int16_t>(y + border)};
    user::Window* owner = ownerWindow(loop);
    user::Window* top = owner ? user::topLevelOf(*owner) : nullptr;
    level.window = CreateWindow(kPopupClass, "", WS_POPUP | WS_BORDER, static_cast<int16_t>(x), static_cast<int16_t>(y),
                                static_cast<int16_t>(width), static_cast<int16_t>(height), top ? top->handle : HWND(0),
                                0, 0, nullptr);
    // Pushed before the window is shown, because popupProc finds its menu and layout by searching
    // the levels for its window handle.
    loop.popups.push_back(level);
    if (user::Window* popup = user::find(level.window))
        user::setWindowPos(*popup, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

// Whatever was open closes first, so an entry without a usable popup, such as a plain command on
// the bar or a greyed item, ends up selected with nothing open. An entry of -1 only closes.
void openBarPopup(Loop& loop, int entry) {
    closeFrom(loop, 0);
    if (entry < 0 || entry >= static_cast<int>(loop.entries.size())) return;
    const BarEntry& e = loop.entries[entry];
    POINT at{e.screen.left, e.screen.bottom};
    if (e.systemOf) {
        user::Window* w = user::find(e.systemOf);
        HMENU menu = w ? systemMenuOf(*w) : 0;
        if (!menu) return;
        // Done before openPopup sends WM_INITMENUPOPUP, so the program's handler can still change
        // the states set here.
        updateSystemMenu(*w, menu);
        openPopup(loop, menu, e.systemOf, 0, at, e.screen, false);
    } else if (const Item* item = barItem(loop, entry); item && item->isPopup() && !item->isInactive()) {
        openPopup(loop, item->submenu(), 0, static_cast<int>(e.index), at, e.screen, false);
    }
}

// `level` must be open. An unchanged item returns early, so mouse moves within one item neither
// repaint nor repeat WM_MENUSELECT.
void setHot(Loop& loop, size_t level, int hot) {
    Level& l = loop.popups[level];
    if (l.hot == hot) return;
    l.hot = hot;
    InvalidateRect(l.window, nullptr, FALSE);
    menuSelect(loop, l.menu, hot, l.systemOf != 0);
}

const Item* hotItem(const Loop& loop, size_t level) {
    const Level& l = loop.popups[level];
    const Menu* m = find(l.menu);
    return m && l.hot >= 0 && l.hot < static_cast<int>(m->items.size()) ? &m->items[l.hot] : nullptr;
}

void openSubmenu(Loop& loop, size_t level) {
    const Item* item = hotItem(loop, level);
    if (!item || !item->isPopup() || item->isInactive()) return;
    // A click on an item whose submenu is already open keeps that popup, without another
    // WM_INITMENUPOPUP.
    if (loop.popups.size() > level + 1 && loop.popups[level + 1].menu == item->submenu()) return;
    closeFrom(loop, level + 1);
    const Level& l = loop.popups[level];
    // A copy in screen coordinates. openPopup pushes onto loop.popups, which can move the levels,
    // so `l` must not be used after that call. The submenu inherits systemOf, and with it the
    // target of its commands.
    RECT r = offsetRect(l.layout.items[l.hot], l.origin.x, l.origin.y);
    openPopup(loop, item->submenu(), l.systemOf, l.hot, {r.right, r.top}, r, true);
}

// The next item from `from` that is no separator, round the menu; -1 when there is none.
int nextSelectable(const Menu& m, int from, int step) {
    int count = static_cast<int>(m.items.size());
    // The last step comes back to `from` itself, so a menu with one selectable item keeps it. An
    // empty menu skips the loop and with it the division by zero.
    for (int i = 1; i <= count; ++i) {
        // The second modulo brings negative results back into range: with 5 items, going up from 0
        // gives -1, then 4. Starting at -1 with step 1 gives item 0.
        int k = ((from + step * i) % count + count) % count;
        if (!m.items[k].isSeparator()) return k;
    }
    return -1;
}

// Enter or a click on the hot item of a popup: a submenu opens, a command ends the loop.
void activateHot(Loop& loop, size_t level) {
    const Item* item = hotItem(loop, level);
    if (!item || item->isSeparator()) return;
    if (item->isPopup()) {
        openSubmenu(loop, level);
        // Tested again because an inactive item or a menu destroyed by the program opens nothing.
        if (loop.popups.size() > level + 1)
            if (const Menu* m = find(loop.popups[level + 1].menu)) setHot(loop, level + 1, nextSelectable(*m, -1, 1));
        return;
    }
    if (item->isInactive()) return;
    // A system menu's command goes to the window the menu belongs to, which may be an MDI child
    // and not the owner of the loop.
    HWND systemOf = loop.popups[level].systemOf;
    loop.chosenMessage = systemOf ? WM_SYSCOMMAND : WM_COMMAND;
    loop.chosenId = item->id;
    loop.chosenTarget = systemOf ? systemOf : loop.owner;
    loop.done = true;
}

void openBarWithFirstItem(Loop& loop, int entry) {
    selectBarEntry(loop, entry);
    openBarPopup(loop, entry);
    if (!loop.popups.empty())
        if (const Menu* m = find(loop.popups[0].menu)) setHot(loop, 0, nextSelectable(*m, -1, 1));
}

void moveOnBar(Loop& loop, int step) {
    int count = static_cast<int>(loop.entries.size());
    if (count == 0) return;
    // Read before closeFrom empties the stack. The walk keeps its mode: with a popup open the next
    // entry opens too, otherwise only the selection moves. With 4 entries, a step of -1 from entry
    // 0 gives 3.
    bool wasOpen = !loop.popups.empty();
    int entry = ((loop.barHot + step) % count + count) % count;
    closeFrom(loop, 0);
    if (wasOpen)
        openBarWithFirstItem(loop, entry);
    else
        selectBarEntry(loop, entry);
}

// Callers pass `key` in lower case. The first match wins when two items share a mnemonic, and
// greyed items match as well.
int mnemonicIn(const Menu& m, char key) {
    for (size_t i = 0; i < m.items.size(); ++i)
        if (!m.items[i].isSeparator() && mnemonicOf(m.items[i].text) == key) return static_cast<int>(i);
    return -1;
}

int barEntryOfMnemonic(const Loop& loop, char key) {
    for (size_t e = 0; e < loop.entries.size(); ++e)
        if (const Item* item = barItem(loop, static_cast<int>(e)); item && mnemonicOf(item->text) == key)
            return static_cast<int>(e);
    return -1;
}

void onCharacter(Loop& loop, WPARAM ch) {
    // The cast to unsigned char comes first because tolower is undefined for negative values other
    // than EOF, which characters above 127 could become.
    char key = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (!loop.popups.empty()) {
        size_t level = loop.popups.size() - 1;
        const Menu* m = find(loop.popups[level].menu);
        int k = m ? mnemonicIn(*m, key) : -1;
        if (k < 0) {
            MessageBeep(0);
            return;
        }
        setHot(loop, level, k);
        activateHot(loop, level);
        return;
    }
    int entry = barEntryOfMnemonic(loop, key);
    if (entry < 0)
        MessageBeep(0);
    else
        openBarWithFirstItem(loop, entry);
}

void onKey(Loop& loop, const MSG& m) {
    bool open = !loop.popups.empty();
    size_t deepest = open ? loop.popups.size() - 1 : 0;
    switch (m.wParam) {
    case VK_ESCAPE:
        // With several entries Escape closes one popup at a time, and only a press with none open
        // leaves. With a single entry it leaves at once from any depth.
        if (!open || loop.entries.size() <= 1) {
            loop.done = true;
        } else {
            closeFrom(loop, deepest);
        }
        return;
    case VK_LEFT:
        if (loop.popups.size() >= 2)
            closeFrom(loop, deepest);
        else
            moveOnBar(loop, -1);
        return;
    case VK_RIGHT:
        if (open) {
            const Item* item = hotItem(loop, deepest);
            if (item && item->isPopup() && !item->isInactive()) {
                activateHot(loop, deepest);
                return;
            }
        }
        moveOnBar(loop, 1);
        return;
    case VK_UP:
    case VK_DOWN:
        if (!open) {
            openBarWithFirstItem(loop, loop.barHot);
        } else if (const Menu* menu = find(loop.popups[deepest].menu)) {
            int k = nextSelectable(*menu, loop.popups[deepest].hot, m.wParam == VK_DOWN ? 1 : -1);
            if (k >= 0) setHot(loop, deepest, k);
        }
        return;
    case VK_RETURN:
        if (open)
            activateHot(loop, deepest);
        else
            openBarWithFirstItem(loop, loop.barHot);
        return;
    }
    // Turns the remaining keys into the WM_CHAR or WM_SYSCHAR that onCharacter matches against
    // mnemonics. The keys handled above return earlier, so Enter or Escape never reaches it as a
    // character and beeps.
    TranslateMessage(&m);
}

// Where a screen point falls: a popup level and its item, or the bar entry.
struct Hit {
    int level = -1;  // popup level, or -1 for none
    int item = -1;
    int entry = -1;  // bar entry when level is -1
};

Hit hitAt(const Loop& loop, POINT p) {
    // Deepest first, since a submenu can overlap its parent and lies on top of it. Popups are
    // tried before the bar for the same reason.
    for (size_t i = loop.popups.size(); i-- > 0;) {
        const Level& l = loop.popups[i];
        RECT r{};
        GetWindowRect(l.window, &r);
        if (inside(r, p)) {
            // The layout counts from the content's corner: the point (210, 95) with an origin of
            // (201, 81) becomes (9, 14).
            POINT local{static_cast<int16_t>(p.x - l.origin.x), static_cast<int16_t>(p.y - l.origin.y)};
            return {static_cast<int>(i), itemAt(l.layout.items, local), -1};
        }
    }
    for (size_t e = 0; e < loop.entries.size(); ++e)
        if (inside(loop.entries[e].screen, p)) return {-1, -1, static_cast<int>(e)};
    return {};
}

void onMouseMove(Loop& loop, POINT p, bool buttonDown) {
    Hit hit = hitAt(loop, p);
    if (hit.level >= 0) {
        size_t level = static_cast<size_t>(hit.level);
        const Menu* m = find(loop.popups[level].menu);
        int item = hit.item >= 0 && m && !m->items[hit.item].isSeparator() ? hit.item : -1;
        if (item < 0 && loop.popups.size() > level + 1) return;  // keep the way to an open submenu
        setHot(loop, level, item);
        if (item >= 0) {
            closeFrom(loop, level + 1);
            openSubmenu(loop, level);
        }
        return;
    }
    // Merely passing over the bar must not disturb a selection made with the keyboard, so entries
    // follow the mouse only while the button is down or a popup is open.
    if (hit.entry >= 0 && hit.entry != loop.barHot && (buttonDown || !loop.popups.empty())) {
        selectBarEntry(loop, hit.entry);
        openBarPopup(loop, hit.entry);
    }
}

void onButtonDown(Loop& loop, const MSG& m) {
    Hit hit = hitAt(loop, m.pt);
    // A press inside a popup does nothing yet; onButtonUp acts on the release.
    if (hit.level >= 0) return;
    if (hit.entry < 0) {
        loop.done = true;
        return;
    }
    bool sameOpen = hit.entry == loop.barHot && !loop.popups.empty();
    HWND systemOf = loop.entries[hit.entry].systemOf;
    // The unsigned difference stays right when the tick count wraps: 0x10 minus 0xFFFFFFF0 is 32
    // ms.
    if (sameOpen && systemOf && m.time - loop.openedAt <= GetDoubleClickTime()) {
        // A double-click closes from the system-menu box and restores from an icon.
        loop.chosenMessage = WM_SYSCOMMAND;
        loop.chosenId = IsIconic(systemOf) ? SC_RESTORE : SC_CLOSE;
        loop.chosenTarget = systemOf;
        loop.done = true;
    } else if (sameOpen) {
        loop.done = true;
    } else {
        selectBarEntry(loop, hit.entry);
        openBarPopup(loop, hit.entry);
        loop.openedAt = m.time;
    }
}

// Only a release on a popup item counts. One over the bar leaves the popup open, so both click,
// then click and press, drag, release work.
void onButtonUp(Loop& loop, POINT p) {
    Hit hit = hitAt(loop, p);
    if (hit.level < 0 || hit.item < 0) return;
    setHot(loop, static_cast<size_t>(hit.level), hit.item);
    activateHot(loop, static_cast<size_t>(hit.level));
}

// Alt or F10 pressed and released alone leaves, as it entered.
void onKeyUp(Loop& loop, const MSG& m) {
    user::Window* owner = user::find(loop.owner);
    user::Window* top = owner ? user::topLevelOf(*owner) : nullptr;
    if (top && user::takeLonelyMenuKeyRelease(top->handle, m.wParam)) loop.done = true;
}

void runLoop(Loop& loop) {
    // Capture brings the owner mouse messages from outside its windows too, which is how a click
    // elsewhere can end the loop.
    SetCapture(loop.owner);
    while (!loop.done) {
        MSG m;
        if (!GetMessage(&m, 0, 0, 0)) {
            // WM_QUIT was meant for the program's own message loop, so it is posted again for that
            // loop to find.
            PostQuitMessage(static_cast<int16_t>(m.wParam));
            break;
        }
        switch (m.message) {
        case WM_MOUSEMOVE: onMouseMove(loop, m.pt, (m.wParam & MK_LBUTTON) != 0); break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN: onButtonDown(loop, m); break;
        case WM_LBUTTONUP: onButtonUp(loop, m.pt); break;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: onKey(loop, m); break;
        case WM_CHAR:
        case WM_SYSCHAR: onCharacter(loop, m.wParam); break;
        case WM_KEYUP:
        case WM_SYSKEYUP: onKeyUp(loop, m); break;
        case WM_RBUTTONUP:
        case WM_NCMOUSEMOVE: break;
        // Painting, timers and the like go on during the loop; the popups' own WM_PAINT arrives
        // this way.
        default: DispatchMessage(&m); break;
        }
        // A handler may have destroyed the owner, or another window may have taken the capture.
        // The release below then leaves a foreign capture alone.
        if (!IsWindow(loop.owner) || GetCapture() != loop.owner) break;
    }
    if (GetCapture() == loop.owner) ReleaseCapture();
}

} // namespace

void trackMenus(user::Window& w, MenuStart start, LPARAM detail) {
    if (current) return;  // one menu loop at a time
    Loop loop;
    loop.owner = w.handle;
    // A child window's id is no menu handle, so it must not be read as one.
    loop.bar = w.isChild() ? HMENU(0) : static_cast<HMENU>(w.id);
    loop.entries = barEntries(w);
    if (loop.entries.empty()) return;
    current = &loop;
    SendMessage(loop.owner, WM_INITMENU, loop.bar ? loop.bar : systemMenuOf(w), 0);
    // Skips the system boxes: with the window's box, a child's box and two items it stops at 2.
    // The bound keeps it on the last entry when there are only boxes.
    int firstBarItem = 0;
    while (firstBarItem + 1 < static_cast<int>(loop.entries.size()) && loop.entries[firstBarItem].systemOf) ++firstBarItem;
    switch (start) {
    case MenuStart::Bar: selectBarEntry(loop, firstBarItem); break;
    case MenuStart::BarPoint: {
        // The signed casts keep points left of or above the screen's origin: 0xFFF6 is -10.
        POINT p{static_cast<int16_t>(LOWORD(detail)), static_cast<int16_t>(HIWORD(detail))};
        Hit hit = hitAt(loop, p);
        selectBarEntry(loop, hit.entry);
        openBarPopup(loop, hit.entry);
        // The click that started the loop counts as the first half of a double-click on the system
        // box.
        loop.openedAt = GetMessageTime();
        if (hit.entry < 0) loop.done = true;
        break;
    }
    case MenuStart::Mnemonic: {
        int entry = barEntryOfMnemonic(loop, static_cast<char>(std::tolower(static_cast<int>(detail))));
        if (entry < 0) {
            MessageBeep(0);
            loop.done = true;
        } else {
            openBarWithFirstItem(loop, entry);
        }
        break;
    }
    case MenuStart::SystemMenu: {
        // detail names the window whose system menu opens: this one, or its maximized child.
        HWND of = detail ? static_cast<HWND>(detail) : w.handle;
        int entry = -1;
        for (size_t e = 0; e < loop.entries.size(); ++e)
            if (loop.entries[e].systemOf == of) entry = static_cast<int>(e);
        if (entry < 0)
            loop.done = true;
        else
            openBarWithFirstItem(loop, entry);
        loop.openedAt = GetMessageTime();
        break;
    }
    }
    if (IsWindow(loop.owner)) runLoop(loop);
    closeFrom(loop, 0);
    // Cleared before repaintBar, so the bar is drawn without a highlight, and after closeFrom.
    current = nullptr;
    if (!IsWindow(loop.owner)) return;
    SendMessage(loop.owner, WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0));
    repaintBar(loop);
    // Posted, not sent, so the program handles the command from its own message loop, after this
    // one has ended.
    if (loop.chosenMessage) PostMessage(loop.chosenTarget, loop.chosenMessage, static_cast<WPARAM>(loop.chosenId), 0);
}

bool systemBoxSelected(HWND hwnd) {
    return current && current->barHot >= 0 && current->entries[current->barHot].systemOf == hwnd;
}

// System boxes give -1 because their index is 0, which would otherwise highlight the bar's first
// item.
int selectedBarItem(HWND hwnd) {
    if (!current || current->owner != hwnd || current->barHot < 0) return -1;
    const BarEntry& e = current->entries[current->barHot];
    return e.systemOf ? -1 : static_cast<int>(e.index);
}

namespace {

LRESULT CALLBACK popupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // A click on a popup must not take the activation from the program's window.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_ERASEBKGND: return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint and EndPaint run even when no level matches, since they validate the window;
        // without them WM_PAINT would keep coming.
        HDC dc = BeginPaint(hwnd, &ps);
        if (current)
            for (const Level& level : current->popups)
                if (level.window == hwnd)
                    if (const Menu* m = find(level.menu)) drawPopup(dc, *m, level.layout, level.hot);
        EndPaint(hwnd, &ps);
        return 0;
    }
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

void registerPopupClass() {
    WNDCLASS wc{};
    // Asks the system to keep the screen under the popup, so closing it need not make the windows
    // below repaint.
    wc.style = CS_SAVEBITS;
    wc.lpfnWndProc = popupProc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = kPopupClass;
    RegisterClass(&wc);
}

void resetTracking() { current = nullptr; }

} // namespace w16::menus
