// DrawText: formatted text in a rectangle, for the controls.
#include "gdi.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/fonts.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using w16::DeviceContext;
using w16::RealFont;

namespace {

// Text after '&' prefixes are taken out, with the characters they underline.
struct Marked {
    std::string text;
    // One entry for each byte of text, so the same index serves both.
    std::vector<bool> underlined;
};

// "S&ave && e&xit" becomes "Save & exit" with the entries for 'a' (1) and 'x' (8) set. Layout and
// drawing work on the stripped text, so the prefixes take up no width.
Marked StripPrefixes(std::string_view raw, bool noPrefix) {
    Marked m;
    for (size_t i = 0; i < raw.size(); ++i) {
        bool underline = false;
        if (!noPrefix && raw[i] == '&') {
            if (++i == raw.size()) break;  // a lone '&' at the end shows nothing
            underline = raw[i] != '&';     // "&&" is a literal '&'
        }
        m.text.push_back(raw[i]);
        m.underlined.push_back(underline);
    }
    return m;
}

// A half-open range of indexes into the stripped text; begin equal to end is a blank line that
// still takes up height.
struct Line {
    size_t begin;
    size_t end;
};

// Measures text and splits it into lines. Measuring and drawing share advance(), so tabs land in
// the same places in both. It refers to the font without owning it, so the caller must keep the
// font alive.
class Layout {
  public:
    Layout(const RealFont& font, UINT format) : font_(font), format_(format) {
        // Tab stops lie eight average characters apart; the minimum of 1 keeps advance() from
        // dividing by zero.
        tab_ = std::max(1, font.metrics().tmAveCharWidth * 8);
    }

    const RealFont& font() const { return font_; }

    // Width of text[begin, end) drawn from the start of a line.
    int width(const std::string& text, size_t begin, size_t end) const {
        // Summed from x = 0 because the width of a tab depends on where in the line it falls.
        int x = 0;
        for (size_t i = begin; i < end; ++i) x = advance(x, static_cast<BYTE>(text[i]));
        return x;
    }
    int advance(int x, BYTE ch) const {
        // Moves to the next stop strictly beyond x: with stops every 40, x = 50 goes to 80, and x
        // = 80 goes to 120.
        if (ch == '\t' && (format_ & DT_EXPANDTABS)) return (x / tab_ + 1) * tab_;
        return x + font_.advance(ch);
    }

    std::vector<Line> lines(const std::string& text, int maxWidth) const {
        std::vector<Line> out;
        size_t start = 0;
        while (true) {
            size_t stop = (format_ & DT_SINGLELINE) ? text.size() : text.find('\n', start);
            if (stop == std::string::npos) stop = text.size();
            size_t end = stop;
            // Drops the '\r' of a "\r\n" pair, so "a\r\nb" gives the ranges [0, 1) and [3, 4).
            if (!(format_ & DT_SINGLELINE) && end > start && text[end - 1] == '\r') --end;
            if (format_ & DT_WORDBREAK)
                wrap(text, start, end, maxWidth, out);
            else
                out.push_back({start, end});
            // Tested after the line is added, so empty text still gives one line and a final '\n'
            // gives an empty last one.
            if (stop >= text.size()) break;
            start = stop + 1;
        }
        return out;
    }

  private:
    // Breaks [begin, end) at blanks so that each line fits; a word wider than the
    // rectangle keeps a line of its own.
    void wrap(const std::string& text, size_t begin, size_t end, int maxWidth, std::vector<Line>& out) const {
        // With characters one unit wide and a width of 6, "aa bbb c" gives [0, 6) and [7, 8). The
        // blanks at a break belong to neither line.
        size_t lineStart = begin;
        while (true) {
            size_t lastFit = std::string::npos;
            size_t i = lineStart;
            while (i < end) {
                size_t wordEnd = i;
                while (wordEnd < end && text[wordEnd] != ' ') ++wordEnd;
                // The first word is accepted even when it is too wide. Otherwise the line start
                // would not move and the outer loop would not end.
                if (width(text, lineStart, wordEnd) > maxWidth && lastFit != std::string::npos) break;
                lastFit = wordEnd;
                i = wordEnd;
                while (i < end && text[i] == ' ') ++i;
            }
            // Reached with the range used up or empty. Ending at lastFit leaves trailing blanks
            // out, and an empty range still adds its blank line.
            if (lastFit == std::string::npos || i >= end) {
                out.push_back({lineStart, lastFit == std::string::npos ? end : std::min(end, lastFit)});
                if (i >= end) return;
            } else {
                out.push_back({lineStart, lastFit});
            }
            lineStart = i;
            if (lineStart >= end) return;
        }
    }

