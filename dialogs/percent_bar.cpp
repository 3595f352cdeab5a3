#include "dialogs/percent_bar.h"

int16_t PercentBarLength(RECT area, int16_t percent) {
    const int width = area.right - area.left;
    if (percent <= 0) return 0;
    if (percent >= 100) return static_cast<int16_t>(width);
    return static_cast<int16_t>((width + 1) / (100.0 / percent));
}
