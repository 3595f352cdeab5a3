/*
 * Runs three dialogs that edit the global BirthDay and PredictionDay directly. Each saves a copy
 * at opening for Cancel, since typed or converted values reach the globals before they are
 * accepted. OK reads the boxes, checks the dates and either closes the dialog or beeps and keeps
 * it open. The lunar dialog opens from the Birthday dialog and hands its result over through
 * BirthDay. A WM_COMMAND from a date box records that box as the one the spin steps.
 */
#include "dialogs/date_dialogs.h"

#include <cstdio>

#include "dialogs/date_boxes.h"
#include "state/birthday_boxes.h"
#include "state/birthday_list.h"
#include "state/curve_data.h"
#include "state/dialog_box.h"
#include "state/globals.h"
#include "state/repaint.h"

YMD LBirthDay{};
YMD LtoSBirthDay{};

namespace {

constexpr int16_t ID_BIRTH_COPY = 30003;
constexpr int16_t ID_SET_TODAY = 5024;
constexpr int16_t ID_LUNAR = 10003;
constexpr int16_t ID_CONVERT = 10004;
constexpr int16_t ID_SOLAR_TEXT = 31000;
// lParam of the Birthday dialog's own WM_INITDIALOG after a lunar conversion.
constexpr LPARAM REINITIALISE = 1;

// The box each dialog's spin steps; kept across openings.
WORD newField = IDC_DAY;
WORD birthdayField = IDC_YEAR;
WORD lunarField = IDC_YEAR;

// What Cancel puts back, and the leap answer of the last good conversion.
YMD newCopy{};
YMD birthdayCopy{};
YMD lunarCopy{};
int16_t lunarLeap = 0;

bool IsDateBox(WORD id) { return id == IDC_YEAR || id == IDC_MONTH || id == IDC_DAY; }

// Line up raises the value and line down lowers it. Other codes write the same number back. The
// box is selected again afterwards, so typing replaces the number.
BOOL Spin(HWND dialog, WORD field, WPARAM code, int16_t solar) {
    int16_t value = static_cast<int16_t>(GetDlgItemInt(dialog, field, nullptr, TRUE));
    if (code == SB_LINEUP) value = INCLIMIT(field, value, solar);
    if (code == SB_LINEDOWN) value = DECLIMIT(field, value, solar);
    SetDlgItemInt(dialog, field, static_cast<UINT>(value), TRUE);
    SETBOXFOCUS(dialog, field);
    return FALSE;
}

// The fallback box gets the focus when each field is right by itself but the date was refused for
// another reason, such as the check of birthday against forecast day.
void Refuse(HWND dialog, YMD date, int16_t lowest, int16_t highest, WORD fallback) {
    MessageBeep(MB_ICONHAND);
    SETBOXFOCUS(dialog, SETSELBOX(date, lowest, highest, fallback));
}

// ---- New Prediction ----

BOOL InitNew(HWND dialog) {
    char text[BIRTHDAY_TEXT_SIZE];
    BirthdayText(BirthDay, text);
    SetDlgItemText(dialog, ID_BIRTH_COPY, text);
    SETYEAR(dialog, &PredictionDay);
    // AcceptNew overwrites PredictionDay before checking it, so Cancel needs this copy even after
    // a refused OK.
    newCopy = PredictionDay;
    return TRUE;
}

BOOL AcceptNew(HWND dialog) {
    GETYEAR(dialog, &PredictionDay);
    // The order counts: the two dates are compared only once the forecast day has passed its own
    // check.
    if (day.checkLogicDay(PredictionDay) && day.checkBTlogic(BirthDay, PredictionDay)) {
        SETBIODAYS(BirthDay, PredictionDay);
        EndDialog(dialog, 1);
        return TRUE;
    }
    Refuse(dialog, PredictionDay, 1800, 3000, IDC_YEAR);
    return FALSE;
}

void ShowToday(HWND dialog) {
    TotalDays clock;
    YMD today = clock.getToday();
    // Fills the boxes only; PredictionDay follows when OK reads them.
    SETYEAR(dialog, &today);
}

// ---- Birthday ----

BOOL InitBirthday(HWND dialog, LPARAM lParam) {
    STOREBIRTHBOX(BirthDay);
    SETBIRTHBOX(dialog, IDC_BIRTHLIST);
    SETYEAR(dialog, &BirthDay);
    SETBOXFOCUS(dialog, birthdayField);
    // After a lunar conversion BirthDay already holds the new date. Copying it again would make
    // Cancel keep that date instead of the one from the first opening.
    if (lParam != REINITIALISE) birthdayCopy = BirthDay;
    return TRUE;
}

BOOL AcceptBirthday(HWND dialog) {
    GETYEAR(dialog, &BirthDay);
    if (day.checkLogicDay(BirthDay) && day.checkBTlogic(BirthDay, PredictionDay)) {
        STOREBIRTHBOX(BirthDay);
        SETBIODAYS(BirthDay, PredictionDay);
        REDRAWBIOCURVE();
        EndDialog(dialog, 1);
        return TRUE;
    }
    Refuse(dialog, BirthDay, 1800, 3000, IDC_YEAR);
    return FALSE;
}

void ChooseStored(HWND dialog) {
    GETBIRTHDAY(dialog);
    SETYEAR(dialog, &BirthDay);
}

void OpenLunar(HWND dialog) {
    // LUNARDLG ends with 1 on OK and 0 on Cancel. Only on 1 does the Birthday dialog run its own
    // setup again, to show the converted date.
    if (OPENDIALOGBOX(LUNARDLG, "Lunar", dialog) == 1)
        SendMessage(dialog, WM_INITDIALOG, 0, REINITIALISE);
}

// ---- Lunar Birthday ----

BOOL InitLunar(HWND dialog) {
    lunarCopy = BirthDay;
    SETYEAR(dialog, &LBirthDay);
    SETBOXFOCUS(dialog, lunarField);
    // OK stays disabled until Convert succeeds, so the dialog cannot be accepted without a solar
    // date.
    EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
    return TRUE;
}

int16_t AskLeap(HWND dialog, int16_t month) {
    char question[40];
    std::snprintf(question, sizeof question, "Are you born on leap-Month <%d>", month);
    // Only No gives 0; every other result counts as the leap month.
    return MessageBox(dialog, question, "Question", MB_ICONQUESTION | MB_YESNO) == IDNO ? 0 : 1;
}

void Convert(HWND dialog) {
    TotalDays lunar;
    GETYEAR(dialog, &LBirthDay);
    int16_t leap = lunar.checkDoubleMonth(LBirthDay);
    // Only an answer of 1 from checkDoubleMonth asks the user; any other value goes on unchanged.
    if (leap == 1) leap = AskLeap(dialog, LBirthDay.month);
    HWND ok = GetDlgItem(dialog, IDOK);
    if (!lunar.checkLunarLogicDay(LBirthDay, leap)) {
        EnableWindow(ok, FALSE);
        SetDlgItemText(dialog, ID_SOLAR_TEXT, "");
        // SETSELBOX measures the day by the solar month, so it can pass a day the lunar month
        // lacks: day 30 of a 29-day fourth month is fine for April. IDC_DAY as the default still
        // leads to the right box.
        SETBOXFOCUS(dialog, SETSELBOX(LBirthDay, 1900, 2000, IDC_DAY));
        return;
    }
    LtoSBirthDay = lunar.cvtLunarToSolar(LBirthDay, leap);
    char weekday[8];
    lunar.getWeek(LtoSBirthDay, weekday);
    char text[40];
    std::snprintf(text, sizeof text, " %04d, %02d, %02d  %s", LtoSBirthDay.year,
                  LtoSBirthDay.month, LtoSBirthDay.day, weekday);
    SetDlgItemText(dialog, ID_SOLAR_TEXT, text);
    // Set before OK is pressed; Cancel takes it back from lunarCopy.
    BirthDay = LtoSBirthDay;
    // Kept so that AcceptLunar can check the same date without asking the leap question again.
    lunarLeap = leap;
    // Enabled before SetFocus, since a disabled button cannot take the focus.
    EnableWindow(ok, TRUE);
    SetFocus(ok);
    MessageBeep(0);
}

BOOL AcceptLunar(HWND dialog) {
    TotalDays lunar;
    GETYEAR(dialog, &LBirthDay);
    // The boxes are read and checked again as lunar, but it is the converted BirthDay that is
    // compared with the forecast day. A failure disables OK, so a new conversion is needed.
    if (lunar.checkLunarLogicDay(LBirthDay, lunarLeap) &&
        lunar.checkBTlogic(BirthDay, PredictionDay)) {
        EndDialog(dialog, 1);
        return TRUE;
    }
    MessageBeep(MB_ICONHAND);
    EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
    return FALSE;
}

} // namespace