    const RealFont& font_;
    UINT format_;
    int tab_;
};

// Draws one laid-out line from its top left corner `at`: the runs between tabs where the
// layout puts them, and a line under each character an '&' marked.
void DrawLine(HDC dc, DeviceContext& found, const Layout& layout, const Marked& marked, Line line, POINT at,
              const w16::Paint& underlinePaint, const RECT& rect, UINT format) {
    // A stretch of text without expanded tabs, with its distance from the start of the line.
    struct Run {
        size_t begin, end;
        int offset;
    };
    std::vector<Run> runs{{line.begin, line.begin, 0}};
    const int underlineY = at.y + layout.font().metrics().tmAscent + 1;
    int offset = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
        const BYTE ch = static_cast<BYTE>(marked.text[i]);
        const int next = layout.advance(offset, ch);
        if (ch == '\t' && (format & DT_EXPANDTABS)) {
            // The tab itself belongs to no run; the next one starts empty at the tab stop.
            runs.push_back({i + 1, i + 1, next});
        } else {
            runs.back().end = i + 1;
            if (marked.underlined[i]) {
                // The polyline omits its last point, so the underline covers exactly the columns
                // from offset up to next.
                const POINT under[2] = {found.toDevice(at.x + offset, underlineY),
                                        found.toDevice(at.x + next, underlineY)};
                found.device().polyline(underlinePaint, under, 2);
            }
        }
        offset = next;
    }
    for (const Run& run : runs) {
        // Tabs in a row, or one at either end of the line, leave empty runs.
        if (run.end == run.begin) continue;
        ExtTextOut(dc, static_cast<int16_t>(at.x + run.offset), at.y, (format & DT_NOCLIP) ? 0 : ETO_CLIPPED, &rect,
                   marked.text.data() + run.begin, static_cast<UINT>(run.end - run.begin), nullptr);
    }
}

} // namespace

int16_t DrawText(HDC dc, LPCSTR text, int16_t count, RECT* rect, UINT format) {
    DeviceContext* found = w16::LookupDC(dc);
    if (!found || !text || !rect) return 0;
    // This shared pointer keeps the font alive for the layout and the metrics, which only refer to
    // it.
    const auto font = found->font();
    if (!font) return 0;
    const TEXTMETRIC& tm = font->metrics();
    // Any negative count means that the text ends at its NUL.
    const size_t length = count < 0 ? std::strlen(text) : static_cast<size_t>(count);
    const Marked marked = StripPrefixes(std::string_view(text, length), format & DT_NOPREFIX);
    const Layout layout(*font, format);
    const std::vector<Line> lines = layout.lines(marked.text, rect->right - rect->left);
    const int lineHeight = tm.tmHeight + ((format & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
    const int height = lineHeight * static_cast<int>(lines.size());

    // Measures without drawing: right and bottom are moved to fit the text, while left and top
    // stay. Word breaks were still made at the width the rectangle came in with.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const Line& l : lines) widest = std::max(widest, layout.width(marked.text, l.begin, l.end));
        rect->right = static_cast<int16_t>(rect->left + widest);
        rect->bottom = static_cast<int16_t>(rect->top + height);
        return static_cast<int16_t>(height);
    }

    int y = rect->top;
    if (format & DT_SINGLELINE) {
        // With top 10, bottom 40 and a line height of 16, y is 10 + (30 - 16) / 2 = 17. Several
        // lines always start at the top.
        if (format & DT_VCENTER) y = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
        else if (format & DT_BOTTOM) y = rect->bottom - lineHeight;
    }
    w16::DcState& state = found->state();
    const UINT savedAlign = state.textAlign;
    // DrawLine passes top left corners, so the DC's own alignment is set aside here and put back
    // after the last line. A return added in between would have to restore it as well.
    state.textAlign = TA_LEFT | TA_TOP;
    const RECT deviceRect = found->toDevice(*rect);
    // Underlines are drawn as a pen of the text colour, clipped as the text is.
    w16::Paint underline = found->paint();
    w16::Region clip(deviceRect);
    // The DC's clip is read through the pointer before the pointer is redirected to the local
    // region. With DT_NOCLIP it is not redirected, and the DC's own clip still applies.
    if (underline.clip) clip.intersect(*underline.clip);
    if (!(format & DT_NOCLIP)) underline.clip = &clip;
    underline.pen = {PS_SOLID, 1, state.textColour};
    underline.rop2 = R2_COPYPEN;

    for (const Line& line : lines) {
        const int w = layout.width(marked.text, line.begin, line.end);
        int x = rect->left;
        // A line wider than the rectangle gives a negative margin and starts to the left of it.
        if (format & DT_CENTER) x = rect->left + (rect->right - rect->left - w) / 2;
        else if (format & DT_RIGHT) x = rect->right - w;
        DrawLine(dc, *found, layout, marked, line, {static_cast<int16_t>(x), static_cast<int16_t>(y)},
                 underline, *rect, format);
        y += lineHeight;
    }
    state.textAlign = savedAlign;
    return static_cast<int16_t>(height);
}
