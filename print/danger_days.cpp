/*
 * Turns each rhythm's curve samples into a list of zero-crossing dates, testing neighbouring
 * samples for a change of sign and appending dated entries to a fixed buffer.
 */
#include "print/danger_days.h"

#include <cstdio>
#include <cstring>

#include "calendar/totaldays.h"

namespace {

// Entries that would not fit are dropped rather than cut.
template <size_t N> void AppendEntry(char (&text)[N], YMD date, char sign) {
    const size_t used = std::strlen(text);
    char entry[16];
    const int length =
        std::snprintf(entry, sizeof entry, "%2d. %02d(%c)   ", date.month, date.day, sign);
    // With 74 characters used in an 84-byte text, 74 + 12 is not below 84, so a seventh entry is
    // dropped.
    if (used + length < N) std::memcpy(text + used, entry, length + 1);
}

template <size_t N>
void ListCrossings(const int16_t (&row)[SAMPLE_COLUMNS], YMD predictionDay, char (&text)[N]) {
    const TotalDays calendar;
    std::strcpy(text, ": ");
    for (int i = 5; i <= 30; ++i) {
        const int a = row[i] - 100;
        const int b = row[i + 1] - 100;
        // Samples 90 and 105 give -10 * 5 = -50, so both days are listed with '-'; 90 and 100 give
        // 0, so just the second is. Moving i onto the second day keeps it from starting another
        // pair.
        const long product = static_cast<long>(a) * b;
        if (product > 0) continue;
        const char sign = a < 0 ? '-' : '+';
        if (product == 0 && b == 0) ++i;
        AppendEntry(text, calendar.getDay(predictionDay, static_cast<int16_t>(i - 5)), sign);
        if (product != 0) {
            ++i;
            AppendEntry(text, calendar.getDay(predictionDay, static_cast<int16_t>(i - 5)), sign);
        }
    }
}

} // namespace

DangerTexts SETDANGERDAY(const int16_t (&data)[3][SAMPLE_COLUMNS], YMD predictionDay) {
    DangerTexts texts{};
    ListCrossings(data[0], predictionDay, texts.DangerBody);
    ListCrossings(data[1], predictionDay, texts.DangerFeeling);
    ListCrossings(data[2], predictionDay, texts.DangerIntellect);
    return texts;
}
