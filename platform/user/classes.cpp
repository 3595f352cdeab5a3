// Window classes: RegisterClass, UnregisterClass, GetClassInfo, GetClassName and the
// class words and longs.
#include "platform/user/classes.h"

#include "platform/user/controls/controls.h"
#include "platform/user/util.h"

#include <algorithm>
#include <cctype>

namespace w16::user {

bool equalsNoCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal takes its length from a alone. The casts are
    // needed since tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

namespace {

constexpr ATOM kFirstClassAtom = 0xC000;

// Finds the slot by address, not by name, since classes of different instances may share a name.
// The class must be in the table.
size_t indexOf(const WindowClass& cls) {
    auto& classes = state().classes;
    for (size_t i = 0; i < classes.size(); ++i)
        if (classes[i].get() == &cls) return i;
    W16_CHECK(false);
    return 0;
}

WindowClass* classOf(HWND hwnd) {
    Window* w = find(hwnd);
    return w ? w->cls : nullptr;
}

} // namespace

// The atom is the slot number on top of 0xC000, so the class in slot 2 has atom 0xC002. Slots must
// therefore never shift while classes are registered.
ATOM classAtom(const WindowClass& cls) { return static_cast<ATOM>(kFirstClassAtom + indexOf(cls)); }

// A class of the given instance wins; failing that, the first match from another instance is
// returned. Callers that need the instance's own class must compare the instance themselves.
WindowClass* findClass(LPCSTR name, HINSTANCE instance) {
    if (!name) return nullptr;
    // RegisterClass also looks up a name before it inserts, so the system classes are requested
    // before a program's first class is added.
    if (state().classes.empty()) controls::registerSystemClasses();
    WindowClass* other = nullptr;
    auto& classes = state().classes;
    for (size_t i = 0; i < classes.size(); ++i) {
        WindowClass* cls = classes[i].get();
        // Unregistered classes leave empty slots, which still count towards the atoms of those
        // behind them.
        if (!cls) continue;
        // The name may be an atom in integer form, which is matched by slot; otherwise the text is
        // compared without regard to case.
        bool named = isIntResource(name) ? intResource(name) == kFirstClassAtom + i : equalsNoCase(cls->name, name);
        if (!named) continue;
        if (cls->instance == instance) return cls;
        if (!other) other = cls;
    }
    return other;
}

} // namespace w16::user

using namespace w16;
using namespace w16::user;

ATOM RegisterClass(const WNDCLASS* wc) {
    if (!wc || !wc->lpfnWndProc || !wc->lpszClassName || isIntResource(wc->lpszClassName)) return 0;
    if (wc->cbClsExtra < 0 || wc->cbWndExtra < 0) return 0;
    WindowClass* existing = findClass(wc->lpszClassName, wc->hInstance);
    // Only a class of the same instance is a duplicate. One found through another instance, such
    // as a system class of the same name, may be shadowed.
    if (existing && existing->instance == wc->hInstance) return 0;

    auto cls = std::make_unique<WindowClass>();
    cls->name = wc->lpszClassName;
    cls->style = wc->style;
    cls->proc = wc->lpfnWndProc;
    cls->instance = wc->hInstance;
    cls->icon = wc->hIcon;
    cls->cursor = wc->hCursor;
    cls->background = wc->hbrBackground;
    // The menu is given either as an integer id or as a string; only one of the two fields is
    // filled, and the getters tell them apart by an empty menuName.
    if (wc->lpszMenuName && isIntResource(wc->lpszMenuName))
        cls->menuId = intResource(wc->lpszMenuName);
    else if (wc->lpszMenuName)
        cls->menuName = wc->lpszMenuName;
    cls->windowExtra = wc->cbWndExtra;
    cls->extra.assign(static_cast<size_t>(wc->cbClsExtra), 0);

    auto& classes = state().classes;
    // The first free slot is reused, so a new class can receive the atom of one that was
    // unregistered.
    auto slot = std::find(classes.begin(), classes.end(), nullptr);
    if (slot == classes.end()) {
        // 0x4000 slots use up the atoms: the last one is 0xC000 + 0x3FFF = 0xFFFF, and one more
        // would wrap in 16 bits.
        if (classes.size() >= 0x4000) return 0;
        slot = classes.insert(classes.end(), nullptr);
    }
    *slot = std::move(cls);
    return classAtom(**slot);
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE instance) {
    WindowClass* cls = findClass(className, instance);
    // findClass may have fallen back to another instance's class, which must not be removed here.
    // Live windows block removal because they keep a pointer to their class.
    if (!cls || cls->instance != instance || cls->liveWindows > 0) return FALSE;
    for (auto& slot : state().classes)
        if (slot.get() == cls) slot.reset();
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* wc) {
    // The fallback to another instance is wanted here; hInstance in the result tells whose class
    // it is.
    WindowClass* cls = findClass(className, instance);
    if (!cls || !wc) return FALSE;
    wc->style = cls->style;
    wc->lpfnWndProc = cls->proc;
    wc->cbClsExtra = static_cast<int16_t>(cls->extra.size());
    wc->cbWndExtra = cls->windowExtra;
    wc->hInstance = cls->instance;
    wc->hIcon = cls->icon;
    wc->hCursor = cls->cursor;
    wc->hbrBackground = cls->background;
    // Both name pointers refer to strings inside the class and end with its registration.
    wc->lpszMenuName = cls->menuName.empty() ? MAKEINTRESOURCE(cls->menuId) : cls->menuName.c_str();
    wc->lpszClassName = cls->name.c_str();
    return TRUE;
}

