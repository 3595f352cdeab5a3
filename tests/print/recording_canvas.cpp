/*
 * Writes drawing requests down as lines of text in calls, so that a print test can compare a
 * drawing as plain strings, and builds a ready-made page for such tests. With a device context,
 * UseFont creates and selects real fonts and text is measured there; without one, sizes follow
 * from the numbers of the last font record. The fonts made stay in fonts_ until ReleaseFonts or
 * the destructor frees them, so the device context must outlive them.
 */
#include "tests/print/recording_canvas.h"

#include <cstdio>

namespace printtest {

namespace {

// Puts a space before each number: Call("MoveTo", {3, -4}) gives "MoveTo 3 -4".
std::string Call(const char* name, std::initializer_list<int> numbers) {
    std::string text = name;
    for (int n : numbers)
        text += " " + std::to_string(n);
    return text;
}

} // namespace

RecordingCanvas::~RecordingCanvas() {
    FreeFonts();
}

RecordingCanvas::RecordingCanvas(RecordingCanvas&& other) noexcept
    : calls(std::move(other.calls)), textSizes(std::move(other.textSizes)), font_(other.font_),
      measuring_(other.measuring_), fontBefore_(other.fontBefore_),
      fonts_(std::move(other.fonts_)) {
    // With fonts_ empty, the other canvas's destructor returns early from FreeFonts, so the
    // handles are deleted once, by this canvas.
    other.fonts_.clear();
}

void RecordingCanvas::UseFont(const LOGFONT& font) {
    font_ = font;
    if (measuring_ != 0) {
        fonts_.push_back(CreateFontIndirect(&font));
        HGDIOBJ before = SelectObject(measuring_, fonts_.back());
        // The first SelectObject returns the font the device context had before this canvas used
        // it. Later ones return fonts made here, which FreeFonts deletes and so must not put back.
        if (fonts_.size() == 1) fontBefore_ = before;
    }
    calls.push_back(Call("Font", {font.lfHeight, font.lfWidth, font.lfItalic}) + " " +
                    font.lfFaceName);
}
void RecordingCanvas::ReleaseFonts() {
    calls.push_back("ReleaseFonts");
    FreeFonts();
}

void RecordingCanvas::FreeFonts() {
    if (fonts_.empty()) return;
    // GDI objects must not be deleted while selected, so the earlier font goes back in first.
    SelectObject(measuring_, fontBefore_);
    for (HFONT made : fonts_)
        DeleteObject(made);
    fonts_.clear();
}

int16_t RecordingCanvas::LineHeight() {
    if (measuring_ == 0) return font_.lfHeight;
    TEXTMETRIC metrics{};
    GetTextMetrics(measuring_, &metrics);
    return metrics.tmHeight;
}

SIZE RecordingCanvas::TextSize(const std::string& text) {
    if (measuring_ == 0)
        return SIZE{static_cast<int16_t>(font_.lfWidth * text.size()), font_.lfHeight};
    // The extent comes packed, width in the low word and height in the high one: 0x00100018 is 24
    // wide and 16 high.
    const DWORD extent = GetTextExtent(measuring_, text.c_str(), static_cast<int16_t>(text.size()));
    return SIZE{static_cast<int16_t>(LOWORD(extent)), static_cast<int16_t>(HIWORD(extent))};
}
void RecordingCanvas::Text(int16_t x, int16_t y, const std::string& text) {
    // One size is added per Text call, so textSizes[i] belongs to entry i of Only("Text ").
    textSizes.push_back(TextSize(text));
    calls.push_back(Call("Text", {x, y}) + " " + text);
}
void RecordingCanvas::Origin(int16_t x, int16_t y) {
    calls.push_back(Call("Origin", {x, y}));
}
void RecordingCanvas::MoveTo(int16_t x, int16_t y) {
    calls.push_back(Call("MoveTo", {x, y}));
}
void RecordingCanvas::LineTo(int16_t x, int16_t y) {
    calls.push_back(Call("LineTo", {x, y}));
}
void RecordingCanvas::Rectangle(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    calls.push_back(Call("Rectangle", {left, top, right, bottom}));
}
void RecordingCanvas::Ellipse(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    calls.push_back(Call("Ellipse", {left, top, right, bottom}));
}
void RecordingCanvas::UseDottedPen() {
    calls.push_back("Pen dotted");
}
void RecordingCanvas::UseCurvePen(int16_t width) {
    calls.push_back(Call("Pen solid", {width}));
}
void RecordingCanvas::RestorePen() {
    calls.push_back("RestorePen");
}
void RecordingCanvas::UseBlackBrush() {
    calls.push_back("Brush black");
}
void RecordingCanvas::Progress(int16_t percent) {
    calls.push_back(Call("Progress", {percent}));
}

std::vector<std::string> RecordingCanvas::Only(const std::string& prefix) const {
    std::vector<std::string> found;
    // rfind from position 0 can match at the start alone: "Pen" finds "Pen dotted" but not
    // "RestorePen". An empty prefix matches all calls.
    for (const std::string& call : calls)
        if (call.rfind(prefix, 0) == 0) found.push_back(call);
    return found;
}

std::vector<int> RecordingCanvas::ProgressValues() const {
    std::vector<int> values;
    // The prefix is nine characters long, so substr(9) leaves the number: "Progress 40" gives 40.
    for (const std::string& call : Only("Progress "))
        values.push_back(std::stoi(call.substr(9)));
    return values;
}

ChartPage DefaultPage(int16_t cx, int16_t cy) {
    ChartPage page{};
    page.ptCY = cy;
    const DetailValues& d = DEFAULT_DETAIL_VALUES;
    ChartLayout& layout = page.layout;
    layout = ChartLayout{90,
                         45,
                         2,
                         1,
                         1,
                         0,
                         {d.fontHeight[0], d.fontHeight[1], d.fontHeight[2]},
                         {d.fontSize[0], d.fontSize[1], d.fontSize[2]},
                         d.titlePos,
                         d.infoTextPos1,
                         d.infoTextPos2,
                         d.bioBoxPos,
                         d.textPosition,
                         {d.textGap[0], d.textGap[1], d.textGap[2], d.textGap[3], d.textGap[4]}};
    page.faces[0] = "Times New Roman";
    page.faces[1] = "Courier New";
    page.faces[2] = "Arial";
    // The box and the font sizes below are worked out from layout, which therefore has to be
    // filled in first.
    page.box = GETPRTVALUE(cx, cy, layout.pcWidth, layout.pcHeight);
    // Each size is a percentage of the page height, cut toward zero: 3 percent of 2150 is 64.5,
    // stored as 64.
    for (int f = 0; f < 3; ++f)
        page.fonts.size[f] = static_cast<int16_t>(cy * layout.fontHeight[f] / 100.0);
    page.birthDay = YMD{1990, 5, 17};
    page.predictionDay = YMD{2026, 12, 26};
    // The phases are set by hand, not worked out from the two dates, so changing a date does not
    // move them.
    page.phases[0] = 3;
    page.phases[1] = 14;
    page.phases[2] = 20;
    std::snprintf(page.danger.DangerBody, sizeof page.danger.DangerBody, ": 12. 27(-)   ");
    std::snprintf(page.danger.DangerFeeling, sizeof page.danger.DangerFeeling, ": ");
    std::snprintf(page.danger.DangerIntellect, sizeof page.danger.DangerIntellect, ": ");
    return page;
}

} // namespace printtest
