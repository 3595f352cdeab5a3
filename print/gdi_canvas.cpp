/*
 * Draws a chart by passing each canvas call to one device context, while keeping track of the
 * fonts and the pen it creates. Those objects are selected out of the context before they are
 * deleted, and the destructor does this for whatever is left, so the context must outlive the
 * canvas.
 */
#include "print/gdi_canvas.h"

GdiChartCanvas::~GdiChartCanvas() {
    RestorePen();
    ReleaseFonts();
}

void GdiChartCanvas::UseFont(const LOGFONT& font) {
    HFONT made = CreateFontIndirect(&font);
    fonts_.push_back(made);
    HGDIOBJ before = SelectObject(dc_, made);
    // Only the first font displaces one the canvas did not make; ReleaseFonts puts that one back
    // before deleting the rest.
    if (fonts_.size() == 1) fontBefore_ = before;
}

void GdiChartCanvas::ReleaseFonts() {
    if (fonts_.empty()) return;
    SelectObject(dc_, fontBefore_);
    for (HFONT font : fonts_)
        DeleteObject(font);
    fonts_.clear();
}

int16_t GdiChartCanvas::LineHeight() {
    TEXTMETRIC metrics{};
    GetTextMetrics(dc_, &metrics);
    return metrics.tmHeight;
}

SIZE GdiChartCanvas::TextSize(const std::string& text) {
    // The extent comes packed, width in the low word and height in the high word.
    const DWORD extent = GetTextExtent(dc_, text.c_str(), static_cast<int16_t>(text.size()));
    return SIZE{static_cast<int16_t>(LOWORD(extent)), static_cast<int16_t>(HIWORD(extent))};
}

void GdiChartCanvas::Text(int16_t x, int16_t y, const std::string& text) {
    TextOut(dc_, x, y, text.c_str(), static_cast<int16_t>(text.size()));
}

void GdiChartCanvas::Origin(int16_t x, int16_t y) {
    SetViewportOrg(dc_, x, y);
}
void GdiChartCanvas::MoveTo(int16_t x, int16_t y) {
    ::MoveTo(dc_, x, y);
}
void GdiChartCanvas::LineTo(int16_t x, int16_t y) {
    ::LineTo(dc_, x, y);
}

void GdiChartCanvas::Rectangle(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    ::Rectangle(dc_, left, top, right, bottom);
}

void GdiChartCanvas::Ellipse(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    ::Ellipse(dc_, left, top, right, bottom);
}

void GdiChartCanvas::UsePen(HPEN pen) {
    // There is one slot for the pen and its predecessor, so RestorePen has to come between two
    // pens.
    pen_ = pen;
    penBefore_ = SelectObject(dc_, pen);
}

void GdiChartCanvas::UseDottedPen() {
    UsePen(CreatePen(PS_DOT, 1, RGB(0, 0, 0)));
}
void GdiChartCanvas::UseCurvePen(int16_t width) {
    UsePen(CreatePen(PS_SOLID, width, RGB(0, 0, 0)));
}

void GdiChartCanvas::RestorePen() {
    if (pen_ == 0) return;
    SelectObject(dc_, penBefore_);
    DeleteObject(pen_);
    // Cleared so that a second call, such as the destructor's, does nothing.
    pen_ = 0;
}

void GdiChartCanvas::UseBlackBrush() {
    SelectObject(dc_, GetStockObject(BLACK_BRUSH));
}

void GdiChartCanvas::Progress(int16_t percent) {
    if (progressBox_ != 0) SendMessage(progressBox_, WM_USER, static_cast<WPARAM>(percent), 0);
}