void GETYEAR(HWND dialog, YMD* date) {
    date->year = static_cast<int16_t>(GetDlgItemInt(dialog, IDC_YEAR, nullptr, TRUE));
    date->month = static_cast<int16_t>(GetDlgItemInt(dialog, IDC_MONTH, nullptr, TRUE));
    date->day = static_cast<int16_t>(GetDlgItemInt(dialog, IDC_DAY, nullptr, TRUE));
}

void SETYEAR(HWND dialog, const YMD* date) {
    SetDlgItemInt(dialog, IDC_YEAR, static_cast<UINT>(date->year), TRUE);
    SetDlgItemInt(dialog, IDC_MONTH, static_cast<UINT>(date->month), TRUE);
    SetDlgItemInt(dialog, IDC_DAY, static_cast<UINT>(date->day), TRUE);
}

void SETBOXFOCUS(HWND dialog, int16_t id) {
    // Start 0 and end -1 select the whole text.
    SendDlgItemMessage(dialog, id, EM_SETSEL, 0, MAKELONG(0, -1));
    SetFocus(GetDlgItem(dialog, id));
}

BOOL CALLBACK NEWDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        return InitNew(dialog);
    case WM_VSCROLL:
        return Spin(dialog, newField, wParam, 1);
    case WM_COMMAND:
        // wParam is the control's id. The notification code is not looked at, so gaining the focus
        // is enough to make a box the spin's target.
        if (IsDateBox(static_cast<WORD>(wParam))) newField = static_cast<WORD>(wParam);
        if (wParam == IDOK) return AcceptNew(dialog);
        if (wParam == IDCANCEL) {
            PredictionDay = newCopy;
            EndDialog(dialog, 0);
        }
        if (wParam == ID_SET_TODAY) ShowToday(dialog);
        return FALSE;
    }
    return FALSE;
}

