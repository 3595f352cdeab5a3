#include "state/curve_data.h"

#include <cmath>

#include "state/curve_windows.h"
#include "state/globals.h"
#include "state/registry.h"

int16_t Data[CURVE_ROWS][CURVE_COLUMNS];
int16_t PData[CURVE_ROWS][CURVE_COLUMNS];
int16_t iBody = 0;
int16_t iFeeling = 0;
int16_t iIntellect = 0;

namespace {

// Half a period in steps of 13 pixels, and the angle of one such step. The steps are these
// decimal values, not exact quotients of 2 pi: they decide on which side of the baseline a
// zero crossing lands before truncation.
struct Rhythm {
    float offset;
    double step;
};
constexpr Rhythm RHYTHMS[CURVE_ROWS] = {
    {149.5f, 0.021013997},
    {182.0f, 0.017261498},
    {214.5f, 0.014646119},
};
constexpr float SCALE = 100.0f;
constexpr int FEELING_ROW = 1;

int16_t Sample(const Rhythm& rhythm, int k, int16_t phase) {
    float a = static_cast<float>(13 * k) + rhythm.offset;
    a = a + static_cast<float>(static_cast<int16_t>(13 * phase));
    double theta = a * rhythm.step;
    return static_cast<int16_t>(std::sin(theta) * SCALE + 100.0);
}

void FillSamples(int16_t samples[CURVE_ROWS][CURVE_COLUMNS], const int16_t phases[CURVE_ROWS]) {
    for (int k = 0; k < CURVE_COLUMNS; ++k)
        for (int row = 0; row < CURVE_ROWS; ++row)
            samples[row][k] = Sample(RHYTHMS[row], k, phases[row]);
    // A feeling sample half a period from a whole cycle lands a hair below the baseline.
    for (int16_t& value : samples[FEELING_ROW])
        if (value == 99) value = 100;
}

// The partner's own curves stay open when the comparison window closes, and they follow the
// forecast day like every other window.
bool PartnerCurvesShown() {
    for (const WindowInfo& slot : Ginfo)
        if (slot.hwnd && (slot.kind & KIND_PARTNERDATA)) return true;
    return false;
}

} // namespace

void SETBIOCURVEDATA() {
    const int16_t phases[CURVE_ROWS] = {iBody, iFeeling, iIntellect};
    FillSamples(Data, phases);
}

void SETPARTNERCURVEDATA(const TotalDays& partner) {
    const int16_t phases[CURVE_ROWS] = {partner.getBody(), partner.getFeeling(),
                                        partner.getIntellect()};
    FillSamples(PData, phases);
}

void SETPARTNERCURVE() {
    if (PartFlag == 0 && !PartnerCurvesShown()) return;
    TotalDays partner;
    partner.calcTotalDays(part.birthday, PredictionDay);
    SETPARTNERCURVEDATA(partner);
}

void SETBIODAYS(YMD birthday, YMD forecastDay) {
    day.setBirthday(birthday);
    day.setToday(forecastDay);
    PredictionDay = day.getToday();
    day.calcTotalDays();
    iBody = day.getBody();
    iFeeling = day.getFeeling();
    iIntellect = day.getIntellect();
    SETBIOCURVEDATA();
    SETPARTNERCURVE();
}

void ResetCurveState() {
    for (int row = 0; row < CURVE_ROWS; ++row)
        for (int k = 0; k < CURVE_COLUMNS; ++k)
            Data[row][k] = PData[row][k] = 0;
    iBody = iFeeling = iIntellect = 0;
}
