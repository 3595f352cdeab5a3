// The menu API on the item lists of menu.h: building, editing and querying menus.
#include "platform/user/menus/menu.h"
#include "platform/user/resources/resources.h"

#include <algorithm>
#include <cstring>

namespace {

using w16::menus::Item;
using w16::menus::Menu;

constexpr UINT kUnsupported = MF_BITMAP | MF_OWNERDRAW | MF_USECHECKBITMAPS;

// The item a call describes; null when it asks for what the layer does not draw, or for
// a popup whose submenu is no menu.
std::optional<Item> makeItem(UINT flags, UINT id, LPCSTR text) {
    // Refusing here makes AppendMenu, InsertMenu and ModifyMenu return FALSE before they change a
    // menu.
    if (flags & kUnsupported) return std::nullopt;
    Item item;
    item.flags = flags & w16::menus::kItemFlags;
    item.id = id;
    if (item.isSeparator()) {
        // A separator keeps no text, command or submenu, so later code never follows its id as a
        // handle.
        item.flags &= ~MF_POPUP;
        item.id = 0;
    } else if (text) {
        item.text = text;
    }
    if (item.isPopup() && !w16::menus::find(item.submenu())) return std::nullopt;
    return item;
}

HMENU createMenu(bool popup) {
    Menu menu;
    menu.popup = popup;
    return w16::menus::add(std::move(menu));
}

// Builds depth first: a submenu must exist before its item is appended, because makeItem rejects a
// popup whose handle is not a menu. A failure at any level returns 0, which in turn makes the
// parent's append fail.
HMENU buildMenu(std::span<const w16::res::MenuItemTemplate> items, bool popup) {
    HMENU handle = createMenu(popup);
    for (const w16::res::MenuItemTemplate& t : items) {
        UINT id = t.id;
        if (t.flags & MF_POPUP) id = buildMenu(t.children, true);
        if (!AppendMenu(handle, t.flags, id, t.text)) {
            // The submenu was not attached, so destroying the parent would not reach it; submenus
            // appended earlier go with the parent.
            if (t.flags & MF_POPUP) DestroyMenu(id);
            DestroyMenu(handle);
            return 0;
        }
    }
    return handle;
}

BOOL removeItem(HMENU menu, UINT position, UINT flags, bool destroySubmenu) {
    auto found = w16::menus::locate(menu, position, flags);
    if (!found) return FALSE;
    // Read before the erase, after which the same index names the next item or none. With
    // destroySubmenu false the submenu stays alive under its handle, and the caller has to attach
    // or destroy it.
    HMENU submenu = found->item().submenu();
    found->menu->items.erase(found->menu->items.begin() + static_cast<std::ptrdiff_t>(found->index));
    if (destroySubmenu && submenu) w16::menus::destroy(submenu);
    return TRUE;
}

// The state bits of an item before a change, or -1 when the item does not exist.
BOOL changeState(HMENU menu, UINT item, UINT flags, UINT mask) {
    auto found = w16::menus::locate(menu, item, flags);
    if (!found) return -1;
    Item& target = found->item();
    UINT previous = target.flags & mask;
    // The flags argument carries both the lookup mode and the new state, and the mask keeps
    // MF_BYPOSITION out of the item. Unchecking a checked item returns MF_CHECKED and clears just
    // that bit.
    target.flags = (target.flags & ~mask) | (flags & mask);
    return static_cast<BOOL>(previous);
}

} // namespace

HMENU CreateMenu() { return createMenu(false); }

HMENU CreatePopupMenu() { return createMenu(true); }

BOOL DestroyMenu(HMENU menu) {
    // destroy ignores an unknown handle silently, so the check here is what gives the caller
    // FALSE.
    if (!w16::menus::find(menu)) return FALSE;
    w16::menus::destroy(menu);
    return TRUE;
}

BOOL IsMenu(HMENU menu) { return w16::menus::find(menu) != nullptr; }

