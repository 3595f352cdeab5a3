/*
 * Checks the translation of SDL input values into Windows ones: key events into virtual key codes,
 * modifier masks into w16 modifier bits, and mouse button numbers into w16::MouseButton. The key
 * cases form a table run through one parameterized test, so a new key needs only a new row. Input
 * without a Windows counterpart is covered too: it gives 0 for keys and modifiers and nullopt for
 * mouse buttons.
 */
#include "platform/backend/sdl/keys.h"

#include "user.h"

#include <gtest/gtest.h>

using namespace w16::sdl;

namespace {

// One row of the key table: the keycode, which depends on the keyboard layout, the scancode, which
// names the physical place, the SDL modifier state, and the virtual key expected from the three
// together. A virtualKey of 0 means that no code exists.
struct KeyCase {
    const char* what;
    SDL_Keycode key;
    SDL_Scancode scancode;
    Uint16 modifiers;
    WORD virtualKey;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of KeyCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.what;
}

class KeyTranslation : public ::testing::TestWithParam<KeyCase> {};

// Runs once for each row of the table below, and the row's text is added to a failure so that the
// key can be told from the rest.
TEST_P(KeyTranslation, GivesTheWindowsVirtualKey) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(VirtualKeyFromSdl(c.key, c.scancode, c.modifiers), c.virtualKey) << c.what;
}

// Num lock state, which decides whether the keypad digits and point give numbers or navigation
// keys.
constexpr Uint16 kNum = KMOD_NUM;

