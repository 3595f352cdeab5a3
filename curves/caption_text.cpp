/*
 * Truncates a string in place at its first blank, within a bounded scan.
 */
#include "curves/caption_text.h"

LPSTR LSTRDEL(LPSTR text, int16_t count) {
    for (int16_t i = 0; i < count && text[i] != '\0'; ++i) {
        if (text[i] == ' ') {
            text[i] = '\0';
            break;
        }
    }
    return text;
}
