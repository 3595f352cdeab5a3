/*
 * Keeps menus in a handle table and resolves handles, positions and commands to items. A popup
 * item stores just its submenu's handle, so searching and destroying look each submenu up again
 * and skip one that is gone. What find and locate return points into the stored menus, so it must
 * not be used after that menu is destroyed or its items move.
 */
#include "platform/user/menus/menu.h"

#include "platform/kernel/handles.h"

#include <cctype>
#include <memory>

namespace w16::menus {
namespace {

// Menus take 0xE000-0xEFFF of the USER range: windows sit below, cursors and
// accelerator tables above.
constexpr WORD kFirstMenuHandle = 0xE000;
constexpr WORD kMenuHandleCount = 0x1000;

HandleTable<Menu>& table() {
    static HandleTable<Menu> menus{kFirstMenuHandle, kMenuHandleCount};
    return menus;
}

std::optional<Found> locateCommand(HMENU handle, UINT command, int depth) {
    Menu* menu = find(handle);
    // A menu placed inside itself would otherwise never end the search.
    if (!menu || depth > 32) return std::nullopt;
    for (size_t i = 0; i < menu->items.size(); ++i) {
        const Item& item = menu->items[i];
        // An item is tested before its submenu is entered, so the first match in depth-first order
        // wins. A popup item matches its submenu's handle.
        if (!item.isSeparator() && item.id == command) return Found{menu, i};
        if (item.isPopup())
            if (auto inner = locateCommand(item.submenu(), command, depth + 1)) return inner;
    }
    return std::nullopt;
}

} // namespace

Menu* find(HMENU menu) { return table().get(menu); }

HMENU add(Menu menu) { return table().add(std::make_unique<Menu>(std::move(menu))); }

std::optional<Found> locate(HMENU handle, UINT item, UINT flags) {
    if (!(flags & MF_BYPOSITION)) return locateCommand(handle, item, 0);
    Menu* menu = find(handle);
    if (!menu || item >= menu->items.size()) return std::nullopt;
    return Found{menu, item};
}

void destroy(HMENU handle) {
    Menu* menu = find(handle);
    if (!menu) return;
    // The items are moved out and the handle removed before the recursion, so a menu reached again
    // through its own submenus is no longer found and the descent ends.
    std::vector<Item> items = std::move(menu->items);
    table().remove(handle);
    for (const Item& item : items)
        if (item.isPopup()) destroy(item.submenu());
}

ItemText splitText(const std::string& text) {
    ItemText result;
    size_t tab = text.find('\t');
    std::string label = text.substr(0, tab);
    if (tab != std::string::npos) result.shortcut = text.substr(tab + 1);
    for (size_t i = 0; i < label.size(); ++i) {
        // "R&&D &x" becomes "R&D x" with mnemonic index 4. Only the first single mark counts, and
        // a lone "&" at the end stays as text.
        if (label[i] == '&' && i + 1 < label.size()) {
            ++i;
            if (label[i] != '&' && result.mnemonicIndex < 0)
                result.mnemonicIndex = static_cast<int>(result.label.size());
        }
        result.label += label[i];
    }
    return result;
}

char mnemonicOf(const std::string& text) {
    ItemText split = splitText(text);
    if (split.mnemonicIndex < 0) return 0;
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(split.label[split.mnemonicIndex])));
}

std::map<HWND, HMENU>& systemMenus() {
    static std::map<HWND, HMENU> menus;
    return menus;
}

void ResetMenus() {
    table().clear();
    systemMenus().clear();
}

} // namespace w16::menus