int16_t GetClassName(HWND hwnd, LPSTR buffer, int16_t bufferSize) {
    WindowClass* cls = classOf(hwnd);
    if (!cls || !buffer || bufferSize <= 0) return 0;
    // One byte is kept for the terminator: "Button" with a buffer of 5 gives "Butt" and returns 4.
    size_t n = std::min(cls->name.size(), static_cast<size_t>(bufferSize - 1));
    std::memcpy(buffer, cls->name.data(), n);
    buffer[n] = '\0';
    return static_cast<int16_t>(n);
}

WORD GetClassWord(HWND hwnd, int16_t index) {
    WindowClass* cls = classOf(hwnd);
    if (!cls) return 0;
    switch (index) {
    case GCW_HBRBACKGROUND: return cls->background;
    case GCW_HCURSOR: return cls->cursor;
    case GCW_HICON: return cls->icon;
    case GCW_HMODULE: return cls->instance;
    case GCW_CBWNDEXTRA: return static_cast<WORD>(cls->windowExtra);
    case GCW_CBCLSEXTRA: return static_cast<WORD>(cls->extra.size());
    case GCW_STYLE: return cls->style;
    }
    // Any other index is taken as an offset into the class's extra bytes.
    return readExtra<WORD>(cls->extra, index);
}

// Changes the class itself, which its windows share. A return of 0 can mean failure or an old
// value of 0.
WORD SetClassWord(HWND hwnd, int16_t index, WORD value) {
    WindowClass* cls = classOf(hwnd);
    if (!cls) return 0;
    WORD old = GetClassWord(hwnd, index);
    switch (index) {
    case GCW_HBRBACKGROUND: cls->background = value; break;
    case GCW_HCURSOR: cls->cursor = value; break;
    case GCW_HICON: cls->icon = value; break;
    case GCW_STYLE: cls->style = value; break;
    case GCW_HMODULE:
    case GCW_CBWNDEXTRA:
    case GCW_CBCLSEXTRA: return 0;  // fixed at registration
    default:
        if (!writeExtra(cls->extra, index, value)) return 0;
    }
    return old;
}

LONG GetClassLong(HWND hwnd, int16_t index) {
    WindowClass* cls = classOf(hwnd);
    if (!cls) return 0;
    // The procedure's address is passed through PtrToFar to be returned as a LONG; SetClassLong
    // turns such a value back with FarToPtr.
    if (index == GCL_WNDPROC) return static_cast<LONG>(PtrToFar(reinterpret_cast<const void*>(cls->proc)));
    if (index == GCL_MENUNAME)
        return static_cast<LONG>(cls->menuName.empty() ? cls->menuId : PtrToFar(cls->menuName.c_str()));
    return readExtra<LONG>(cls->extra, index);
}

LONG SetClassLong(HWND hwnd, int16_t index, LONG value) {
    WindowClass* cls = classOf(hwnd);
    if (!cls) return 0;
    LONG old = GetClassLong(hwnd, index);
    if (index == GCL_WNDPROC) {
        auto proc = reinterpret_cast<WNDPROC>(FarToPtr(static_cast<DWORD>(value)));
        // A value that maps to no procedure leaves the class unchanged.
        if (!proc) return 0;
        cls->proc = proc;
        return old;
    }
    return writeExtra(cls->extra, index, value) ? old : 0;
}
