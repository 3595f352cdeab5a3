// Menus as the layer keeps them: a handle table of item lists. Internal to USER; the
// program sees the menu API of user.h.
#pragma once

#include "user.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace w16::menus {

// Flags an item keeps: its state and type; the operation bits of a call are not kept.
inline constexpr UINT kItemFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_MENUBARBREAK |
                                   MF_MENUBREAK | MF_SEPARATOR | MF_HILITE | MF_HELP;

struct Item {
    UINT flags = 0;
    UINT id = 0;  // the command, or the submenu's handle for a popup item
    std::string text;

    bool isPopup() const { return (flags & MF_POPUP) != 0; }
    bool isSeparator() const { return (flags & MF_SEPARATOR) != 0; }
    bool isInactive() const { return (flags & (MF_GRAYED | MF_DISABLED)) != 0; }
    HMENU submenu() const { return isPopup() ? static_cast<HMENU>(id) : HMENU(0); }
};

struct Menu {
    bool popup = false;
    std::vector<Item> items;
};

Menu* find(HMENU menu);
HMENU add(Menu menu);

// An item found by position or by command (depth first through the submenus).
struct Found {
    Menu* menu;
    size_t index;
    Item& item() const { return menu->items[index]; }
};
std::optional<Found> locate(HMENU menu, UINT item, UINT flags);

// Destroys a menu and every submenu it holds.
void destroy(HMENU menu);

// The item text shown without its mnemonic marks ("&&" stays one "&"), split at the
// first tab into the label and the right-aligned shortcut.
struct ItemText {
    std::string label;
    std::string shortcut;
    int mnemonicIndex = -1;  // index into label of the underlined character, or -1
};
ItemText splitText(const std::string& text);

// The lower-case mnemonic character of an item text, or 0.
char mnemonicOf(const std::string& text);

// The system menus windows own, by window.
std::map<HWND, HMENU>& systemMenus();

// Forgets every menu, including the windows' system menus.
void ResetMenus();

} // namespace w16::menus
