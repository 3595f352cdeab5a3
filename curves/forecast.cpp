/*
 * Changes the forecast day: the callers settle on a date, and ShowNewForecast recomputes with
 * SETBIODAYS and SETPARTNERCURVE before it asks for repaints, so that the windows do not redraw
 * from the previous day's data.
 */
#include "curves/forecast.h"

#include "state/curve_data.h"
#include "state/globals.h"
#include "state/repaint.h"

namespace {

constexpr int16_t FIRST_YEAR = 1800;
constexpr int16_t LAST_YEAR = 3000;

bool Before(YMD a, YMD b) {
    if (a.year != b.year) return a.year < b.year;
    if (a.month != b.month) return a.month < b.month;
    return a.day < b.day;
}

} // namespace

void ShowNewForecast(YMD forecastDay) {
    SETBIODAYS(BirthDay, forecastDay);
    SETPARTNERCURVE();
    REDRAWBIOCURVE();
    REPAINTALLMDIWINDOW();
}

void ForecastToday() {
    day.setToday();
    ShowNewForecast(day.getToday());
}

void StepForecastDay(int16_t step) {
    YMD next = day.getLongDay(PredictionDay, step);
    if (next.year > LAST_YEAR) next.year = LAST_YEAR;
    if (next.year < FIRST_YEAR) next.year = FIRST_YEAR;
    // 29 February moved into a common year by the bound would not be a date.
    int16_t length = day.getMonthDays(next);
    if (next.day > length) next.day = length;
    // Checked after the year bounds and the day correction, so the birthday has the last word as
    // the lower limit.
    if (Before(next, BirthDay)) next = BirthDay;
    ShowNewForecast(next);
}
