// Menus in the Windows 3.1 look: black text in the system font on the menu colour, the
// selected item in the highlight colours, grey text for greyed items, the mnemonic
// underlined, check marks, submenu arrows and separator lines.
#pragma once

#include "platform/user/menus/layout.h"

namespace w16::menus {

// The layout metrics from the system metrics and the system font.
MenuMetrics systemMenuMetrics();

// Measures texts in the system font on `dc` (a memory DC when 0).
class SystemFontMeasure {
  public:
    explicit SystemFontMeasure(HDC dc = 0);
    ~SystemFontMeasure();
    SystemFontMeasure(const SystemFontMeasure&) = delete;
    SystemFontMeasure& operator=(const SystemFontMeasure&) = delete;
    MeasureText measure() const;

  private:
    HDC dc_;
    bool owned_;
    HGDIOBJ oldFont_;
};

// Items of a bar laid out at `origin` of the DC; `hot` is the selected item or -1.
void drawBar(HDC dc, const Menu& menu, const BarLayout& layout, POINT origin, int hot);
// A popup's items, its content area at the DC's origin.
void drawPopup(HDC dc, const Menu& menu, const PopupLayout& layout, int hot);

} // namespace w16::menus
