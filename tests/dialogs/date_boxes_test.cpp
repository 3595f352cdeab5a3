/*
 * Checks the date fields' spin steps and the choice of the box to select after a date is entered.
 * INCLIMIT and DECLIMIT each move one field by one step, with limits that depend on the solar
 * flag. SETSELBOX tests a whole date and returns the id of a box.
 */
#include "dialogs/date_boxes.h"

#include <gtest/gtest.h>

namespace {

TEST(DateBoxes, SpinStepsStopAtYearLimitsAndWrapMonthsAndDays) {
    struct Case {
        WORD field;
        int16_t value, solar, up, down;
    };
    // Years stop at 1800 and 3000 with solar 1, at 1900 and 2000 with solar 0. A year already
    // outside is not pulled to the limit: 3005 stays on up and becomes 3004 on down. Days wrap at
    // 31 or 30, and an unknown field keeps its value.
    for (const Case& c : {
             Case{IDC_YEAR, 3000, 1, 3000, 2999},
             Case{IDC_YEAR, 1800, 1, 1801, 1800},
             Case{IDC_YEAR, 2000, 0, 2000, 1999},
             Case{IDC_YEAR, 1900, 0, 1901, 1900},
             Case{IDC_YEAR, 0, 1, 1, 0},
             Case{IDC_YEAR, 3005, 1, 3005, 3004},
             Case{IDC_MONTH, 12, 1, 1, 11},
             Case{IDC_MONTH, 1, 1, 2, 12},
             Case{IDC_MONTH, 0, 1, 1, 12},
             Case{IDC_MONTH, 15, 0, 1, 14},
             Case{IDC_DAY, 31, 1, 1, 30},
             Case{IDC_DAY, 1, 1, 2, 31},
             Case{IDC_DAY, 30, 0, 1, 29},
             Case{IDC_DAY, 1, 0, 2, 30},
             Case{IDC_DAY, 30, 1, 31, 29},
             Case{30003, 7, 1, 7, 7},
         }) {
        EXPECT_EQ(INCLIMIT(c.field, c.value, c.solar), c.up)
            << c.field << " " << c.value << " solar " << c.solar;
        EXPECT_EQ(DECLIMIT(c.field, c.value, c.solar), c.down)
            << c.field << " " << c.value << " solar " << c.solar;
    }
}

TEST(DateBoxes, SetSelBoxNamesTheFirstWrongField) {
    struct Case {
        YMD date;
        int16_t lowest, highest;
        WORD defaultId, box;
    };
    // Year, month and day are tested in that order, so 1990-13-40 names the month. A valid date
    // returns the default id; 2000-02-29 is valid but 1900-02-29 is not, by the Gregorian leap
    // rule.
    for (const Case& c : {
             Case{{1990, 5, 10}, 1800, 3000, IDC_YEAR, IDC_YEAR},
             Case{{1990, 5, 10}, 1900, 2000, IDC_DAY, IDC_DAY},
             Case{{0, 0, 0}, 1800, 3000, IDC_DAY, IDC_YEAR},
             Case{{1799, 5, 10}, 1800, 3000, IDC_DAY, IDC_YEAR},
             Case{{2001, 1, 1}, 1900, 2000, IDC_DAY, IDC_YEAR},
             Case{{1990, 0, 10}, 1800, 3000, IDC_YEAR, IDC_MONTH},
             Case{{1990, 13, 40}, 1800, 3000, IDC_YEAR, IDC_MONTH},
             Case{{1990, 2, 31}, 1800, 3000, IDC_YEAR, IDC_DAY},
             Case{{1900, 2, 29}, 1800, 3000, IDC_YEAR, IDC_DAY},
             Case{{2000, 2, 29}, 1800, 3000, IDC_MONTH, IDC_MONTH},
             Case{{1990, 5, 0}, 1800, 3000, IDC_YEAR, IDC_DAY},
         })
        EXPECT_EQ(SETSELBOX(c.date, c.lowest, c.highest, c.defaultId), c.box)
            << c.date.year << "-" << c.date.month << "-" << c.date.day;
}

} // namespace