HMENU LoadMenu(HINSTANCE instance, LPCSTR name) {
    const w16::res::MenuTemplate* menu = w16::res::FindMenu(instance, name);
    return menu ? buildMenu(menu->items, false) : HMENU(0);
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT idNewItem, LPCSTR newItem) {
    Menu* target = w16::menus::find(menu);
    std::optional<Item> item = makeItem(flags, idNewItem, newItem);
    // Both the target and the item must be valid, and a menu cannot be appended to itself.
    if (!target || !item || item->submenu() == menu) return FALSE;
    target->items.push_back(std::move(*item));
    return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT idNewItem, LPCSTR newItem) {
    std::optional<Item> item = makeItem(flags, idNewItem, newItem);
    if (!item) return FALSE;
    Menu* target = w16::menus::find(menu);
    size_t index = 0;
    if (flags & MF_BYPOSITION) {
        // A position past the end (Windows programs pass -1) appends.
        if (!target) return FALSE;
        // Clamping to the size keeps the insertion iterator in range: position 9 in a menu of
        // three items inserts at index 3.
        index = std::min<size_t>(position, target->items.size());
    } else {
        // By command the item goes before the item with that command, in its menu.
        auto found = w16::menus::locate(menu, position, flags);
        if (!found) return FALSE;
        target = found->menu;
        index = found->index;
    }
    if (item->submenu() == menu) return FALSE;
    target->items.insert(target->items.begin() + static_cast<std::ptrdiff_t>(index), std::move(*item));
    return TRUE;
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT idNewItem, LPCSTR newItem) {
    auto found = w16::menus::locate(menu, position, flags);
    std::optional<Item> item = makeItem(flags, idNewItem, newItem);
    // Everything is checked before the item is replaced, so a failed call leaves the menu as it
    // was.
    if (!found || !item || item->submenu() == menu) return FALSE;
    // The old handle is saved because the assignment overwrites it. Passing the same submenu
    // again, for example to change its text, keeps that submenu alive.
    HMENU old = found->item().submenu();
    // The flags are replaced as a whole, so a check mark or grey state is lost unless the call
    // passes it again.
    found->item() = std::move(*item);
    // A replaced submenu goes with its item, as DeleteMenu would take it.
    if (old && old != found->item().submenu()) w16::menus::destroy(old);
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) { return removeItem(menu, position, flags, true); }

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) { return removeItem(menu, position, flags, false); }

HMENU GetSubMenu(HMENU menu, int16_t position) {
    if (position < 0) return 0;
    auto found = w16::menus::locate(menu, static_cast<UINT>(position), MF_BYPOSITION);
    return found ? found->item().submenu() : HMENU(0);
}

int16_t GetMenuItemCount(HMENU menu) {
    Menu* target = w16::menus::find(menu);
    // An empty menu gives 0, while -1 means the handle is no menu.
    return target ? static_cast<int16_t>(target->items.size()) : int16_t(-1);
}

UINT GetMenuItemID(HMENU menu, int16_t position) {
    if (position < 0) return 0xFFFF;
    auto found = w16::menus::locate(menu, static_cast<UINT>(position), MF_BYPOSITION);
    // A popup item's id is a handle, not a command, so it gets the same answer as a missing item.
    // A separator gives 0.
    if (!found || found->item().isPopup()) return 0xFFFF;
    return found->item().id;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    auto found = w16::menus::locate(menu, item, flags);
    if (!found) return 0xFFFF;
    const Item& target = found->item();
    if (!target.isPopup()) return target.flags;
    // A popup item answers with its submenu's item count in the high byte.
    const Menu* submenu = w16::menus::find(target.submenu());
    // The count is capped at 255 so that it fits its byte; a submenu that is gone counts as 0.
    UINT count = submenu ? static_cast<UINT>(std::min<size_t>(submenu->items.size(), 0xFF)) : 0;
    // A greyed popup item with five entries gives 0x0511: 5 in the high byte, MF_POPUP and
    // MF_GRAYED in the low one. Flags above the low byte are dropped to make room for the count.
    return static_cast<UINT>((count << 8) | (target.flags & 0xFF));
}

int16_t GetMenuString(HMENU menu, UINT item, LPSTR buffer, int16_t bufferMax, UINT flags) {
    auto found = w16::menus::locate(menu, item, flags);
    if (!found || !buffer || bufferMax < 1) return 0;
    const std::string& text = found->item().text;
    // One byte is kept for the terminator: "Options" in a buffer of 5 becomes "Opti" and returns
    // 4. The text is the raw one, with its "&" marks and tab.
    size_t length = std::min<size_t>(text.size(), static_cast<size_t>(bufferMax - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<int16_t>(length);
}

BOOL CheckMenuItem(HMENU menu, UINT item, UINT check) { return changeState(menu, item, check, MF_CHECKED); }

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable) {
    // Both bits are replaced together, so MF_ENABLED, which is 0, clears grey and disabled at
    // once.
    return changeState(menu, item, enable, MF_GRAYED | MF_DISABLED);
}