// The layout's keycode comes first: SDLK_z on the US w place gives 'Z', not 'W'. A character
// without a virtual key of its own falls back to the scancode, so Cyrillic 0x0444 on the A place
// gives 'A' and 0xFC on the left bracket gives 0xDB. Keypad 7 is VK_HOME without num lock, while
// the keypad operators need no lock. Left and right shift share VK_SHIFT. Function keys run on
// from VK_F1, 0x70, so F13 is 0x70 + 12 = 0x7C.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTranslation,
    ::testing::Values(
        KeyCase{"letter a", SDLK_a, SDL_SCANCODE_A, 0, 'A'},
        KeyCase{"letter z with shift", SDLK_z, SDL_SCANCODE_Z, KMOD_LSHIFT, 'Z'},
        KeyCase{"digit 0", SDLK_0, SDL_SCANCODE_0, 0, '0'},
        KeyCase{"digit 9", SDLK_9, SDL_SCANCODE_9, 0, '9'},
        KeyCase{"French layout: z key on the US w place", SDLK_z, SDL_SCANCODE_W, 0, 'Z'},
        KeyCase{"Cyrillic letter falls back to its place", 0x0444, SDL_SCANCODE_A, 0, 'A'},
        KeyCase{"German umlaut falls back to its place", 0xFC, SDL_SCANCODE_LEFTBRACKET, 0, 0xDB},
        KeyCase{"backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0, VK_BACK},
        KeyCase{"tab", SDLK_TAB, SDL_SCANCODE_TAB, 0, VK_TAB},
        KeyCase{"return", SDLK_RETURN, SDL_SCANCODE_RETURN, 0, VK_RETURN},
        KeyCase{"keypad enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, kNum, VK_RETURN},
        KeyCase{"escape", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0, VK_ESCAPE},
        KeyCase{"space", SDLK_SPACE, SDL_SCANCODE_SPACE, 0, VK_SPACE},
        KeyCase{"left shift", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 0, VK_SHIFT},
        KeyCase{"right shift", SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 0, VK_SHIFT},
        KeyCase{"right control", SDLK_RCTRL, SDL_SCANCODE_RCTRL, 0, VK_CONTROL},
        KeyCase{"left alt", SDLK_LALT, SDL_SCANCODE_LALT, 0, VK_MENU},
        KeyCase{"alt gr", SDLK_MODE, SDL_SCANCODE_MODE, 0, VK_MENU},
        KeyCase{"pause", SDLK_PAUSE, SDL_SCANCODE_PAUSE, 0, VK_PAUSE},
        KeyCase{"caps lock", SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 0, VK_CAPITAL},
        KeyCase{"page up", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 0, VK_PRIOR},
        KeyCase{"page down", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 0, VK_NEXT},
        KeyCase{"end", SDLK_END, SDL_SCANCODE_END, 0, VK_END},
        KeyCase{"home", SDLK_HOME, SDL_SCANCODE_HOME, 0, VK_HOME},
        KeyCase{"left", SDLK_LEFT, SDL_SCANCODE_LEFT, 0, VK_LEFT},
        KeyCase{"up", SDLK_UP, SDL_SCANCODE_UP, 0, VK_UP},
        KeyCase{"right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, 0, VK_RIGHT},
        KeyCase{"down", SDLK_DOWN, SDL_SCANCODE_DOWN, 0, VK_DOWN},
        KeyCase{"print screen", SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, 0, VK_SNAPSHOT},
        KeyCase{"insert", SDLK_INSERT, SDL_SCANCODE_INSERT, 0, VK_INSERT},
        KeyCase{"delete", SDLK_DELETE, SDL_SCANCODE_DELETE, 0, VK_DELETE},
        KeyCase{"keypad 0 with num lock", SDLK_KP_0, SDL_SCANCODE_KP_0, kNum, VK_NUMPAD0},
        KeyCase{"keypad 9 with num lock", SDLK_KP_9, SDL_SCANCODE_KP_9, kNum, VK_NUMPAD9},
        KeyCase{"keypad 7 without num lock", SDLK_KP_7, SDL_SCANCODE_KP_7, 0, VK_HOME},
        KeyCase{"keypad 3 without num lock", SDLK_KP_3, SDL_SCANCODE_KP_3, 0, VK_NEXT},
        KeyCase{"keypad 5 without num lock", SDLK_KP_5, SDL_SCANCODE_KP_5, 0, VK_CLEAR},
        KeyCase{"keypad 0 without num lock", SDLK_KP_0, SDL_SCANCODE_KP_0, 0, VK_INSERT},
        KeyCase{"keypad point with num lock", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, kNum,
                VK_DECIMAL},
        KeyCase{"keypad point without num lock", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 0,
                VK_DELETE},
        KeyCase{"keypad times", SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, 0, VK_MULTIPLY},
        KeyCase{"keypad plus", SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 0, VK_ADD},
        KeyCase{"keypad minus", SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, 0, VK_SUBTRACT},
        KeyCase{"keypad divide", SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, 0, VK_DIVIDE},
        KeyCase{"F1", SDLK_F1, SDL_SCANCODE_F1, 0, VK_F1},
        KeyCase{"F10, the menu key", SDLK_F10, SDL_SCANCODE_F10, 0, VK_F10},
        KeyCase{"F12", SDLK_F12, SDL_SCANCODE_F12, 0, VK_F12},
        KeyCase{"F13", SDLK_F13, SDL_SCANCODE_F13, 0, 0x7C},
        KeyCase{"F16", SDLK_F16, SDL_SCANCODE_F16, 0, 0x7F},
        KeyCase{"num lock", SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, 0, VK_NUMLOCK},
        KeyCase{"scroll lock", SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK, 0, VK_SCROLL},
        KeyCase{"semicolon", SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 0, 0xBA},
        KeyCase{"equals", SDLK_EQUALS, SDL_SCANCODE_EQUALS, 0, 0xBB},
        KeyCase{"comma", SDLK_COMMA, SDL_SCANCODE_COMMA, 0, 0xBC},
        KeyCase{"minus", SDLK_MINUS, SDL_SCANCODE_MINUS, 0, 0xBD},
        KeyCase{"period", SDLK_PERIOD, SDL_SCANCODE_PERIOD, 0, 0xBE},
        KeyCase{"slash", SDLK_SLASH, SDL_SCANCODE_SLASH, 0, 0xBF},
        KeyCase{"back quote", SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, 0, 0xC0},
        KeyCase{"left bracket", SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, 0, 0xDB},
        KeyCase{"backslash", SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, 0, 0xDC},
        KeyCase{"right bracket", SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, 0, 0xDD},
        KeyCase{"quote", SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, 0, 0xDE},
        KeyCase{"windows key has no code", SDLK_LGUI, SDL_SCANCODE_LGUI, 0, 0},
        KeyCase{"volume key has no code", SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, 0, 0},
        KeyCase{"unknown", SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, 0, 0}));

// SDL has separate bits for the left and right keys, and either one must set the single w16 bit.
// Left control with right alt, for example, gives ModControl | ModAlt. Num lock, caps lock and the
// GUI key have to be masked out, otherwise a lock left on would look like a held modifier.
TEST(Modifiers, EitherSideCountsAndLocksDoNot) {
    struct {
        Uint16 sdl;
        WORD expected;
    } cases[] = {
        {KMOD_NONE, 0},
        {KMOD_LSHIFT, w16::ModShift},
        {KMOD_RSHIFT, w16::ModShift},
        {KMOD_LCTRL | KMOD_RALT, w16::ModControl | w16::ModAlt},
        {KMOD_RCTRL | KMOD_LSHIFT | KMOD_LALT, w16::ModControl | w16::ModShift | w16::ModAlt},
        {KMOD_NUM | KMOD_CAPS | KMOD_LGUI, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModifiersFromSdl(c.sdl), c.expected) << c.sdl;
}

// The extra buttons X1 and X2 must give nullopt rather than one of the three known buttons, so a
// caller has to test the result before using it.
TEST(MouseButtons, ThreeButtonsAndNoExtras) {
    EXPECT_EQ(ButtonFromSdl(SDL_BUTTON_LEFT), w16::MouseButton::Left);
    EXPECT_EQ(ButtonFromSdl(SDL_BUTTON_RIGHT), w16::MouseButton::Right);
    EXPECT_EQ(ButtonFromSdl(SDL_BUTTON_MIDDLE), w16::MouseButton::Middle);
    EXPECT_EQ(ButtonFromSdl(SDL_BUTTON_X1), std::nullopt);
    EXPECT_EQ(ButtonFromSdl(SDL_BUTTON_X2), std::nullopt);
}

} // namespace
