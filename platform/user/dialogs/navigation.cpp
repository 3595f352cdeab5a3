// Dialog keyboard navigation order.
#include "platform/user/dialogs/navigation.h"

#include "user.h"

#include <cctype>

namespace w16::dialogs {
namespace {

// Picks where the dialog keyboard goes next, working on a list of NavItem in child order and on
// indexes alone, with no window calls. The searches run round the list from a starting index, skip
// items that are not usable, and answer -1 when there is nothing to return.
int count(std::span<const NavItem> items) { return static_cast<int>(items.size()); }

bool isLabel(const NavItem& item) { return (item.dlgCode & DLGC_STATIC) != 0; }

// Also right for negative i: wrap(-1, 5) is (-1 + 5) % 5 = 4.
int wrap(int i, int n) { return ((i % n) + n) % n; }

} // namespace

int nextTabStop(std::span<const NavItem> items, int from, bool backwards) {
    int n = count(items);
    if (n == 0) return -1;
    // With no valid start, the first step lands on item 0 going forward and on the last one going
    // back.
    if (from < 0 || from >= n) from = backwards ? 0 : n - 1;
    int step = backwards ? -1 : 1;
    // k runs up to n, so a lone tab stop finds itself again.
    for (int k = 1; k <= n; ++k) {
        int i = wrap(from + k * step, n);
        if (items[i].usable && (items[i].style & WS_TABSTOP)) return i;
    }
    return -1;
}

int nextInGroup(std::span<const NavItem> items, int from, bool backwards) {
    int n = count(items);
    if (from < 0 || from >= n) return -1;
    // The group runs from the nearest WS_GROUP item at or before the start up to the next one.
    int first = from;
    while (first > 0 && !(items[first].style & WS_GROUP)) --first;
    int end = from + 1;
    while (end < n && !(items[end].style & WS_GROUP)) ++end;
    int size = end - first;
    int step = backwards ? -1 : 1;
    for (int k = 1; k < size; ++k) {
        int i = first + wrap(from - first + k * step, size);
        if (items[i].usable && !isLabel(items[i])) return i;
    }
    return from;
}

char mnemonicOf(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
        // "&&" is a literal ampersand, so both are passed over: "A&&B&C" gives 'c'.
        ++i;
    }
    return 0;
}

int findMnemonic(std::span<const NavItem> items, int from, char key) {
    int n = count(items);
    char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
    if (n == 0 || !wanted) return -1;
    if (from < 0 || from >= n) from = n - 1;
    // The search begins after the current item, so repeating a shared mnemonic goes round all its
    // controls.
    for (int k = 1; k <= n; ++k) {
        int i = wrap(from + k, n);
        if (items[i].usable && mnemonicOf(items[i].text) == wanted) return i;
    }
    return -1;
}

int controlAfterLabel(std::span<const NavItem> items, int label) {
    int n = count(items);
    // Stops short of n, so the label itself is not tried.
    for (int k = 1; k < n; ++k) {
        int i = wrap(label + k, n);
        if (items[i].usable && !isLabel(items[i])) return i;
    }
    return -1;
}

} // namespace w16::dialogs
