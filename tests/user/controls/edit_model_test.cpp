/*
 * Checks the text model behind an edit box without a window: typing, erasing, moving, selecting
 * and the length limit. A table of cases runs through one parameterized test, which sets up a
 * model, replays the steps in order and compares the text and the selection at the end. Separate
 * tests cover word selection, the result of a replacement cut by the limit, and the two layout
 * functions that turn alignment and caret position into pixels.
 */
#include "platform/user/controls/edit_model.h"
#include "user.h"

#include <gtest/gtest.h>

namespace {

using w16::controls::EditModel;
using Motion = EditModel::Motion;

// One step a user takes in an edit box.
struct Step {
    enum Kind { Type, Back, Delete, Move, Select } kind;
    std::string text{};
    Motion motion = Motion::Left;
    bool shift = false;
    // Used by Select alone. They may come in either order and may lie beyond the text, as the
    // cases with (4, 1) and (1, 0xFFFF) show.
    size_t a = 0, b = 0;
};

struct Case {
    const char* name;
    std::string start;
    // 0 stands for no limit: the cases that pass it type and keep their whole text.
    size_t limit;
    std::vector<Step> steps;
    std::string text;
    size_t selStart, selEnd;
};

class EditSteps : public ::testing::TestWithParam<Case> {};

TEST_P(EditSteps, LeaveTheTextAndSelection) {
    const Case& c = GetParam();
    EditModel m;
    m.setLimit(c.limit);
    // Setting the text puts the caret at 0 and is not cut by the limit set just before, so a case
    // can start with more text than typing could produce.
    m.setText(c.start);
    for (const Step& s : c.steps) {
        switch (s.kind) {
        case Step::Type: m.replaceSelection(s.text); break;
        case Step::Back: m.eraseBack(); break;
        case Step::Delete: m.eraseForward(); break;
        case Step::Move: m.move(s.motion, s.shift); break;
        case Step::Select: m.setSelection(s.a, s.b); break;
        }
    }
    EXPECT_EQ(m.text(), c.text);
    EXPECT_EQ(m.selStart(), c.selStart);
    EXPECT_EQ(m.selEnd(), c.selEnd);
}

const Step kEnd{Step::Move, {}, Motion::End};
const Step kHome{Step::Move, {}, Motion::Home};
Step type(std::string t) { return {Step::Type, std::move(t)}; }
Step move(Motion m, bool shift = false) { return {Step::Move, {}, m, shift}; }
// The motion and shift values only fill the places before a and b; a Select step does not read
// them.
Step select(size_t a, size_t b) { return {Step::Select, {}, Motion::Left, false, a, b}; }

// Two cases worth tracing. With limit 4 and "1234", selecting 0 to 2 frees two places, so "abc" is
// cut to "ab" and the text becomes "ab34". In "ab  cd ef" the words start at 0, 4 and 7, so from
// the end at 9 one word left gives 7, and a second with Shift selects 4 to 7. The names must be
// unique and made of letters and digits, as they become test names.
INSTANTIATE_TEST_SUITE_P(
    Edit, EditSteps,
    ::testing::Values(
        Case{"TypingInsertsAtTheCaret", "", 0, {type("19"), type("90")}, "1990", 4, 4},
        Case{"SetTextPutsTheCaretFirst", "abc", 0, {type("x")}, "xabc", 1, 1},
        Case{"ShiftArrowsSelectAndTypingReplaces", "hello", 0,
             {kHome, move(Motion::Right, true), move(Motion::Right, true), type("J")}, "Jllo", 1, 1},
        Case{"ShiftEndSelectsToTheEnd", "hello", 0, {move(Motion::Right), move(Motion::End, true)}, "hello", 1, 5},
        Case{"ArrowWithoutShiftCollapsesToTheNearEnd", "hello", 0, {select(1, 4), move(Motion::Left)}, "hello", 1, 1},
        Case{"RightArrowCollapsesToTheFarEnd", "hello", 0, {select(4, 1), move(Motion::Right)}, "hello", 4, 4},
        Case{"BackspaceErasesBeforeTheCaret", "1990", 0, {kEnd, {Step::Back}}, "199", 3, 3},
        Case{"BackspaceAtTheStartDoesNothing", "12", 0, {{Step::Back}}, "12", 0, 0},
        Case{"DeleteErasesAfterTheCaret", "1990", 0, {{Step::Delete}}, "990", 0, 0},
        Case{"DeleteErasesTheSelection", "1990", 0, {select(1, 3), {Step::Delete}}, "10", 1, 1},
        Case{"TheLimitCutsTypedText", "", 4, {type("123456")}, "1234", 4, 4},
        Case{"TheLimitCountsWhatTheSelectionFrees", "1234", 4, {select(0, 2), type("abc")}, "ab34", 2, 2},
        Case{"SetTextIsKeptWholeButTypingStops", "123456", 3, {kEnd, type("7")}, "123456", 6, 6},
        Case{"SelectionBeyondTheEndMeansTheEnd", "abc", 0, {select(1, 0xFFFF)}, "abc", 1, 3},
        Case{"WordRightStopsAtTheNextWord", "ab  cd ef", 0, {move(Motion::WordRight), move(Motion::WordRight)}, "ab  cd ef", 7, 7},
        Case{"WordLeftPassesBlanksFirst", "ab  cd ef", 0, {kEnd, move(Motion::WordLeft), move(Motion::WordLeft, true)},
             "ab  cd ef", 4, 7},
        Case{"WordRightAtTheEndStays", "ab", 0, {kEnd, move(Motion::WordRight)}, "ab", 2, 2}),
    [](const ::testing::TestParamInfo<Case>& tested) { return std::string(tested.param.name); });

// In "1990  05 " the runs are 0 to 4, 4 to 6, 6 to 8 and 8 to 9, the end being exclusive. A
// position at or past the end, such as 9 or 99, picks the last run.
TEST(EditModel, ADoubleClickSelectsTheWordOrTheBlanksThere) {
    struct Pick {
        size_t at, start, end;
    } picks[] = {{0, 0, 4}, {2, 0, 4}, {4, 4, 6}, {6, 6, 8}, {9, 8, 9}, {99, 8, 9}};
    for (const Pick& c : picks) {
        EditModel m;
        m.setText("1990  05 ");
        m.selectWordAt(c.at);
        EXPECT_EQ(m.selStart(), c.start) << "at " << c.at;
        EXPECT_EQ(m.selEnd(), c.end) << "at " << c.at;
    }
}

TEST(EditModel, ReplaceReportsWhatTheLimitDropped) {
    EditModel m;
    m.setLimit(2);
    EXPECT_TRUE(m.replaceSelection("ab"));
    EXPECT_FALSE(m.replaceSelection("c"));
    EXPECT_EQ(m.text(), "ab");
}

struct OriginCase {
    int align, box, text, scroll, origin;
};

// Free space is box minus text, here 40 - 20 = 20: none of it goes before the text on the left,
// half in the centre, all on the right. Once the text is wider than the box, alignment no longer
// counts and the origin is minus the scroll, so 5 gives -5.
TEST(EditLayout, TextStartsByAlignmentUntilItOverflows) {
    const OriginCase cases[] = {
        {ES_LEFT, 40, 20, 0, 0},   {ES_CENTER, 40, 20, 0, 10}, {ES_RIGHT, 40, 20, 0, 20},
        {ES_RIGHT, 40, 60, 5, -5}, {ES_CENTER, 40, 60, 0, 0},
    };
    for (const OriginCase& c : cases)
        EXPECT_EQ(w16::controls::editTextOrigin(c.align, c.box, c.text, c.scroll), c.origin)
            << "align " << c.align << " text " << c.text;
}

// The arguments are caret, box width, text width and present scroll. For a caret at 70 in a box of
// 40 the scroll is 70 - 40 + 1 = 31, which leaves the caret on the last visible pixel. A caret
// left of the view becomes its left edge.
TEST(EditLayout, ScrollFollowsTheCaretOnlyAsFarAsNeeded) {
    using w16::controls::editScrollFor;
    EXPECT_EQ(editScrollFor(30, 40, 30, 0), 0);    // fits: no scroll
    EXPECT_EQ(editScrollFor(70, 40, 80, 0), 31);   // caret past the right edge
    EXPECT_EQ(editScrollFor(10, 40, 80, 31), 10);  // caret before the left edge
    EXPECT_EQ(editScrollFor(50, 40, 80, 31), 31);  // caret inside: unchanged
}

} // namespace
