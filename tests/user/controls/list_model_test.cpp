/*
 * Checks the item list behind list controls without a window: insertion in sorted or arrival
 * order, the search by prefix, and a selection that stays with its item. Each test builds its own
 * model, so none depends on another.
 */
#include "platform/user/controls/list_model.h"

#include <gtest/gtest.h>

namespace {

using w16::controls::ListModel;

// Copies the items out so that a whole list compares in one check. item gives a pointer, null when
// the index is out of range, so the loop must stay below count.
std::vector<std::string> itemsOf(const ListModel& l) {
    std::vector<std::string> out;
    for (int i = 0; i < l.count(); ++i) out.push_back(*l.item(i));
    return out;
}

TEST(ListModel, SortedInsertIgnoresCaseAndKeepsEqualsInArrivalOrder) {
    ListModel l(true);
    for (const char* s : {"pear", "Apple", "banana", "apple", "Cherry"}) l.add(s);
    EXPECT_EQ(itemsOf(l), (std::vector<std::string>{"Apple", "apple", "banana", "Cherry", "pear"}));
}

TEST(ListModel, UnsortedKeepsOrderAndReturnsEachIndex) {
    ListModel l;
    EXPECT_EQ(l.add("b"), 0);
    EXPECT_EQ(l.add("a"), 1);
    EXPECT_EQ(itemsOf(l), (std::vector<std::string>{"b", "a"}));
}

TEST(ListModel, SortedInsertBeforeTheSelectionMovesIt) {
    ListModel l(true);
    l.add("m");
    ASSERT_TRUE(l.select(0));
    // "a" goes in at 0 and pushes "m" to 1; the selected index must follow the item.
    l.add("a");
    EXPECT_EQ(l.selection(), 1);
    EXPECT_EQ(*l.item(l.selection()), "m");
}

struct FindCase {
    const char* prefix;
    int start;
    int found;
};

// The search starts at the item after start and comes back to start last: "re" from 0 finds 3, and
// from 3 wraps to 0. Case is ignored, an empty prefix matches the first item tried, and -1 means
// no match.
TEST(ListModel, FindPrefixSearchesAfterTheStartAndWraps) {
    ListModel l;
    for (const char* s : {"Red", "Green", "Blue", "red wine", "Gray"}) l.add(s);
    const FindCase cases[] = {
        {"re", -1, 0}, {"RE", 0, 3}, {"re", 3, 0},  // wraps round past the end
        {"g", 1, 4},   {"gr", 4, 1}, {"", -1, 0}, {"x", -1, -1}, {"Blue!", -1, -1},
        {"blue", 99, 2},  // a start out of range searches from the top
    };
    for (const FindCase& c : cases) EXPECT_EQ(l.findPrefix(c.prefix, c.start), c.found) << c.prefix << " from " << c.start;
}

TEST(ListModel, SelectionAcceptsOnlyItemsOrNone) {
    ListModel l;
    l.add("one");
    EXPECT_FALSE(l.select(1));
    EXPECT_EQ(l.selection(), -1);
    EXPECT_TRUE(l.select(0));
    // Selecting -1 is a valid request that clears the selection, unlike an index past the end,
    // which is refused.
    EXPECT_TRUE(l.select(-1));
    EXPECT_EQ(l.selection(), -1);
    l.select(0);
    l.clear();
    EXPECT_EQ(l.selection(), -1);
    EXPECT_EQ(l.item(0), nullptr);
}

} // namespace
