/*
 * Translates SDL key, modifier and mouse button codes by pure lookup, with no state kept between
 * calls. A key is first looked up by the symbol the layout gives it, and only if that has no
 * virtual key by its place on a US keyboard. Both attempts run through the same table, so the
 * second merely feeds it a substitute symbol. Zero means "no such key" at each stage, which is
 * what lets one lookup hand over to the next.
 */
#include "platform/backend/sdl/keys.h"

#include "user.h"

namespace w16::sdl {

namespace {

// Keys Windows 3.1 reports with no name in user.h: F13 and up, and the punctuation keys,
// named here by what they carry on a US keyboard.
enum : WORD {
    kF13 = 0x7C,
    kSemicolon = 0xBA,
    kPlus = 0xBB,
    kComma = 0xBC,
    kMinus = 0xBD,
    kPeriod = 0xBE,
    kSlash = 0xBF,
    kBackQuote = 0xC0,
    kLeftBracket = 0xDB,
    kBackslash = 0xDC,
    kRightBracket = 0xDD,
    kQuote = 0xDE,
};

// Keypad keys without Num Lock move the caret, as Windows reports them.
WORD KeypadKey(SDL_Keycode key, bool numLock) {
    // Indexed by keypad digit, so 7 without Num Lock gives VK_HOME. Keep the order when editing.
    static constexpr WORD kNavigation[10] = {VK_INSERT, VK_END,   VK_DOWN, VK_NEXT, VK_LEFT,
                                             VK_CLEAR,  VK_RIGHT, VK_HOME, VK_UP,   VK_PRIOR};
    // SDL numbers keypad 0 after keypad 9, so it cannot join the range below.
    if (key == SDLK_KP_0) return numLock ? VK_NUMPAD0 : kNavigation[0];
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        const int digit = key - SDLK_KP_1 + 1;
        return numLock ? static_cast<WORD>(VK_NUMPAD0 + digit) : kNavigation[digit];
    }
    switch (key) {
    case SDLK_KP_PERIOD: return numLock ? VK_DECIMAL : VK_DELETE;
    case SDLK_KP_MULTIPLY: return VK_MULTIPLY;
    case SDLK_KP_PLUS: return VK_ADD;
    case SDLK_KP_MINUS: return VK_SUBTRACT;
    case SDLK_KP_DIVIDE: return VK_DIVIDE;
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_KP_COMMA: return VK_SEPARATOR;
    default: return 0;
    }
}

WORD FromKeycode(SDL_Keycode key, bool numLock) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<WORD>('A' + (key - SDLK_a));
    // SDL's digit keycodes are ASCII, as are the virtual keys, so the value passes through
    // unchanged.
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<WORD>(key);
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<WORD>(VK_F1 + (key - SDLK_F1));
    // SDL numbers F13 and up apart from F1 to F12, hence the second range. F16 becomes 0x7F; F17
    // and up end as 0.
    if (key >= SDLK_F13 && key <= SDLK_F16) return static_cast<WORD>(kF13 + (key - SDLK_F13));
    // Zero here means only that this is not a keypad key, and the search goes on.
    if (WORD keypad = KeypadKey(key, numLock)) return keypad;
    switch (key) {
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_CLEAR: return VK_CLEAR;
    case SDLK_RETURN: return VK_RETURN;
    case SDLK_RETURN2: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_MODE: return VK_MENU;
    case SDLK_PAUSE: return VK_PAUSE;
    case SDLK_CAPSLOCK: return VK_CAPITAL;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_END: return VK_END;
    case SDLK_HOME: return VK_HOME;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_SELECT: return VK_SELECT;
    case SDLK_EXECUTE: return VK_EXECUTE;
    case SDLK_PRINTSCREEN: return VK_SNAPSHOT;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_HELP: return VK_HELP;
    case SDLK_CANCEL: return VK_CANCEL;
    case SDLK_NUMLOCKCLEAR: return VK_NUMLOCK;
    case SDLK_SCROLLLOCK: return VK_SCROLL;
    case SDLK_SEMICOLON: return kSemicolon;
    // SDL reports the unshifted symbol of the key, while the constant is named for the shifted
    // one.
    case SDLK_EQUALS: return kPlus;
    case SDLK_COMMA: return kComma;
    case SDLK_MINUS: return kMinus;
    case SDLK_PERIOD: return kPeriod;
    case SDLK_SLASH: return kSlash;
    case SDLK_BACKQUOTE: return kBackQuote;
    case SDLK_LEFTBRACKET: return kLeftBracket;
    case SDLK_BACKSLASH: return kBackslash;
    case SDLK_RIGHTBRACKET: return kRightBracket;
    case SDLK_QUOTE: return kQuote;
    default: return 0;
    }
}

// The symbol a US keyboard prints on the key at `scancode`, for the keys whose symbol moves
// between layouts; SDLK_UNKNOWN for the others.
SDL_Keycode UsSymbolAt(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return SDLK_a + (scancode - SDL_SCANCODE_A);
    // Scancodes put 0 after 9 but keycodes put 0 before 1, so 0 needs its own case below.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return SDLK_1 + (scancode - SDL_SCANCODE_1);
    switch (scancode) {
    case SDL_SCANCODE_0: return SDLK_0;
    case SDL_SCANCODE_MINUS: return SDLK_MINUS;
    case SDL_SCANCODE_EQUALS: return SDLK_EQUALS;
    case SDL_SCANCODE_LEFTBRACKET: return SDLK_LEFTBRACKET;
    case SDL_SCANCODE_RIGHTBRACKET: return SDLK_RIGHTBRACKET;
    case SDL_SCANCODE_BACKSLASH:
    // ISO keyboards send this code for the key that US keyboards have as backslash.
    case SDL_SCANCODE_NONUSHASH: return SDLK_BACKSLASH;
    case SDL_SCANCODE_SEMICOLON: return SDLK_SEMICOLON;
    case SDL_SCANCODE_APOSTROPHE: return SDLK_QUOTE;
    case SDL_SCANCODE_GRAVE: return SDLK_BACKQUOTE;
    case SDL_SCANCODE_COMMA: return SDLK_COMMA;
    case SDL_SCANCODE_PERIOD: return SDLK_PERIOD;
    case SDL_SCANCODE_SLASH: return SDLK_SLASH;
    default: return SDLK_UNKNOWN;
    }
}

} // namespace

// The layout's symbol wins: on a French keyboard the key at the US Q place gives SDLK_a and so
// 'A'. A key that gives '&' at the place of the US 1 has no entry for its symbol, so its scancode
// yields SDLK_1 and '1'. A place without a US symbol gives SDLK_UNKNOWN, which the second lookup
// turns into 0.
WORD VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode, Uint16 modifiers) {
    const bool numLock = (modifiers & KMOD_NUM) != 0;
    if (WORD virtualKey = FromKeycode(key, numLock)) return virtualKey;
    return FromKeycode(UsSymbolAt(scancode), numLock);
}

// Each KMOD mask covers the left and right key together. Lock states and KMOD_MODE are dropped.
WORD ModifiersFromSdl(Uint16 modifiers) {
    WORD result = 0;
    if (modifiers & KMOD_SHIFT) result |= ModShift;
    if (modifiers & KMOD_CTRL) result |= ModControl;
    if (modifiers & KMOD_ALT) result |= ModAlt;
    return result;
}

// Extra buttons, such as the side buttons SDL calls X1 and X2, give nullopt, and the caller must
// check for it.
std::optional<MouseButton> ButtonFromSdl(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

} // namespace w16::sdl
