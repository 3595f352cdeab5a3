// Input: backend events become mouse and key messages when the queue asks for input, so
// hit testing and activation see the windows as they are at that moment. Also
// TranslateMessage's characters, GetKeyState, GetAsyncKeyState and the clock
// (GetTickCount, GetCurrentTime, GetDoubleClickTime).
#include "platform/user/input.h"

#include "platform/backend/text.h"
#include "platform/user/cursor.h"
#include "platform/user/focus.h"
#include "platform/user/host.h"
#include "platform/user/position.h"
#include "platform/user/session.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>

namespace w16::user {
namespace {

constexpr WORD kDoubleClickTime = 500;

struct Click {
    HWND hwnd = 0;
    UINT message = 0;
    DWORD time = 0;
    POINT point{};
};

struct InputState {
    std::deque<BackendEvent> lookahead;  // events read ahead of their turn
    std::deque<MSG> ready;               // converted, not yet removed
    std::array<BYTE, 256> keys{};        // 0x80 held, 0x01 toggled
    Click lastClick;
    // Characters typed with the last key message, for TranslateMessage.
    MSG keyMessage{};
    std::string keyText;
    // Alt or F10 held with nothing else pressed since, and the top-level window it went to;
    // then its release, when that came to the same window.
    MenuKeyPress armed;
    MenuKeyPress lonelyRelease;
};

InputState& in() {
    static InputState instance;
    return instance;
}

Backend* backend() { return state().backend; }

bool nextEvent(BackendEvent& e) {
    InputState& s = in();
    if (!s.lookahead.empty()) {
        e = std::move(s.lookahead.front());
        s.lookahead.pop_front();
        return true;
    }
    return backend() && backend()->pollEvent(e);
}

bool inRange(UINT message, UINT first, UINT last) {
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

void setKey(WORD vk, bool down) {
    BYTE& k = in().keys[vk & 0xFF];
    if (down && !(k & 0x80)) k ^= 0x01;
    k = down ? static_cast<BYTE>(k | 0x80) : static_cast<BYTE>(k & ~0x80);
}

bool held(WORD vk) { return (in().keys[vk & 0xFF] & 0x80) != 0; }

WORD buttonKey(MouseButton b) {
    return b == MouseButton::Left ? VK_LBUTTON : b == MouseButton::Right ? VK_RBUTTON : VK_MBUTTON;
}

UINT clientButtonMessage(MouseButton b, bool down) {
    UINT base = b == MouseButton::Left ? WM_LBUTTONDOWN : b == MouseButton::Right ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
    return down ? base : base + 1;
}

void sendParentNotifyClick(Window& child, UINT message, POINT screen) {
    for (Window* w = &child; w->isChild() && !(w->exStyle & WS_EX_NOPARENTNOTIFY);) {
        Window* parent = find(w->parent);
        if (!parent) return;
        HWND next = parent->handle;
        POINT p = screen;
        ScreenToClient(next, &p);
        SendMessage(next, WM_PARENTNOTIFY, static_cast<WPARAM>(message), MAKELPARAM(p.x, p.y));
        if (!(w = find(next))) return;
    }
}

void queue(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, DWORD time) {
    in().ready.push_back({hwnd, message, wParam, lParam, time, cursorPosition()});
}

HWND topLevelHandle(HWND hwnd) {
    Window* w = find(hwnd);
    Window* top = w ? topLevelOf(*w) : nullptr;
    return top ? top->handle : 0;
}

bool isMenuKey(WORD vk) { return vk == VK_MENU || vk == VK_F10; }

// Alt or F10 enters the menu only when pressed and released in one window with no other
// key or click between: the Alt of a shortcut is released after the shortcut has run,
// often in the window it opened.
void followMenuKey(WORD vk, bool up, bool repeat, HWND target) {
    InputState& s = in();
    if (!up) {
        const bool stillHeld = repeat && s.armed.key == vk;
        if (!stillHeld) s.armed = isMenuKey(vk) ? MenuKeyPress{vk, topLevelHandle(target)} : MenuKeyPress{};
        return;
    }
    if (!isMenuKey(vk)) return;
    const bool lonely = s.armed.key == vk && s.armed.window && s.armed.window == topLevelHandle(target);
    s.lonelyRelease = lonely ? s.armed : MenuKeyPress{};
    s.armed = {};
}

bool isDoubleClick(HWND hwnd, UINT downMessage, DWORD time, POINT p) {
    Click& last = in().lastClick;
    int dx = std::abs(p.x - last.point.x), dy = std::abs(p.y - last.point.y);
    bool dbl = last.hwnd == hwnd && last.message == downMessage && time - last.time <= kDoubleClickTime &&
               dx <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 && dy <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    last = dbl ? Click{} : Click{hwnd, downMessage, time, p};
    return dbl;
}

void convertMouse(const BackendEvent& e) {
    State& s = state();
    POINT p = trackCursor(e.point);
    bool down = e.kind == BackendEvent::Kind::ButtonDown;
    bool up = e.kind == BackendEvent::Kind::ButtonUp;
    if (down || up) setKey(buttonKey(e.button), down);
    if (down) in().armed = {};
    UINT clientMessage = (down || up) ? clientButtonMessage(e.button, down) : WM_MOUSEMOVE;

    if (Window* c = find(s.capture)) {
        POINT cp = p;
        ScreenToClient(c->handle, &cp);
        queue(c->handle, clientMessage, mouseKeyFlags(), MAKELPARAM(cp.x, cp.y), e.time);
        return;
    }
    int16_t hit = HTNOWHERE;
    HWND hwnd = windowAt(p, [&hit, p](HWND candidate) {
        hit = !isEnabledTree(*find(candidate))
                  ? int16_t(HTERROR)
                  : static_cast<int16_t>(SendMessage(candidate, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)));
        return hit != HTTRANSPARENT || !find(candidate);
    });
    if (!find(hwnd)) return;
    if (down && hit != HTERROR) {
        Window* top = topLevelOf(*find(hwnd));
        HWND topHandle = top ? top->handle : 0;
        if (topHandle && topHandle != s.active) {
            LRESULT how = SendMessage(hwnd, WM_MOUSEACTIVATE, topHandle, MAKELPARAM(hit, clientMessage));
            if (Window* t = find(topHandle); how != MA_NOACTIVATE && t && canActivate(*t)) activate(t, WA_CLICKACTIVE);
            if (how == MA_ACTIVATEANDEAT || !find(hwnd)) return;
        }
    }
    SendMessage(hwnd, WM_SETCURSOR, hwnd, MAKELPARAM(hit, clientMessage));
    if (hit == HTERROR || hit == HTNOWHERE || !find(hwnd)) return;

    if (hit == HTCLIENT) {
        UINT message = clientMessage;
        if (down && (find(hwnd)->cls->style & CS_DBLCLKS) && isDoubleClick(hwnd, message, e.time, p))
            message += 2;
        else if (down && !(find(hwnd)->cls->style & CS_DBLCLKS))
            in().lastClick = {};
        if (down) sendParentNotifyClick(*find(hwnd), clientMessage, p);
        if (!find(hwnd)) return;
        POINT cp = p;
        ScreenToClient(hwnd, &cp);
        queue(hwnd, message, mouseKeyFlags(), MAKELPARAM(cp.x, cp.y), e.time);
        return;
    }
    UINT message = clientMessage - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
    if (down && isDoubleClick(hwnd, message, e.time, p)) message += 2;
    queue(hwnd, message, static_cast<WPARAM>(hit), MAKELPARAM(p.x, p.y), e.time);
}

LPARAM keyData(WORD vk, bool up, bool wasDown, bool alt) {
    DWORD data = 1;
    data |= static_cast<DWORD>(vk & 0xFF) << 16;  // stands in for the scan code
    if (alt) data |= 1u << 29;
    if (wasDown) data |= 1u << 30;
    if (up) data |= 1u << 31;
    return static_cast<LPARAM>(data);
}

void syncModifiers(WORD vk, WORD modifiers) {
    if (vk != VK_SHIFT) setKey(VK_SHIFT, modifiers & ModShift);
    if (vk != VK_CONTROL) setKey(VK_CONTROL, modifiers & ModControl);
    if (vk != VK_MENU) setKey(VK_MENU, modifiers & ModAlt);
}

void convertKey(const BackendEvent& e) {
    State& s = state();
    bool up = e.kind == BackendEvent::Kind::KeyUp;
    WORD vk = e.virtualKey;
    bool wasDown = held(vk);
    syncModifiers(vk, e.modifiers);
    setKey(vk, !up);
    bool alt = held(VK_MENU) || (vk == VK_MENU && up);
    HWND target = s.focus ? s.focus : s.active;
    followMenuKey(vk, up, e.repeat, target);
    if (!target) return;
    // With no focus (a minimized active window), every key is a system key.
    bool system = !s.focus || (alt && !held(VK_CONTROL)) || vk == VK_F10;
    UINT message = system ? (up ? WM_SYSKEYUP : WM_SYSKEYDOWN) : (up ? WM_KEYUP : WM_KEYDOWN);
    queue(target, message, vk, keyData(vk, up, wasDown, alt), e.time);
    if (up) return;
    // The characters of this key arrive as the next event.
    InputState& is = in();
    is.keyMessage = is.ready.back();
    is.keyText.clear();
    BackendEvent next;
    if (nextEvent(next)) {
        if (next.kind == BackendEvent::Kind::Text)
            is.keyText = next.text;
        else
            is.lookahead.push_front(std::move(next));
    }
}

// The character a key makes on a US layout, for keys that came without text.
int keyChar(WORD vk, bool shift, bool control) {
    if (control && vk >= 'A' && vk <= 'Z') return vk - 'A' + 1;
    switch (vk) {
    case VK_BACK: return 8;
    case VK_TAB: return 9;
    case VK_RETURN: return 13;
    case VK_ESCAPE: return 27;
    case VK_SPACE: return ' ';
    }
    if (control) return -1;
    if (vk >= 'A' && vk <= 'Z') return shift ? vk : vk - 'A' + 'a';
    if (vk >= '0' && vk <= '9' && !shift) return vk;
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return vk - VK_NUMPAD0 + '0';
    return -1;
}

Window* enabledOwnedBy(Window* owner) {
    if (!owner) return nullptr;
    for (HWND h : desktop().children)
        if (Window* t = find(h); t->owner == owner->handle && canActivate(*t)) return t;
    return nullptr;
}

void convertHostEvent(const BackendEvent& e) {
    State& s = state();
    Window* top = windowOfHost(e.window);
    switch (e.kind) {
    case BackendEvent::Kind::Close:
        if (top) queue(top->handle, WM_SYSCOMMAND, SC_CLOSE, 0, e.time);
        break;
    case BackendEvent::Kind::Activated: {
        // Among its own windows the program's clicks and calls decide; the host's word
        // counts when the program comes back from elsewhere. Raising an owner and then its
        // popups moves the host's focus too, and must not move activation with it.
        if (s.appActive) break;
        // A window disabled by a modal popup hands activation to that popup.
        Window* target = top && canActivate(*top) ? top : enabledOwnedBy(top);
        if (!target) target = find(lastActiveWindow());
        if (target && canActivate(*target)) activate(target, WA_ACTIVE);
        break;
    }
    case BackendEvent::Kind::FocusLost: deactivateApp(); break;
    case BackendEvent::Kind::EndSession:
        beginSessionEnd();
        // Wakes whichever loop is waiting, so that it sees the end.
        queue(desktop().handle, WM_NULL, 0, 0, e.time);
        break;
    case BackendEvent::Kind::Moved: {
        if (!top) break;
        HWND hwnd = top->handle;
        // The host may size a window past its tracking limits; the window says where they are.
        MINMAXINFO info = defaultMinMaxInfo(*top);
        SendMessage(hwnd, WM_GETMINMAXINFO, 0, static_cast<LPARAM>(PtrToFar(&info)));
        if (!(top = find(hwnd))) break;
        int cx = std::clamp<int>(e.rect.right - e.rect.left, info.ptMinTrackSize.x, info.ptMaxTrackSize.x);
        int cy = std::clamp<int>(e.rect.bottom - e.rect.top, info.ptMinTrackSize.y, info.ptMaxTrackSize.y);
        bool asked = cx == e.rect.right - e.rect.left && cy == e.rect.bottom - e.rect.top;
        setWindowPos(*top, 0, e.rect.left, e.rect.top, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE, asked);
        break;
    }
    default: break;
    }
}

void convert(const BackendEvent& e) {
    switch (e.kind) {
    case BackendEvent::Kind::MouseMove:
    case BackendEvent::Kind::ButtonDown:
    case BackendEvent::Kind::ButtonUp: convertMouse(e); break;
    case BackendEvent::Kind::Wheel: {
        trackCursor(e.point);
        HWND target = state().focus ? state().focus : state().active;
        if (target) queue(target, WM_MOUSEWHEEL, static_cast<WPARAM>(e.wheelDelta), MAKELPARAM(e.point.x, e.point.y), e.time);
        break;
    }
    case BackendEvent::Kind::KeyDown:
    case BackendEvent::Kind::KeyUp: convertKey(e); break;
    case BackendEvent::Kind::Text: {
        HWND target = state().focus;
        if (target)
            for (char c : AnsiFromUtf8(e.text)) queue(target, WM_CHAR, static_cast<BYTE>(c), 1, e.time);
        break;
    }
    default: convertHostEvent(e); break;
    }
}

} // namespace

WPARAM mouseKeyFlags() {
    WPARAM flags = 0;
    if (held(VK_LBUTTON)) flags |= MK_LBUTTON;
    if (held(VK_RBUTTON)) flags |= MK_RBUTTON;
    if (held(VK_MBUTTON)) flags |= MK_MBUTTON;
    if (held(VK_SHIFT)) flags |= MK_SHIFT;
    if (held(VK_CONTROL)) flags |= MK_CONTROL;
    return flags;
}

bool takeInput(MSG& out, HWND hwnd, UINT first, UINT last, bool remove) {
    InputState& s = in();
    for (;;) {
        for (auto it = s.ready.begin(); it != s.ready.end(); ++it) {
            if (!find(it->hwnd)) continue;
            if ((hwnd && it->hwnd != hwnd) || !inRange(it->message, first, last)) continue;
            out = *it;
            if (remove) s.ready.erase(it);
            return true;
        }
        // Drop messages for windows that are gone.
        std::erase_if(s.ready, [](const MSG& m) { return !find(m.hwnd); });
        BackendEvent e;
        if (!nextEvent(e)) return false;
        // Only the latest of a run of mouse moves matters.
        if (e.kind == BackendEvent::Kind::MouseMove) {
            BackendEvent next;
            while (nextEvent(next)) {
                if (next.kind != BackendEvent::Kind::MouseMove) {
                    s.lookahead.push_front(std::move(next));
                    break;
                }
                e = std::move(next);
            }
        }
        convert(e);
    }
}

bool waitForInput(DWORD timeoutMs) {
    Backend* b = backend();
    W16_CHECK(b != nullptr);  // no backend: nothing could ever wake the queue
    BackendEvent e;
    if (!b->waitEvent(e, timeoutMs)) return false;
    in().lookahead.push_back(std::move(e));
    return true;
}

bool translateKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
    InputState& s = in();
    UINT charMessage = msg.message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    bool same = s.keyMessage.hwnd == msg.hwnd && s.keyMessage.message == msg.message &&
                s.keyMessage.wParam == msg.wParam && s.keyMessage.time == msg.time;
    std::string chars = same ? AnsiFromUtf8(s.keyText) : std::string();
    if (chars.empty()) {
        int c = keyChar(msg.wParam, held(VK_SHIFT), held(VK_CONTROL));
        if (c < 0) return false;
        chars = std::string(1, static_cast<char>(c));
    }
    // The characters come before anything posted later.
    auto& posted = state().posted;
    for (auto it = chars.rbegin(); it != chars.rend(); ++it)
        posted.push_front({msg.hwnd, charMessage, static_cast<BYTE>(*it), msg.lParam, msg.time, msg.pt});
    return true;
}

bool takeLonelyMenuKeyRelease(HWND topLevel, WORD vk) {
    MenuKeyPress& release = in().lonelyRelease;
    if (release.key != vk || release.window != topLevel) return false;
    release = {};
    return true;
}

DWORD currentTime() {
    if (Backend* b = backend()) return b->milliseconds();
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}


void resetInput() { in() = InputState{}; }

} // namespace w16::user

using namespace w16;
using namespace w16::user;

int16_t GetKeyState(int16_t virtualKey) {
    BYTE k = in().keys[static_cast<BYTE>(virtualKey)];
    return static_cast<int16_t>(((k & 0x80) ? 0x8000 : 0) | (k & 0x01));
}

int16_t GetAsyncKeyState(int16_t virtualKey) {
    return static_cast<int16_t>((in().keys[static_cast<BYTE>(virtualKey)] & 0x80) ? 0x8000 : 0);
}

DWORD GetTickCount() { return currentTime(); }
DWORD GetCurrentTime() { return currentTime(); }
WORD GetDoubleClickTime() { return kDoubleClickTime; }
