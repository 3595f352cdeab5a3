/*
 * Fills a combo box from a name table and reads the selection back as an index, which matches the
 * table only while the list does not sort.
 */
#include "dialogs/choice_lists.h"

void FillChoiceList(HWND dialog, int16_t id, const LPCSTR* names, int16_t count, int16_t chosen) {
    for (int16_t i = 0; i < count; ++i)
        SendDlgItemMessage(dialog, id, CB_ADDSTRING, 0, static_cast<LPARAM>(PtrToFar(names[i])));
    SendDlgItemMessage(dialog, id, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
}

int16_t ChoiceOf(HWND dialog, int16_t id, int16_t current) {
    LRESULT chosen = SendDlgItemMessage(dialog, id, CB_GETCURSEL, 0, 0);
    return chosen == CB_ERR ? current : static_cast<int16_t>(chosen);
}
