// The window menu's list of MDI children.
#include "platform/user/mdi/client.h"

#include <algorithm>
#include <string>

namespace w16::mdi {
namespace {

// A listed count of 0 means no separator was added either, so the menu's own items are left alone.
// Otherwise the entries go by command id, and then the last item goes if it is a separator. An
// invalid menu makes the count -1 and last -2, which skips the separator step.
void removeList(Client& c) {
    if (c.listed == 0) return;
    for (int i = 0; i < c.listed; ++i) DeleteMenu(c.windowMenu, static_cast<UINT>(c.firstChildId + i), MF_BYCOMMAND);
    int16_t last = static_cast<int16_t>(GetMenuItemCount(c.windowMenu) - 1);
    if (last >= 0 && (GetMenuState(c.windowMenu, static_cast<UINT>(last), MF_BYPOSITION) & MF_SEPARATOR))
        DeleteMenu(c.windowMenu, static_cast<UINT>(last), MF_BYPOSITION);
    c.listed = 0;
}

} // namespace

void refreshWindowMenu(HWND client) {
    Client* c = clientOf(client);
    if (!c) return;
    // Children keep their numbers: the list drops the gone and adds the new at its end.
    std::vector<HWND> alive = childrenOf(client);
    // With A, B and C in the order, closing B and opening D gives A, C, D: survivors keep their
    // relative order and close the gap.
    std::erase_if(c->listOrder, [&](HWND h) { return std::find(alive.begin(), alive.end(), h) == alive.end(); });
    for (auto it = alive.rbegin(); it != alive.rend(); ++it)
        if (std::find(c->listOrder.begin(), c->listOrder.end(), *it) == c->listOrder.end()) c->listOrder.push_back(*it);
    // The order above is brought up to date even without a valid menu, so a menu set later shows
    // the children in the same order.
    if (!IsMenu(c->windowMenu)) return;
    removeList(*c);
    if (c->listOrder.empty()) return;
    AppendMenu(c->windowMenu, MF_SEPARATOR, 0, nullptr);
    // Children past the limit stay in listOrder and move into the menu as earlier ones close.
    int count = std::min<int>(static_cast<int>(c->listOrder.size()), kListedChildren);
    for (int i = 0; i < count; ++i) {
        char title[128];
        GetWindowText(c->listOrder[i], title, sizeof title);
        std::string text = "&" + std::to_string(i + 1) + " " + title;
        UINT check = c->listOrder[i] == c->active ? MF_CHECKED : MF_UNCHECKED;
        AppendMenu(c->windowMenu, MF_STRING | check, static_cast<UINT>(c->firstChildId + i), text.c_str());
    }
    c->listed = count;
}

HWND childOfCommand(HWND client, UINT command) {
    Client* c = clientOf(client);
    // The lower bound must be tested first, as the unsigned subtraction below would wrap. With
    // firstChildId 100 and three listed, 102 gives index 2 and 103 gives 0.
    if (!c || c->listed == 0 || command < c->firstChildId) return 0;
    size_t index = command - c->firstChildId;
    return index < static_cast<size_t>(c->listed) && index < c->listOrder.size() ? c->listOrder[index] : HWND(0);
}

HWND maximizedChildOf(const user::Window& frame) {
    for (HWND h : frame.children)
        if (user::Window* w = user::find(h); w && isClient(*w))
            if (Client* c = clientOf(h); c && c->maximized && IsWindowVisible(c->maximized)) return c->maximized;
    return 0;
}

void setMaximized(HWND client, HWND child) {
    Client* c = clientOf(client);
    if (!c || (!child && !c->maximized)) return;
    HWND frame = GetParent(client);
    // The frame's title is saved only when nothing is maximized yet. Going from one maximized
    // child to another would otherwise save "App - [One]" and produce "App - [One] - [Two]".
    if (!c->maximized) {
        char title[128];
        GetWindowText(frame, title, sizeof title);
        c->frameTitle = title;
    }
    // Compared before the field is overwritten: only gaining or losing a maximized child redraws
    // the bar, not swapping one for another.
    bool barChanges = (c->maximized == 0) != (child == 0);
    c->maximized = child;
    if (child) {
        char name[128];
        GetWindowText(child, name, sizeof name);
        SetWindowText(frame, (c->frameTitle + " - [" + name + "]").c_str());
    } else {
        SetWindowText(frame, c->frameTitle.c_str());
    }
    if (barChanges) DrawMenuBar(frame);
}

void setWindowMenu(HWND client, HMENU menu) {
    Client* c = clientOf(client);
    if (!c) return;
    // The old list must go while windowMenu still names the menu that holds it.
    removeList(*c);
    c->windowMenu = menu;
    refreshWindowMenu(client);
}

} // namespace w16::mdi
