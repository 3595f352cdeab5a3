/*
 * Converts settings values between comma-separated text and numeric arrays. Two scanning loops do
 * the reading: one stops at the first item that does not match, the other judges each item alone.
 * The public Scan functions supply the number conversion and, for the second loop, the range test.
 * Lists are written by one joining loop, while single values and dates are printed directly.
 * Nothing is kept between calls.
 */
#include "settings/value_forms.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Numbers are separated by a comma right after the previous one; blanks may lead a
// number, as the scan conversions skip them.
template <class Field, class Parse>
int16_t ScanList(LPCSTR text, Field* fields, int16_t count, Parse parse) {
    LPCSTR p = text;
    for (int16_t i = 0; i < count; ++i) {
        if (i > 0) {
            if (*p != ',') return i;
            ++p;
        }
        char* end = nullptr;
        Field value = parse(p, &end);
        // A failed conversion leaves end at p. For "12,,5" field 0 becomes 12 and the result is 1;
        // the 5 is not reached.
        if (end == p) return i;
        fields[i] = value;
        p = end;
    }
    return count;
}

// Every field is read on its own: one that is no number, or one the caller refuses, keeps
// its entry, and the fields after it still count. Blanks may lead or trail a number.
template <class Field, class Parse>
int16_t ScanEach(LPCSTR text, Field* fields, int16_t count, Parse parse) {
    LPCSTR p = text;
    int16_t replaced = 0;
    for (int16_t i = 0; i < count && *p != '\0'; ++i) {
        char* end = nullptr;
        Field value{};
        const bool accepted = parse(p, &end, value);
        LPCSTR after = end;
        // isblank is undefined for negative char values, hence the cast.
        while (std::isblank(static_cast<unsigned char>(*after)))
            ++after;
        // An item without digits converts to 0, which the range tests accept, so end != p must be
        // checked too. For "1,x,3" fields 0 and 2 change and the result is 2.
        if (end != p && accepted && (*after == ',' || *after == '\0')) {
            fields[i] = value;
            ++replaced;
        }
        // Whatever became of the item, p moves past its comma, so field i + 1 lines up with the
        // next item.
        while (*p != ',' && *p != '\0')
            ++p;
        if (*p == ',') ++p;
    }
    return replaced;
}

// Appends formatted numbers joined by commas; snprintf cuts what does not fit.
template <class Value, class Print>
void FormatList(const Value* values, int16_t count, ProfileText& text, Print print) {
    int length = 0;
    text[0] = '\0';
    for (int16_t i = 0; i < count && length < PROFILE_VALUE_SIZE - 1; ++i) {
        if (i > 0) text[length++] = ',';
        text[length] = '\0';
        int written = print(text + length, PROFILE_VALUE_SIZE - length, values[i]);
        if (written < 0) break;
        // snprintf returns the length it wanted, so length can pass the end of the buffer; the
        // loop condition then stops before text[length] is touched. At length 78 the comma goes to
        // 78, the zero to 79, and print has one byte left for its terminator.
        length += written;
    }
}

} // namespace

int16_t ScanShorts(LPCSTR text, int16_t* fields, int16_t count) {
    return ScanList(text, fields, count, [](LPCSTR p, char** end) {
        // 40000 is stored as -25536, which FormatUnsigned prints as 40000 again.
        return static_cast<int16_t>(std::strtol(p, end, 10));
    });
}

int16_t ScanColors(LPCSTR text, COLORREF* fields, int16_t count) {
    return ScanEach(text, fields, count, [](LPCSTR p, char** end, COLORREF& color) {
        const unsigned long value = std::strtoul(p, end, 16);
        color = static_cast<COLORREF>(value);
        // The test uses the number before narrowing. On overflow strtoul returns its largest
        // value, which is refused as well.
        return value <= 0xFFFFFFul;
    });
}

int16_t ScanSteps(LPCSTR text, int16_t* fields, int16_t count) {
    return ScanEach(text, fields, count, [](LPCSTR p, char** end, int16_t& step) {
        const long value = std::strtol(p, end, 10);
        step = static_cast<int16_t>(value);
        return value >= 0 && value <= INT16_MAX;
    });
}

int16_t ScanDoubles(LPCSTR text, double* fields, int16_t count) {
    return ScanList(text, fields, count, [](LPCSTR p, char** end) { return std::strtod(p, end); });
}

void FormatUnsigned(int16_t value, ProfileText& text) {
    // The step through uint16_t prevents sign extension: -1 prints as 65535, not 4294967295.
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(static_cast<uint16_t>(value)));
}

void FormatSigned(int16_t value, ProfileText& text) {
    std::snprintf(text, sizeof text, "%d", value);
}

void FormatShorts(const int16_t* values, int16_t count, ProfileText& text) {
    FormatList(values, count, text, [](char* out, int size, int16_t value) {
        return std::snprintf(out, static_cast<size_t>(size), "%d", value);
    });
}

void FormatDate(YMD date, ProfileText& text) {
    // ScanShorts can read the padded parts back because it converts in base 10, where "08" is
    // eight.
    std::snprintf(text, sizeof text, "%04u,%02u,%02u",
                  static_cast<unsigned>(static_cast<uint16_t>(date.year)),
                  static_cast<unsigned>(static_cast<uint16_t>(date.month)),
                  static_cast<unsigned>(static_cast<uint16_t>(date.day)));
}

void FormatColors(const COLORREF* colors, int16_t count, ProfileText& text) {
    FormatList(colors, count, text, [](char* out, int size, COLORREF color) {
        return std::snprintf(out, static_cast<size_t>(size), "%06lX",
                             static_cast<unsigned long>(color));
    });
}

void FormatDoubles(const double* values, int16_t count, int16_t decimals, ProfileText& text) {
    FormatList(values, count, text, [decimals](char* out, int size, double value) {
        return std::snprintf(out, static_cast<size_t>(size), "%.*f", decimals, value);
    });
}
