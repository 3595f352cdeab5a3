#include "state/harmony.h"

#include <algorithm>
#include <cstdlib>

#include "calendar/totaldays.h"
#include "state/globals.h"

const BYTE HarmonyB[24] = {100, 91, 83, 74, 65, 57, 48, 39, 30, 22, 13, 4,
                           4,   13, 22, 30, 39, 48, 57, 65, 74, 83, 91, 100};
const BYTE HarmonyF[29] = {100, 93, 86, 79, 71, 64, 57, 50, 43, 36, 29, 21, 14, 7,  0,
                           7,   14, 21, 29, 36, 43, 50, 57, 64, 71, 79, 86, 93, 100};
const BYTE HarmonyI[34] = {100, 94, 88, 82, 76, 70, 64, 58, 52, 46, 39, 33, 27, 21, 15, 9,  3,
                           3,   9,  15, 21, 27, 33, 39, 46, 52, 58, 64, 70, 76, 82, 88, 94, 100};

int16_t HmB = 0;
int16_t HmF = 0;
int16_t HmI = 0;

namespace {

// Distance of two phases within their cycle, 0 .. period - 1. Phases are taken modulo the
// period first: a birthday outside the calendar's range counts negatively and must not
// index past the table.
int PhaseDistance(int16_t first, int16_t second, int period) {
    int a = ((first % period) + period) % period;
    int b = ((second % period) + period) % period;
    return std::abs(a - b);
}

} // namespace

void GETHARMONY() {
    // A day after both birthdays, so that both counts are positive.
    const int laterYear = std::max(BirthDay.year, part.birthday.year);
    const YMD reference{static_cast<int16_t>(laterYear >= 2000 ? laterYear + 5 : 2000), 7, 7};
    TotalDays own;
    TotalDays partner;
    own.calcTotalDays(BirthDay, reference);
    partner.calcTotalDays(part.birthday, reference);
    HmB = HarmonyB[PhaseDistance(own.getBody(), partner.getBody(), 23)];
    HmF = HarmonyF[PhaseDistance(own.getFeeling(), partner.getFeeling(), 28)];
    HmI = HarmonyI[PhaseDistance(own.getIntellect(), partner.getIntellect(), 33)];
}

int16_t ChooseHarmonyText(int16_t body, int16_t feeling) {
    if (body < 30 || feeling < 30) return 3;
    const int average = (body + feeling + 1) / 2;
    if (average < 40) return 0;
    if (average >= 60) return 2;
    return 1;
}

void ResetHarmonyState() {
    HmB = HmF = HmI = 0;
}
