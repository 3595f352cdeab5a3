// Combo box items.
#include "platform/user/controls/list_model.h"

#include <algorithm>
#include <cctype>

namespace w16::controls {
namespace {

// Keeps combo box items and the index of the selected one. One comparison that ignores case serves
// both sorted insertion and prefix search, so the two agree on equality.
int lower(char c) { return std::tolower(static_cast<unsigned char>(c)); }

int compareNoCase(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (int d = lower(a[i]) - lower(b[i])) return d;
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

} // namespace

int ListModel::add(std::string_view item) {
    auto at = items_.end();
    // The binary search needs items already in order, which holds because each one enters through
    // here.
    if (sorted_)
        at = std::upper_bound(items_.begin(), items_.end(), item,
                              [](std::string_view a, const std::string& b) { return compareNoCase(a, b) < 0; });
    int index = static_cast<int>(at - items_.begin());
    items_.insert(at, std::string(item));
    // Keeps the same item selected: inserting at 1 moves selection 1 to 2, while -1 stays.
    if (selection_ >= index) ++selection_;
    return index;
}

void ListModel::clear() {
    items_.clear();
    selection_ = -1;
}

const std::string* ListModel::item(int index) const {
    return index >= 0 && index < count() ? &items_[static_cast<size_t>(index)] : nullptr;
}

int ListModel::findPrefix(std::string_view prefix, int start) const {
    int n = count();
    if (start < -1 || start >= n) start = -1;
    for (int step = 1; step <= n; ++step) {
        // The start item is tried last: with three items and start 1 the order is 2, 0, 1.
        int i = (start + step) % n;
        std::string_view candidate = items_[static_cast<size_t>(i)];
        if (candidate.size() >= prefix.size() && compareNoCase(candidate.substr(0, prefix.size()), prefix) == 0) return i;
    }
    return -1;
}

bool ListModel::select(int index) {
    if (index < -1 || index >= count()) return false;
    selection_ = index;
    return true;
}

} // namespace w16::controls
