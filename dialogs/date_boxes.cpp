/*
 * Steps and checks date fields without touching a window. INCLIMIT and DECLIMIT keep to fixed
 * limits and know nothing of the other boxes, so a spin can reach 31 February; SETSELBOX then
 * finds such a date by the month's real length.
 */
#include "dialogs/date_boxes.h"

#include "calendar/totaldays.h"

namespace {

int16_t LowestYear(int16_t solar) {
    return solar ? 1800 : 1900;
}
int16_t HighestYear(int16_t solar) {
    return solar ? 3000 : 2000;
}
int16_t LastDay(int16_t solar) {
    return solar ? 31 : 30;
}

} // namespace

int16_t INCLIMIT(WORD field, int16_t value, int16_t solar) {
    switch (field) {
    // The year stops at its limit, while month and day wrap: 2000 stays 2000 in a lunar box, but
    // month 12 goes to 1.
    case IDC_YEAR: return value < HighestYear(solar) ? static_cast<int16_t>(value + 1) : value;
    case IDC_MONTH: return value < 12 ? static_cast<int16_t>(value + 1) : int16_t{1};
    case IDC_DAY: return value < LastDay(solar) ? static_cast<int16_t>(value + 1) : int16_t{1};
    default: return value;
    }
}

int16_t DECLIMIT(WORD field, int16_t value, int16_t solar) {
    switch (field) {
    case IDC_YEAR: return value > LowestYear(solar) ? static_cast<int16_t>(value - 1) : value;
    case IDC_MONTH: return value > 1 ? static_cast<int16_t>(value - 1) : int16_t{12};
    case IDC_DAY: return value > 1 ? static_cast<int16_t>(value - 1) : LastDay(solar);
    default: return value;
    }
}

WORD SETSELBOX(YMD date, int16_t lowest, int16_t highest, WORD defaultId) {
    if (date.year == 0 || date.year < lowest || date.year > highest) return IDC_YEAR;
    // Tested before the day, so that getMonthDays is asked only about months 1 to 12. For
    // 2023-02-30 the month passes and the day box is returned.
    if (date.month < 1 || date.month > 12) return IDC_MONTH;
    if (date.day < 1 || date.day > TotalDays().getMonthDays(date)) return IDC_DAY;
    return defaultId;
}
