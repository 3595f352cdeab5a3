// The item list of a combo box, free of windows: adding (in order or sorted), finding
// by prefix without regard to case, and the current selection.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace w16::controls {

class ListModel {
  public:
    explicit ListModel(bool sorted = false) : sorted_(sorted) {}

    // The index the item went to; a sorted list puts it after its equals.
    int add(std::string_view item);
    void clear();
    int count() const { return static_cast<int>(items_.size()); }
    // Null when out of range.
    const std::string* item(int index) const;

    // The first item after `start` (from the top for -1, wrapping round) that begins
    // with `prefix`, ignoring case; -1 when none does.
    int findPrefix(std::string_view prefix, int start) const;

    int selection() const { return selection_; }
    // -1 clears the selection; false for any other index out of range.
    bool select(int index);

  private:
    bool sorted_;
    std::vector<std::string> items_;
    int selection_ = -1;
};

} // namespace w16::controls
