// The dialog item functions: GetDlgItemInt, SetDlgItemInt, GetDlgItemText,
// SetDlgItemText, SendDlgItemMessage, CheckDlgButton, CheckRadioButton and
// IsDlgButtonChecked.
#include "kernel.h"
#include "user.h"

#include <cctype>

namespace {

// The number a text spells, with optional blanks around it; false when it spells none
// or does not fit.
bool parseNumber(const char* text, bool isSigned, long& value) {
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    // In an unsigned read the minus is not skipped, so "-5" fails the digit test below.
    bool negative = isSigned && *p == '-';
    if (negative) ++p;
    if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
    long n = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
        n = n * 10 + (*p - '0');
        // Stopping inside the loop keeps a long row of digits from overflowing n.
        if (n > 65535) return false;
    }
    while (*p == ' ' || *p == '\t') ++p;
    if (*p) return false;
    value = negative ? -n : n;
    // "40000" passes unsigned but fails here when signed; "-32768" just fits.
    return isSigned ? value >= -32768 && value <= 32767 : true;
}

} // namespace

UINT GetDlgItemInt(HWND dialog, int16_t id, BOOL* translated, BOOL isSigned) {
    char text[64] = {};
    long value = 0;
    // A text that fills the buffer may have been cut short, so 63 characters or more count as no
    // number.
    bool ok = GetDlgItem(dialog, id) && GetDlgItemText(dialog, id, text, sizeof text) < static_cast<int16_t>(sizeof text - 1) &&
              parseNumber(text, isSigned != FALSE, value);
    // A return of 0 may be a real zero or a failure; only this flag tells them apart.
    if (translated) *translated = ok;
    return ok ? static_cast<UINT>(value) : 0;
}

void SetDlgItemInt(HWND dialog, int16_t id, UINT value, BOOL isSigned) {
    char text[16];
    // Narrowed to 16 bits first, so 65535 is written as "-1".
    if (isSigned) wsprintf(text, "%d", static_cast<int16_t>(value));
    else wsprintf(text, "%u", value);
    SetDlgItemText(dialog, id, text);
}

int16_t GetDlgItemText(HWND dialog, int16_t id, LPSTR buffer, int16_t bufferSize) {
    HWND item = GetDlgItem(dialog, id);
    if (!item) {
        // A missing control leaves an empty string, not the buffer's old content.
        if (buffer && bufferSize > 0) buffer[0] = 0;
        return 0;
    }
    return GetWindowText(item, buffer, bufferSize);
}

void SetDlgItemText(HWND dialog, int16_t id, LPCSTR text) {
    if (HWND item = GetDlgItem(dialog, id)) SetWindowText(item, text);
}

LRESULT SendDlgItemMessage(HWND dialog, int16_t id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND item = GetDlgItem(dialog, id);
    return item ? SendMessage(item, message, wParam, lParam) : 0;
}

void CheckDlgButton(HWND dialog, int16_t id, UINT check) { SendDlgItemMessage(dialog, id, BM_SETCHECK, check, 0); }

void CheckRadioButton(HWND dialog, int16_t firstId, int16_t lastId, int16_t checkId) {
    // Both ends are included, and the int counter lets lastId be 32767 without wrapping. A checkId
    // outside the range clears the whole group.
    for (int id = firstId; id <= lastId; ++id)
        CheckDlgButton(dialog, static_cast<int16_t>(id), id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

UINT IsDlgButtonChecked(HWND dialog, int16_t id) {
    return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}