BOOL CALLBACK BIRTHDAYDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return InitBirthday(dialog, lParam);
    case WM_VSCROLL:
        return Spin(dialog, birthdayField, wParam, 1);
    case WM_COMMAND:
        if (IsDateBox(static_cast<WORD>(wParam))) birthdayField = static_cast<WORD>(wParam);
        if (wParam == IDOK) return AcceptBirthday(dialog);
        if (wParam == IDCANCEL) {
            BirthDay = birthdayCopy;
            EndDialog(dialog, 0);
        }
        // The high word of lParam is the notification code; only a changed selection loads a
        // stored birthday, not the opening of the list.
        if (wParam == IDC_BIRTHLIST && HIWORD(lParam) == CBN_SELCHANGE) ChooseStored(dialog);
        if (wParam == ID_LUNAR) OpenLunar(dialog);
        return FALSE;
    }
    return FALSE;
}

BOOL CALLBACK LUNARDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        return InitLunar(dialog);
    case WM_VSCROLL:
        // The 0 selects the lunar limits: years 1900 to 2000 and days up to 30.
        return Spin(dialog, lunarField, wParam, 0);
    case WM_COMMAND:
        if (IsDateBox(static_cast<WORD>(wParam))) {
            lunarField = static_cast<WORD>(wParam);
            // Any notification from a date box, whether typing, spin or focus, makes the last
            // conversion stale, so OK is disabled until the next one.
            EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
        }
        if (wParam == IDOK) return AcceptLunar(dialog);
        if (wParam == IDCANCEL) {
            BirthDay = lunarCopy;
            EndDialog(dialog, 0);
        }
        if (wParam == ID_CONVERT) Convert(dialog);
        return FALSE;
    }
    return FALSE;
}

// Returns this module's variables to their initial values; BirthDay and PredictionDay are left
// alone.
void ResetDateDialogs() {
    LBirthDay = LtoSBirthDay = {};
    newField = IDC_DAY;
    birthdayField = lunarField = IDC_YEAR;
    newCopy = birthdayCopy = lunarCopy = {};
    lunarLeap = 0;
}
