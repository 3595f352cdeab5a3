/*
 * Connects the stored birthday list with the combo boxes that show it. A selection index is used
 * directly as an index into BIRTH, so the box must keep insertion order and not sort its items.
 */
#include "state/birthday_boxes.h"

#include <cstdio>

#include "resources/resource_ids.h"
#include "state/birthday_list.h"
#include "state/globals.h"
#include "user.h"

namespace {

YMD EntryDate(const BIRTHINFO& entry) { return {entry.year, entry.month, entry.day}; }

void AddItem(HWND dialog, int16_t id, YMD date) {
    char text[BIRTHDAY_TEXT_SIZE];
    BirthdayText(date, text);
    SendDlgItemMessage(dialog, id, CB_ADDSTRING, 0, static_cast<LPARAM>(PtrToFar(text)));
}

void SelectBirthDay(HWND dialog, int16_t id) {
    char text[BIRTHDAY_TEXT_SIZE];
    BirthdayText(BirthDay, text);
    // Starting at -1 searches from the first item. If BirthDay is not in the list, nothing becomes
    // selected.
    SendDlgItemMessage(dialog, id, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                       static_cast<LPARAM>(PtrToFar(text)));
}

} // namespace

void BirthdayText(YMD date, char (&text)[BIRTHDAY_TEXT_SIZE]) {
    std::snprintf(text, sizeof text, "%04d. %02d. %02d", date.year, date.month, date.day);
}

void SETBIRTHBOX(HWND dialog, int16_t id) {
    SendDlgItemMessage(dialog, id, CB_RESETCONTENT, 0, 0);
    // BirthNum is the last index, so an empty list at -1 adds nothing.
    for (int16_t i = 0; i <= BirthNum; ++i)
        AddItem(dialog, id, EntryDate(BIRTH[i]));
    SelectBirthDay(dialog, id);
}

void GETBIRTHDAY(HWND dialog) {
    LRESULT i = SendDlgItemMessage(dialog, IDC_BIRTHLIST, CB_GETCURSEL, 0, 0);
    // No selection gives a negative index and leaves BirthDay alone.
    if (i >= 0 && i <= BirthNum) BirthDay = EntryDate(BIRTH[i]);
}

void CLEARBIRTHDAY(HWND dialog) {
    SendDlgItemMessage(dialog, IDC_BIRTHLIST, CB_RESETCONTENT, 0, 0);
    AddItem(dialog, IDC_BIRTHLIST, BirthDay);
    SelectBirthDay(dialog, IDC_BIRTHLIST);
    BirthNum = 0;
    // Box and list both shrink to one entry, so item 0 still matches BIRTH[0].
    BIRTH[0] = {1, BirthDay.year, static_cast<uint8_t>(BirthDay.month),
                static_cast<uint8_t>(BirthDay.day)};
}
