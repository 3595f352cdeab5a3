/*
 * Keeps the remembered birthdays in a fixed array and converts them to and from packed hexadecimal
 * text. Reading replaces the whole list; storing a date moves it to the front and sorts the others
 * by use count.
 */
#include "state/birthday_list.h"

#include "calendar/totaldays.h"

#include <cinttypes>
#include <cstdio>
#include <utility>

// Only entries 0 to BirthNum are in use; later ones may still hold old dates.
BIRTHINFO BIRTH[BIRTH_MAX];
int16_t BirthNum = -1;

namespace {

constexpr int MAX_HEX_DIGITS = 8;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Parses text[begin, end) as a 32-bit hexadecimal number, blanks around it allowed.
bool ParseHex(LPCSTR begin, LPCSTR end, uint32_t& value) {
    while (begin < end && IsBlank(*begin))
        ++begin;
    while (end > begin && IsBlank(end[-1]))
        --end;
    // Eight digits fill 32 bits exactly, so the shifts below cannot lose any.
    if (begin == end || end - begin > MAX_HEX_DIGITS) return false;
    value = 0;
    for (LPCSTR p = begin; p < end; ++p) {
        int digit = HexDigit(*p);
        if (digit < 0) return false;
        value = (value << 4) | static_cast<uint32_t>(digit);
    }
    return true;
}

uint32_t PackedDate(const BIRTHINFO& entry) {
    return (static_cast<uint32_t>(static_cast<uint16_t>(entry.year)) << 16) |
           (static_cast<uint32_t>(entry.month) << 8) | entry.day;
}

} // namespace

void READUSERBIRTHDAY(LPCSTR text) {
    const TotalDays calendar;
    BirthNum = -1;
    LPCSTR item = text;
    while (BirthNum < BIRTH_MAX - 1) {
        LPCSTR end = item;
        while (*end != '\0' && *end != ',')
            ++end;
        uint32_t v = 0;
        if (ParseHex(item, end, v)) {
            // For example, 7CB0307 splits into 0x7CB, 3 and 7: 7 March 1995.
            const YMD date{static_cast<int16_t>(v >> 16), static_cast<int16_t>((v >> 8) & 0xFF),
                           static_cast<int16_t>(v & 0xFF)};
            // Only real dates: a chosen entry becomes the main birthday.
            if (calendar.checkLogicDay(date))
                BIRTH[++BirthNum] = {1, date.year, static_cast<uint8_t>(date.month),
                                     static_cast<uint8_t>(date.day)};
        }
        if (*end == '\0') break;
        item = end + 1;
    }
}

LPSTR FormatUserBirthday(char (&buffer)[USERS_TEXT_SIZE]) {
    int length = 0;
    buffer[0] = '\0';
    for (int i = 0; i <= BirthNum; ++i) {
        length += std::snprintf(buffer + length, sizeof buffer - length,
                                i == 0 ? "%" PRIX32 : ",%" PRIX32, PackedDate(BIRTH[i]));
    }
    return buffer;
}

void STOREBIRTHBOX(YMD date) {
    for (int i = 0; i <= BirthNum; ++i) {
        if (BIRTH[i].year == date.year && BIRTH[i].month == date.month &&
            BIRTH[i].day == date.day) {
            ++BIRTH[i].count;
            // The former first entry lands in slot i and is sorted by count afterwards. Storing C
            // with counts A 5, B 3, C 2 gives C 3, B 3, A 5, then C 3, A 5, B 3.
            std::swap(BIRTH[0], BIRTH[i]);
            SORTBIRTHDAY(1);
            return;
        }
    }
    // A full list drops its last entry, the one used least.
    if (BirthNum >= BIRTH_MAX - 1) BirthNum = BIRTH_MAX - 2;
    // Copies from the end backwards so that no entry is overwritten before it has moved. An empty
    // list skips this and ends with BirthNum 0.
    for (int i = BirthNum; i >= 0; --i)
        BIRTH[i + 1] = BIRTH[i];
    ++BirthNum;
    BIRTH[0] = {1, date.year, static_cast<uint8_t>(date.month), static_cast<uint8_t>(date.day)};
    SORTBIRTHDAY(1);
}

void SORTBIRTHDAY(int16_t first) {
    for (int last = BirthNum; last > first; --last) {
        for (int i = first; i < last; ++i) {
            // Each pass carries the lowest count to the end. The strict comparison leaves equal
            // counts unswapped, which keeps their order.
            if (BIRTH[i + 1].count > BIRTH[i].count) std::swap(BIRTH[i], BIRTH[i + 1]);
        }
    }
}

void ResetBirthdayList() {
    for (BIRTHINFO& entry : BIRTH)
        entry = {};
    BirthNum = -1;
}
