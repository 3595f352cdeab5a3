// The compiled form of a resource script: the tables that tools/rc emits as C++ and
// that the resource runtime (resources.h) hands to LoadMenu, DialogBox, LoadBitmap,
// LoadIcon, LoadString and TranslateAccelerator.
//
// All tables are constant data with static storage; nothing here owns memory.
// Texts are bytes as the program sees them: menu and dialog texts in the ANSI
// character set (Windows-1252), string-table texts in Johab (ASCII stays ASCII).
#pragma once

#include "wintypes.h"

#include <span>

namespace w16::res {

// A resource is named by a text or, when text is null, by an integer id.
struct ResourceName {
    const char* text;
    WORD id;
};

// A menu item; a popup (MF_POPUP in flags) has children and no command id.
struct MenuItemTemplate {
    WORD flags;
    WORD id;
    const char* text;
    std::span<const MenuItemTemplate> children;
};

struct MenuTemplate {
    std::span<const MenuItemTemplate> items;
};

// Accelerator flags, as in the Windows accelerator resource.
inline constexpr BYTE kAccelVirtKey = 0x01;
inline constexpr BYTE kAccelNoInvert = 0x02;
inline constexpr BYTE kAccelShift = 0x04;
inline constexpr BYTE kAccelControl = 0x08;
inline constexpr BYTE kAccelAlt = 0x10;

// key is a virtual-key code when kAccelVirtKey is set, else a character code.
struct AccelEntry {
    BYTE flags;
    WORD key;
    WORD cmd;
};

struct AcceleratorTemplate {
    std::span<const AccelEntry> entries;
};

// Positions and sizes are dialog units. className is the window class
// ("BUTTON", "EDIT", "STATIC", "LISTBOX", "SCROLLBAR", "COMBOBOX" or a
// registered one); for an icon control text is the icon's resource name
// ("#12" for an integer id).
struct DialogItemTemplate {
    const char* className;
    const char* text;
    WORD id;
    int16_t x, y, cx, cy;
    DWORD style;
};

// menu and windowClass are null when the script names none; faceName is null
// without a FONT statement (the dialog then uses the system font).
struct DialogTemplate {
    DWORD style;
    int16_t x, y, cx, cy;
    const char* caption;
    const char* menu;
    const char* windowClass;
    WORD pointSize;
    const char* faceName;
    std::span<const DialogItemTemplate> items;
};

// The 16 colours a picture may use, in the order of the Windows 16-colour palette.
inline constexpr COLORREF kPicturePalette[16] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
};

// Pixel value of an icon pixel that shows what lies beneath.
inline constexpr BYTE kPictureTransparent = 0xFF;

// A bitmap or icon: one palette index per pixel, rows from the top.
struct PictureTemplate {
    int16_t width, height;
    std::span<const BYTE> pixels;
};

struct StringEntry {
    WORD id;
    const char* text;
};

template <class T> struct NamedResource {
    ResourceName name;
    const T* data;
};

// Everything one compiled script holds; strings are sorted by id.
struct ResourceSet {
    std::span<const NamedResource<MenuTemplate>> menus;
    std::span<const NamedResource<AcceleratorTemplate>> accelerators;
    std::span<const NamedResource<DialogTemplate>> dialogs;
    std::span<const NamedResource<PictureTemplate>> bitmaps;
    std::span<const NamedResource<PictureTemplate>> icons;
    std::span<const StringEntry> strings;
};

} // namespace w16::res
