#include "curves/day_info.h"

// Body varies slowest; each state runs through critical, high, low.
const DayStates DayInfo[DAY_INFO_COUNT] = {
    {0, 0, 0},  {0, 0, 1},   {0, 0, -1},  {0, 1, 0},   {0, 1, 1},   {0, 1, -1},   {0, -1, 0},
    {0, -1, 1}, {0, -1, -1}, {1, 0, 0},   {1, 0, 1},   {1, 0, -1},  {1, 1, 0},    {1, 1, 1},
    {1, 1, -1}, {1, -1, 0},  {1, -1, 1},  {1, -1, -1}, {-1, 0, 0},  {-1, 0, 1},   {-1, 0, -1},
    {-1, 1, 0}, {-1, 1, 1},  {-1, 1, -1}, {-1, -1, 0}, {-1, -1, 1}, {-1, -1, -1},
};

namespace {

// Samples below 100 mean a positive rhythm.
int16_t State(const int16_t row[CURVE_COLUMNS], int k) {
    int u = row[k] - 100;
    int w = row[k + 1] - 100;
    if (u * w < 0 || u == 0) return 0;
    return u < 0 ? 1 : -1;
}

} // namespace

int16_t GETDAYINFO(int16_t k, const int16_t samples[CURVE_ROWS][CURVE_COLUMNS]) {
    const int16_t body = State(samples[0], k);
    const int16_t feeling = State(samples[1], k);
    const int16_t intellect = State(samples[2], k);
    // The table is searched by body, then within the 9 entries of that body state by
    // feeling, then within 3 by intellect.
    int i = 0;
    while (i < DAY_INFO_COUNT && DayInfo[i].body != body)
        ++i;
    for (int end = i + 9; i < end && i < DAY_INFO_COUNT && DayInfo[i].feeling != feeling;)
        ++i;
    for (int end = i + 3; i < end && i < DAY_INFO_COUNT && DayInfo[i].intellect != intellect;)
        ++i;
    return static_cast<int16_t>(i);
}
