// TotalDays: day counts, rhythm phases and date utilities, solar and lunar.
//
// Implements: setBirthday, setToday (given and from the local clock), getBirthday, getToday,
// checkYoon, getMonthDays, addMonth, calcTotalDays (two dates or the stored ones), setting,
// getBody, getFeeling, getIntellect, getWeek, getDay, getLongDay, checkLogicDay, checkBTlogic;
// the lunar members checkDoubleYear, checkDoubleMonth, lunarDays, getLunarDays,
// calcLunarTotalDays, cvtLunarToSolar and checkLunarLogicDay (lunar.cpp).
// Leaves out: lunar dates outside 1900-01-01 .. 2000-12-29, and solar to lunar conversion.
//
// The lunar members that take a date require one that checkLunarLogicDay accepts.
#pragma once

#include <cstdint>

#include "calendar/ymd.h"
#include "wintypes.h"

class TotalDays {
  public:
    TotalDays();

    void setBirthday(YMD date);
    void setToday(YMD date);
    void setToday();
    YMD getBirthday() const;
    YMD getToday() const;

    int16_t checkYoon(int16_t year) const;
    int16_t getMonthDays(YMD date) const;
    int16_t addMonth(YMD date, int16_t flag) const;

    int32_t calcTotalDays(YMD from, YMD to);
    int32_t calcTotalDays();
    void setting(int32_t n);
    int16_t getBody() const;
    int16_t getFeeling() const;
    int16_t getIntellect() const;

    // The buffer must hold at least 4 characters.
    LPSTR getWeek(YMD date, LPSTR buffer) const;
    YMD getDay(YMD date, int16_t n) const;
    YMD getLongDay(YMD date, int16_t n) const;
    int16_t checkLogicDay(YMD date) const;
    int16_t checkBTlogic(YMD first, YMD second) const;

    int16_t checkDoubleYear(int16_t year) const;
    int16_t checkDoubleMonth(YMD date) const;
    int16_t lunarDays(int16_t year) const;
    int16_t getLunarDays(YMD date, int16_t leap) const;
    WORD calcLunarTotalDays(YMD date, int16_t leap) const;
    YMD cvtLunarToSolar(YMD date, int16_t leap) const;
    int16_t checkLunarLogicDay(YMD date, int16_t leap) const;

  private:
    YMD birthday;
    YMD today;
    int32_t totalDays;
    int16_t body;
    int16_t feeling;
    int16_t intellect;
};
