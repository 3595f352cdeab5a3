/*
 * Paints bars and popups from rectangles computed beforehand by the layout code. Both drawing
 * functions use one index for the item list and the layout, so the layout must come from the same
 * menu in its present state. They select the system font and a transparent background mode, paint
 * each text item's background, then put its text on top. The old font is restored on the way out;
 * the text colour and background mode stay changed. SystemFontMeasure supplies widths in that same
 * font, so measured and drawn text agree.
 */
#include "platform/user/menus/draw.h"

#include "gdi.h"
#include "platform/user/ncdraw.h"

namespace w16::menus {
namespace {

RECT rect(int left, int top, int right, int bottom) {
    return {static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
            static_cast<int16_t>(bottom)};
}

RECT offset(const RECT& r, POINT by) { return rect(r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y); }

// GetTextExtent packs the width in the low word and the height in the high word.
int16_t textWidth(HDC dc, const std::string& text) {
    return static_cast<int16_t>(LOWORD(GetTextExtent(dc, text.c_str(), static_cast<int16_t>(text.size()))));
}

// A label with its mnemonic underlined, its top left at (x, y).
void drawLabel(HDC dc, int x, int y, const ItemText& text) {
    TextOut(dc, static_cast<int16_t>(x), static_cast<int16_t>(y), text.label.c_str(),
            static_cast<int16_t>(text.label.size()));
    if (text.mnemonicIndex < 0) return;
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    // The underline starts where the text before the mnemonic ends: for "Save &As" the label is
    // "Save As", the index 5, and the offset the width of "Save ".
    int left = x + textWidth(dc, text.label.substr(0, static_cast<size_t>(text.mnemonicIndex)));
    int width = textWidth(dc, text.label.substr(static_cast<size_t>(text.mnemonicIndex), 1));
    int line = y + tm.tmAscent + 1;
    // The brush takes the current text colour, so the item's colours must be set before its label
    // is drawn.
    HBRUSH brush = CreateSolidBrush(GetTextColor(dc));
    RECT underline = rect(left, line, left + width, line + 1);
    FillRect(dc, &underline, brush);
    DeleteObject(brush);
}

// Sets the colours of an item's text and fills its background.
void paintItemBackground(HDC dc, const Item& item, const RECT& r, bool hot) {
    user::fillSysColour(dc, r, hot ? COLOR_HIGHLIGHT : COLOR_MENU);
    // Grey wins over the highlight: a greyed item that is selected gets the highlight background
    // but keeps grey text.
    int text = item.flags & MF_GRAYED ? COLOR_GRAYTEXT : hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT;
    SetTextColor(dc, GetSysColor(static_cast<int16_t>(text)));
}

int textTop(HDC dc, const RECT& r) {
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    // Adding 1 rounds the spare space up, so an odd pixel goes above the text: a row of 18 with
    // text 15 high leaves 2 above and 1 below.
    return r.top + (r.bottom - r.top - tm.tmHeight + 1) / 2;
}

// The check mark: a tick of seven by six pixels, centred in the margin.
void drawCheck(HDC dc, const RECT& margin, int colour) {
    struct Span {
        int row, from, to;
    };
    // Columns run from `from` up to but not including `to`; rows 2 and 3 need two spans each, for
    // the two strokes of the tick.
    static constexpr Span kTick[] = {{0, 6, 7}, {1, 5, 7}, {2, 0, 1}, {2, 4, 6}, {3, 0, 2}, {3, 3, 5}, {4, 1, 4}, {5, 2, 3}};
    int left = margin.left + (margin.right - margin.left - 7) / 2;
    int top = margin.top + (margin.bottom - margin.top - 6) / 2;
    for (const Span& s : kTick)
        user::fillSysColour(dc, rect(left + s.from, top + s.row, left + s.to, top + s.row + 1), colour);
}

} // namespace

MenuMetrics systemMenuMetrics() {
    // Only the row height is asked of the system; the other metrics keep their defaults. Drawing
    // fetches these metrics again, so a layout made with other paddings would not line up.
    MenuMetrics m;
    m.rowHeight = GetSystemMetrics(SM_CYMENU);
    return m;
}

SystemFontMeasure::SystemFontMeasure(HDC dc) : dc_(dc ? dc : CreateCompatibleDC(0)), owned_(dc == 0) {
    oldFont_ = SelectObject(dc_, GetStockObject(SYSTEM_FONT));
}

SystemFontMeasure::~SystemFontMeasure() {
    // The old font goes back before the DC is deleted or left to its owner.
    SelectObject(dc_, oldFont_);
    if (owned_) DeleteDC(dc_);
}

MeasureText SystemFontMeasure::measure() const {
    // The function captures the DC handle, not the object, so it must not be used after the
    // SystemFontMeasure is gone.
    HDC dc = dc_;
    return [dc](std::string_view text) {
        return static_cast<int16_t>(LOWORD(GetTextExtent(dc, text.data(), static_cast<int16_t>(text.size()))));
    };
}

void drawBar(HDC dc, const Menu& menu, const BarLayout& layout, POINT origin, int hot) {
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    MenuMetrics metrics = systemMenuMetrics();
    for (size_t i = 0; i < menu.items.size(); ++i) {
        RECT r = offset(layout.items[i], origin);
        const Item& item = menu.items[i];
        paintItemBackground(dc, item, r, static_cast<int>(i) == hot);
        drawLabel(dc, r.left + metrics.barPadding, textTop(dc, r), splitText(item.text));
    }
    SelectObject(dc, oldFont);
}

void drawPopup(HDC dc, const Menu& menu, const PopupLayout& layout, int hot) {
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    user::fillSysColour(dc, rect(0, 0, layout.width, layout.height), COLOR_MENU);
    MenuMetrics metrics = systemMenuMetrics();
    for (size_t i = 0; i < menu.items.size(); ++i) {
        const Item& item = menu.items[i];
        const RECT& r = layout.items[i];
        // Only MF_MENUBARBREAK draws a line down the popup at the column's left edge; MF_MENUBREAK
        // starts a column without one.
        if (item.flags & MF_MENUBARBREAK) user::fillSysColour(dc, rect(r.left, 0, r.left + 1, layout.height), COLOR_MENUTEXT);
        if (item.isSeparator()) {
            int middle = (r.top + r.bottom) / 2;
            user::fillSysColour(dc, rect(r.left, middle, r.right, middle + 1), COLOR_MENUTEXT);
            continue;
        }
        bool isHot = static_cast<int>(i) == hot;
        paintItemBackground(dc, item, r, isHot);
        int colour = item.flags & MF_GRAYED ? COLOR_GRAYTEXT : isHot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT;
        if (item.flags & MF_CHECKED) drawCheck(dc, rect(r.left, r.top, r.left + metrics.checkWidth, r.bottom), colour);
        ItemText text = splitText(item.text);
        int y = textTop(dc, r);
        drawLabel(dc, r.left + metrics.checkWidth, y, text);
        if (!text.shortcut.empty()) {
            // shortcutRight is a right edge, so the text's width is taken off to find its start.
            int x = layout.shortcutRight[i] - textWidth(dc, text.shortcut);
            TextOut(dc, static_cast<int16_t>(x), static_cast<int16_t>(y), text.shortcut.c_str(),
                    static_cast<int16_t>(text.shortcut.size()));
        }
        if (item.isPopup()) {
            RECT arrow = rect(r.right - metrics.arrowWidth, r.top, r.right, r.bottom);
            user::drawArrow(dc, arrow, user::Arrow::Right, false);
        }
    }
    SelectObject(dc, oldFont);
}

} // namespace w16::menus
