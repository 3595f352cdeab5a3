#include "dialogs/add_comma.h"

#include <cstring>

LPSTR addComma(LPSTR digits, size_t size) {
    const size_t n = std::strlen(digits);
    if (n == 0) return digits;
    const size_t length = n + (n - 1) / 3;
    if (length + 1 > size) return digits;
    // Copied from the right, so every source character is read before it is overwritten.
    digits[length] = '\0';
    size_t to = length;
    for (size_t from = n, counted = 0; from > 0; ++counted) {
        if (counted == 3) {
            digits[--to] = ',';
            counted = 0;
        }
        digits[--to] = digits[--from];
    }
    return digits;
}
