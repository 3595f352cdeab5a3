/*
 * Carries out GDI drawing on a Surface of monochrome or 32-bit pixels. A drawing method turns the
 * Paint's colours into pixel values, builds a clip region with clipFor, and writes through a
 * Painter limited to that region, combining pixels by ROP2 or ROP3 code where the call has one. It
 * ends by passing the painter's drawn rectangle to report, which notifies onDrawn_. Callers'
 * coordinates are relative to origin_, while clip regions are in surface coordinates, so the code
 * shifts between the two.
 */
#include "platform/gdi/raster_device.h"

#include "gdi.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/painter.h"
#include "platform/gdi/rop.h"
#include "platform/gdi/screen.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>

namespace w16 {

// A COLORREF holds red in its low byte and a pixel holds it in bits 16 to 23, so red and blue
// trade places. Monochrome splits at half of the largest sum, 765: grey 128 sums to 384 and
// becomes 1, grey 127 sums to 381 and becomes 0.
uint32_t PixelOf(COLORREF colour, bool mono) {
    const uint32_t r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
    if (mono) return r + g + b >= 383 ? 1u : 0u;
    return (r << 16) | (g << 8) | b;
}

// Reverses PixelOf for colour pixels; from monochrome only black or white can come back.
COLORREF ColourOf(uint32_t pixel, bool mono) {
    if (mono) return pixel & 1 ? RGB(255, 255, 255) : RGB(0, 0, 0);
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

// Lengths alternate between ink and gap, starting with ink. Their number must stay even, since
// polyline tells ink from gap by the index's parity and wraps round at the end. Other styles give
// an empty list, so check IsStyled before taking the first element.
std::vector<int> DashPattern(UINT style) {
    switch (style) {
    case PS_DASH: return {18, 6};
    case PS_DOT: return {3, 3};
    case PS_DASHDOT: return {9, 6, 3, 6};
    case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

namespace {

RECT Normalised(const RECT& r) {
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
            std::max(r.top, r.bottom)};
}

bool HatchInk(int hatch, int x, int y) {
    // Masking also works left of and above the brush origin: -1 & 7 is 7, so the 8 by 8 tile
    // repeats without a seam.
    x &= 7;
    y &= 7;
    switch (hatch) {
    case HS_HORIZONTAL: return y == 7;
    case HS_VERTICAL: return x == 7;
    case HS_FDIAGONAL: return x == y;
    case HS_BDIAGONAL: return x == 7 - y;
    case HS_CROSS: return x == 7 || y == 7;
    default: return x == y || x == 7 - y;  // HS_DIAGCROSS
    }
}

// Converts pixels of one surface format to another by Windows' rules: monochrome 0 bits
// take the text colour and 1 bits the background; colour pixels equal to the source's
// background become 1 bits, all others 0.
struct FormatBridge {
    bool fromMono;
    bool toMono;
    uint32_t zero, one;    // mono -> colour
    // Compared in the source's own colour format, so it must be made with PixelOf(..., false) even
    // though the target is monochrome.
    uint32_t sourceBk;     // colour -> mono
    uint32_t operator()(uint32_t p) const {
        if (fromMono == toMono) return p;
        if (fromMono) return p & 1 ? one : zero;
        return p == sourceBk ? 1u : 0u;
    }
};

// The brush of a Paint as a pattern over device coordinates.
class BrushPattern {
  public:
    // The bridge serves pattern brushes only: it lets a monochrome pattern take the text and
    // background colours, or reduces a colour pattern for a monochrome target.
    BrushPattern(const Paint& paint, bool mono)
        : brush_(paint.brush), org_(paint.brushOrg), colour_(PixelOf(paint.brush.colour, mono)),
          bk_(PixelOf(paint.bkColour, mono)), transparentGaps_(paint.bkMode == TRANSPARENT),
          bridge_{paint.brush.pattern && paint.brush.pattern->isMono(), mono, PixelOf(paint.textColour, mono),
                  bk_, PixelOf(paint.bkColour, false)} {}

    // A pattern brush without a pattern counts as null, because at would dereference it.
    bool isNull() const { return brush_.style == BS_NULL || (brush_.style == BS_PATTERN && !brush_.pattern); }
    bool isSolid() const { return brush_.style == BS_SOLID; }
    uint32_t solid() const { return colour_; }

    // The pattern pixel at a device point; false for a gap left transparent.
    bool at(int x, int y, bool honourBkMode, uint32_t& out) const {
        // Measured from the brush origin, so neighbouring shapes painted with the same origin
        // continue one pattern.
        const int px = x - org_.x, py = y - org_.y;
        switch (brush_.style) {
        case BS_HATCHED:
            if (HatchInk(brush_.hatch, px, py)) {
                out = colour_;
                return true;
            }
            // The background is stored even when false is returned; callers that pass honourBkMode
            // as false get it with true, so their gaps are painted.
            out = bk_;
            return !(honourBkMode && transparentGaps_);
        case BS_PATTERN: {
            const Surface& p = *brush_.pattern;
            const int w = p.width(), h = p.height();
            // The remainder of a negative number is negative in C++, so the width is added before
            // a second remainder: -3 in a tile 8 wide gives -3, then 5.
            out = bridge_(p.get(((px % w) + w) % w, ((py % h) + h) % h));
            return true;
        }
        default:
            out = colour_;
            return true;
        }
    }

  private:
    BrushAttrs brush_;
    POINT org_;
    uint32_t colour_;
    // Must stay declared before bridge_, whose initialiser reads it; members are initialised in
    // order of declaration.
    uint32_t bk_;
    bool transparentGaps_;
    FormatBridge bridge_;
};

int PenWidth(const PenAttrs& pen) { return std::max(1, pen.width); }
// Dashes apply to pens of width 1 or less; a wider pen with a dash style is drawn solid.
bool IsStyled(const PenAttrs& pen) {
    return pen.style >= PS_DASH && pen.style <= PS_DASHDOTDOT && PenWidth(pen) == 1;
}

// The pixels of a wide line, gathered row by row so that overlapping squares are
// painted once.
class SpanSet {
  public:
    // Only what falls inside `limit` is kept: nothing else could be painted.
    explicit SpanSet(const RECT& limit) : limit_(limit) {}

    void addSquare(int x, int y, int w) {
        // Centres the square on the point; an even width puts the extra pixel on the right and
        // bottom. For w = 3 lo is -1, covering x - 1 to x + 1; for w = 4 it is -1 again, covering
        // x - 1 to x + 2.
        const int lo = -(w - 1) / 2;
        const int left = std::max<int>(x + lo, limit_.left), right = std::min<int>(x + lo + w, limit_.right);
        if (left >= right) return;
        const int top = std::max<int>(y + lo, limit_.top), bottom = std::min<int>(y + lo + w, limit_.bottom);
        for (int row = top; row < bottom; ++row) add(row, left, right);
    }
    // Sorts a row's spans and joins those that overlap or touch, so f sees each pixel once. An
    // inverting ROP2 would otherwise undo itself where squares overlap. Taking front() is valid
    // because add never leaves a row empty.
    template <class F> void forEachSpan(F&& f) {
        for (auto& [y, spans] : rows_) {
            std::sort(spans.begin(), spans.end(), [](RowSpan a, RowSpan b) { return a.left < b.left; });
            RowSpan run = spans.front();
            for (const RowSpan& s : spans) {
                if (s.left <= run.right) {
                    run.right = std::max(run.right, s.right);
                    continue;
                }
                f(y, run.left, run.right);
                run = s;
            }
            f(y, run.left, run.right);
        }
    }

  private:
    void add(int y, int left, int right) {
        // Merging with the last span just keeps the list short; overlaps with earlier spans are
        // left for forEachSpan to resolve.
        std::vector<RowSpan>& spans = rows_[y];
        // Squares along a line mostly touch the one before.
        if (!spans.empty() && left <= spans.back().right && right >= spans.back().left) {
            spans.back().left = std::min(spans.back().left, left);
            spans.back().right = std::max(spans.back().right, right);
            return;
        }
        spans.push_back({left, right});
    }

    RECT limit_;
    std::map<int, std::vector<RowSpan>> rows_;
};

// count pixels from bit `x` of a monochrome row, 0 bits as `zero` and 1 bits as `one`,
// eight at a time from each whole byte.
void ExpandBits(const uint8_t* bits, int x, int count, uint32_t* out, uint32_t zero, uint32_t one) {
    const uint32_t colours[2] = {zero, one};
    // Single bits up to the next byte boundary, then whole bytes, then the rest: x = 5 and count =
    // 20 split into 3, 16 and 1 pixels.
    for (; count > 0 && (x & 7); --count, ++x) *out++ = colours[RowBit(bits, x)];
    for (const uint8_t* byte = bits + (x >> 3); count >= 8; count -= 8, x += 8, out += 8, ++byte) {
        const unsigned b = *byte;
        // The highest bit of a byte is its leftmost pixel.
        for (int i = 0; i < 8; ++i) out[i] = colours[(b >> (7 - i)) & 1];
    }
    for (; count > 0; --count, ++x) *out++ = colours[RowBit(bits, x)];
}

// A span of one pen or brush colour under the DC's ROP2.
void PenSpan(Painter& painter, int rop2, int y, int left, int right, uint32_t value) {
    // R2_COPYPEN ignores the destination, so the span can be filled without reading it.
    if (rop2 == R2_COPYPEN) {
        painter.fill(y, left, right, value);
        return;
    }
    painter.span(y, left, right, [value, rop2](int, int, uint32_t d) { return ApplyRop2(rop2, value, d); });
}

// An unstretched SRCCOPY from `source` at (sLeft, sTop) to device (dLeft, dTop), row by row:
// copies between colour surfaces, whole bytes expanded from a monochrome one.
void CopyRows(Painter& painter, Surface& target, POINT origin, const Surface& source, int dLeft, int dTop, int sLeft,
              int sTop, int width, int height, const FormatBridge& bridge) {
    const bool expand = source.isMono() && !target.isMono();
    for (int j = 0; j < height; ++j) {
        const int sy = sTop + j;
        if (sy < 0 || sy >= source.height()) continue;
        painter.clipped(dTop + j, dLeft, dLeft + width, [&](int ty, int from, int to) {
            // Columns beyond the source are left as they are.
            int sx = sLeft + (from - origin.x - dLeft);
            // Skips target columns that lie left of the source: with sx = -3 the span starts three
            // pixels further right, at source column 0.
            if (sx < 0) {
                from -= sx;
                sx = 0;
            }
            // Ends the span where the source row ends; source.width() - sx is what remains of it.
            to = std::min(to, from + source.width() - sx);
            if (from >= to) return;
            if (expand) {
                ExpandBits(source.row(sy), sx, to - from, target.colourRow(ty) + from, bridge.zero, bridge.one);
            } else if (!source.isMono()) {
                // Reached only for a colour target, since blit keeps colour to monochrome away
                // from here; both rows then hold 4 bytes per pixel. memcpy needs separate memory,
                // which blit ensures by copying a surface that is its own source.
                std::memcpy(target.colourRow(ty) + from, source.colourRow(sy) + sx,
                            static_cast<size_t>(to - from) * 4);
            } else {
                for (int x = from; x < to; ++x, ++sx) target.set(x, ty, source.get(sx, sy));
            }
        });
    }
}

} // namespace

// visible is in surface coordinates. Cutting it to the surface bounds here and in retarget keeps
// every clip made from it inside the pixel memory. The surface is held by pointer, so it must
// outlive its use here.
RasterDevice::RasterDevice(Surface& surface, POINT origin, Region visible)
    : surface_(&surface), origin_(origin), visible_(std::move(visible)) {
    visible_.intersect(surface.rect());
}

void RasterDevice::retarget(Surface& surface, POINT origin, Region visible) {
    surface_ = &surface;
    origin_ = origin;
    visible_ = std::move(visible);
    visible_.intersect(surface.rect());
}

// Describes the display and not the surface drawn on, so a device on a monochrome bitmap reports
// 32 bits per pixel as well.
int16_t RasterDevice::caps(int index) const {
    const Surface& screen = DisplaySurface();
    switch (index) {
    case DRIVERVERSION: return 0x030A;
    case TECHNOLOGY: return DT_RASDISPLAY;
    // 25.4 mm per inch over 96 dpi, kept in integers: 1920 pixels give 1920 * 254 / 960 = 508 mm.
    case HORZSIZE: return static_cast<int16_t>(screen.width() * 254 / 960);  // millimetres at 96 dpi
    case VERTSIZE: return static_cast<int16_t>(screen.height() * 254 / 960);
    case HORZRES: return static_cast<int16_t>(screen.width());
    case VERTRES: return static_cast<int16_t>(screen.height());
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMBRUSHES:
    case NUMPENS:
    case NUMCOLORS: return -1;  // more than a palette can list
    case NUMFONTS: return 0;
    case CURVECAPS: return 0x00FF;
    case LINECAPS: return 0x00FE;
    case POLYGONALCAPS: return 0x00FF;
    case TEXTCAPS: return 0;
    case CLIPCAPS: return 1;
    case RASTERCAPS: return RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_BIGFONT | RC_STRETCHBLT;
    case ASPECTX:
    case ASPECTY: return 36;
    // The diagonal of the 36 by 36 aspect, 50.9, rounded.
    case ASPECTXY: return 51;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case SIZEPALETTE:
    case NUMRESERVED: return 0;
    case COLORRES: return 24;
    default: return 0;
    }
}

// Sends the colour through the pixel format and back, so a monochrome surface answers black or
// white; RGB(200, 200, 200) becomes white. The mask drops the flag byte of the COLORREF.
COLORREF RasterDevice::nearestColour(COLORREF colour) const {
    return ColourOf(PixelOf(colour & 0xFFFFFF, surface_->isMono()), surface_->isMono());
}

// paint.clip and extra are relative to the origin and are shifted to surface coordinates before
// intersecting. The shift works on a copy of the region, so the Paint's own clip does not move.
Region RasterDevice::clipFor(const Paint& paint, const RECT* extra) const {
    Region clip = visible_;
    if (paint.clip) clip.intersect(Region(*paint.clip).offset(origin_.x, origin_.y));
    if (extra) clip.intersect(OffsetRectBy(*extra, origin_.x, origin_.y));
    return clip;
}

void RasterDevice::report(const RECT& drawn) const {
    if (onDrawn_ && !IsEmptyRect(drawn)) onDrawn_(drawn);
}

void RasterDevice::polyline(const Paint& paint, const POINT* points, size_t count) {
    if (paint.pen.style == PS_NULL || count < 2) return;
    const Region clip = clipFor(paint);
    Painter painter(*surface_, origin_, clip);
    const bool mono = surface_->isMono();
    const uint32_t ink = PixelOf(paint.pen.colour, mono), gap = PixelOf(paint.bkColour, mono);
    const int rop2 = paint.rop2;
    const int width = PenWidth(paint.pen);

    if (width > 1) {
        // The points are relative to the origin, so the clip's bounds are shifted back to match.
        // All segments share one set, which keeps the pixels at their joints from being painted
        // twice.
        SpanSet set(OffsetRectBy(clip.bounds(), -origin_.x, -origin_.y));
        for (size_t i = 1; i < count; ++i)
            TraceLine(points[i - 1], points[i], [&](int x, int y) { set.addSquare(x, y, width); });
        set.forEachSpan([&](int y, int l, int r) { PenSpan(painter, rop2, y, l, r, ink); });
    } else if (IsStyled(paint.pen)) {
        const std::vector<int> dashes = DashPattern(paint.pen.style);
        // Dash position and remaining length live outside the segment loop, so the pattern runs on
        // round corners instead of restarting at each point.
        size_t dash = 0;
        int left = dashes[0];
        const bool fillGaps = paint.bkMode == OPAQUE;
        for (size_t i = 1; i < count; ++i)
            TraceLine(points[i - 1], points[i], [&](int x, int y) {
                const bool on = dash % 2 == 0;
                if (on || fillGaps) PenSpan(painter, rop2, y, x, x + 1, on ? ink : gap);
                // With PS_DASH, 18 pixels of ink are counted down, then 6 of gap, then the index
                // wraps to 0. The count goes on for gaps that are not painted.
                if (--left == 0) {
                    dash = (dash + 1) % dashes.size();
                    left = dashes[dash];
                }
            });
    } else {
        // A segment lies inside the box of its ends: one wholly outside the clip is left out.
        const RECT limit = OffsetRectBy(clip.bounds(), -origin_.x, -origin_.y);
        // Segments can be skipped here because a solid line has no dash position to carry forward.
        for (size_t i = 1; i < count; ++i) {
            const POINT a = points[i - 1], b = points[i];
            if (std::max(a.x, b.x) < limit.left || std::min(a.x, b.x) >= limit.right ||
                std::max(a.y, b.y) < limit.top || std::min(a.y, b.y) >= limit.bottom)
                continue;
            TraceLine(a, b, [&](int x, int y) { PenSpan(painter, rop2, y, x, x + 1, ink); });
        }
    }
    report(painter.drawn());
}

// Treats the three shapes as one rounded rectangle: an ellipse has corners as large as its box, a
// rectangle has corners of 0. The inside is filled by brush, then the ring between the outer and
// interior rows is inked by pen. The two do not overlap, so a ROP2 that reads the destination acts
// once per pixel.
void RasterDevice::shape(const Paint& paint, Shape kind, const RECT& rawBox, SIZE corner) {
    const RECT box = Normalised(rawBox);
    const int w = box.right - box.left, h = box.bottom - box.top;
    int cw = 0, ch = 0;
    if (kind == Shape::Ellipse) {
        cw = w;
        ch = h;
    } else if (kind == Shape::RoundRect) {
        cw = std::abs(corner.cx);
        ch = std::abs(corner.cy);
    }
    const Region clip = clipFor(paint);
    Painter painter(*surface_, origin_, clip);
    const bool mono = surface_->isMono();
    const BrushPattern brush(paint, mono);
    const int rop2 = paint.rop2;
    auto fillRows = [&](const Rows& rows) {
        if (brush.isNull()) return;
        for (size_t i = 0; i < rows.rows.size(); ++i) {
            const RowSpan s = rows.rows[i];
            if (s.empty()) continue;
            if (brush.isSolid()) {
                PenSpan(painter, rop2, rows.top + static_cast<int>(i), s.left, s.right, brush.solid());
                continue;
            }
            painter.span(rows.top + static_cast<int>(i), s.left, s.right, [&](int x, int y, uint32_t d) {
                uint32_t p;
                // A transparent hatch gap hands back the old destination pixel, leaving it
                // unchanged.
                return brush.at(x, y, true, p) ? ApplyRop2(rop2, p, d) : d;
            });
        }
    };

    if (paint.pen.style == PS_NULL) {
        // Without a pen the fill stops one pixel short on the right and bottom: a box from 0 to 10
        // fills 0 to 8.
        fillRows(RoundRectRows(box.left, box.top, box.right - 1, box.bottom - 1, cw, ch));
        report(painter.drawn());
        return;
    }
    const int pw = PenWidth(paint.pen);
    // Splits the pen around the box's edge pixel: width 5 reaches 2 out and 2 in, width 4 reaches
    // 1 out and 2 in. PS_INSIDEFRAME puts everything inside, so width 4 reaches 0 out and 3 in.
    const int out = paint.pen.style == PS_INSIDEFRAME ? 0 : (pw - 1) / 2;
    const int in = pw - 1 - out;
    // Corner diameters change by the shift on both sides, so 10 moved in by 2 becomes 6. A corner
    // of 0 stays 0, or growing would round off a plain rectangle.
    auto grow = [](int c, int by) { return c > 0 ? std::max(0, c + 2 * by) : 0; };
    const Rows outer = RoundRectRows(box.left - out, box.top - out, box.right + out, box.bottom + out,
                                     grow(cw, out), grow(ch, out));
    const Rows interior = InteriorRows(
        RoundRectRows(box.left + in, box.top + in, box.right - in, box.bottom - in, grow(cw, -in), grow(ch, -in)));
    fillRows(interior);

    const uint32_t ink = PixelOf(paint.pen.colour, mono);
    if (IsStyled(paint.pen) && kind == Shape::Rectangle && w > 0 && h > 0) {
        // The fill is reported here because polyline uses its own Painter and reports only the
        // outline.
        report(painter.drawn());
        // right and bottom are exclusive, so the dashed frame runs along the pixels one before
        // them.
        const int16_t r = static_cast<int16_t>(box.right - 1), b = static_cast<int16_t>(box.bottom - 1);
        const POINT frame[5] = {{box.left, box.top}, {r, box.top}, {r, b}, {box.left, b}, {box.left, box.top}};
        polyline(paint, frame, 5);
        return;
    }
    for (size_t i = 0; i < outer.rows.size(); ++i) {
        const RowSpan o = outer.rows[i];
        if (o.empty()) continue;
        const int y = outer.top + static_cast<int>(i);
        const RowSpan hole = interior.at(y);
        // Rows without interior, such as the top and bottom edges, are inked across. Otherwise
        // only the two sides are: a row from 0 to 10 with a hole from 1 to 9 inks 0 to 1 and 9 to
        // 10.
        if (hole.empty()) {
            PenSpan(painter, rop2, y, o.left, o.right, ink);
            continue;
        }
        PenSpan(painter, rop2, y, o.left, hole.left, ink);
        PenSpan(painter, rop2, y, hole.right, o.right, ink);
    }
    report(painter.drawn());
}

void RasterDevice::patBlt(const Paint& paint, const RECT& rawRect, DWORD rop) {
    const RECT rect = Normalised(rawRect);
    // The ROP3 code is the third byte of the raster operation: PATCOPY, 0x00F00021, gives 0xF0.
    const uint8_t code = static_cast<uint8_t>(rop >> 16);
    const bool mono = surface_->isMono();
    const BrushPattern brush(paint, mono);
    if (Rop3UsesPattern(code) && brush.isNull()) return;
    const Region clip = clipFor(paint);
    Painter painter(*surface_, origin_, clip);
    // One value throughout when the result does not depend on the destination.
    if (code == 0x00 || code == 0xFF || (code == 0xF0 && brush.isSolid())) {
        painter.fillRect(rect, ApplyRop3(code, brush.solid(), 0, 0));
        report(painter.drawn());
        return;
    }
    for (int y = rect.top; y < rect.bottom; ++y) {
        if (brush.isSolid()) {
            const uint32_t p = brush.solid();
            painter.span(y, rect.left, rect.right, [p, code](int, int, uint32_t d) { return ApplyRop3(code, p, 0, d); });
            continue;
        }
        painter.span(y, rect.left, rect.right, [&](int x, int yy, uint32_t d) {
            uint32_t p;
            // Passing false makes at fill hatch gaps with the background colour whatever the
            // background mode, so p is set for every pixel.
            brush.at(x, yy, false, p);
            return ApplyRop3(code, p, 0, d);
        });
    }
    report(painter.drawn());
}

void RasterDevice::blit(const Paint& paint, const BlitRect& dst, const BlitSource& src, DWORD rop) {
    const uint8_t code = static_cast<uint8_t>(rop >> 16);
    const bool needsSource = Rop3UsesSource(code), needsPattern = Rop3UsesPattern(code);
    // A source is demanded only if the operation reads one; the same goes for the brush below.
    if (needsSource && !src.surface) return;
    const bool mono = surface_->isMono();
    const BrushPattern brush(paint, mono);
    if (needsPattern && brush.isNull()) return;

    // Reading from the pixels being written needs a copy taken first.
    std::optional<Surface> copy;
    const Surface* source = src.surface;
    // The test is for the same surface, not for overlapping rectangles, so scrolling within a
    // surface copies all of it first. The copy lives in the optional until the blit ends.
    if (source == surface_) source = &copy.emplace(*surface_);

    const int dw = std::abs(dst.width), dh = std::abs(dst.height);
    const int sw = std::abs(src.rect.width), sh = std::abs(src.rect.height);
    if (dw == 0 || dh == 0 || (needsSource && (sw == 0 || sh == 0))) return;
    const int dLeft = dst.left(), dTop = dst.top();
    const int sLeft = src.rect.left(), sTop = src.rect.top();
    // A negative extent mirrors, and mirroring both source and destination cancels out.
    const bool flipX = (dst.width < 0) != (src.rect.width < 0);
    const bool flipY = (dst.height < 0) != (src.rect.height < 0);
    // Nearest pixel: destination pixel i samples the source pixel under its centre.
    auto sample = [](int i, int d, int s, bool flip) {
        // Doubling both sides puts the half-pixel centre in integers. Shrinking 4 source pixels to
        // 2 picks 1 and 3; stretching 2 to 4 picks 0, 0, 1, 1. The result stays below s for i
        // below d, and the 64-bit product cannot overflow.
        const int k = static_cast<int>((2LL * i + 1) * s / (2LL * d));
        return flip ? s - 1 - k : k;
    };
    // Column sampling is the same for every row, so it is worked out once and looked up by x -
    // dLeft.
    std::vector<int> columns(static_cast<size_t>(dw));
    for (int i = 0; i < dw; ++i) columns[i] = needsSource ? sLeft + sample(i, dw, sw, flipX) : 0;

    const FormatBridge bridge{source && source->isMono(), mono, PixelOf(paint.textColour, mono),
                              PixelOf(paint.bkColour, mono), PixelOf(src.bkColour, false)};
    const Region clip = clipFor(paint);
    Painter painter(*surface_, origin_, clip);
    // Plain SRCCOPY at equal size goes by rows. Colour to monochrome is excluded because every
    // pixel must be compared with the source's background. The source is not null here: 0xCC reads
    // it, so a missing one has already returned.
    if (code == 0xCC && dw == sw && dh == sh && !flipX && !flipY && !(mono && !source->isMono())) {
        CopyRows(painter, *surface_, origin_, *source, dLeft, dTop, sLeft, sTop, dw, dh, bridge);
        report(painter.drawn());
        return;
    }
    for (int j = 0; j < dh; ++j) {
        const int sy = needsSource ? sTop + sample(j, dh, sh, flipY) : 0;
        // Destination pixels whose sample falls outside the source keep their value, here by row
        // and below by column.
        if (needsSource && (sy < 0 || sy >= source->height())) continue;
        painter.span(dTop + j, dLeft, dLeft + dw, [&](int x, int y, uint32_t d) {
            uint32_t s = 0;
            if (needsSource) {
                const int sx = columns[x - dLeft];
                if (sx < 0 || sx >= source->width()) return d;
                s = bridge(source->get(sx, sy));
            }
            uint32_t p = 0;
            if (needsPattern) brush.at(x, y, false, p);
            return ApplyRop3(code, p, s, d);
        });
    }
    report(painter.drawn());
}

// Writes the colour directly, without ROP2, and returns what the surface really holds, which on a
// monochrome one is black or white. A point outside the clip returns CLR_INVALID and reports
// nothing.
COLORREF RasterDevice::setPixel(const Paint& paint, POINT point, COLORREF colour) {
    const Region clip = clipFor(paint);
    Painter painter(*surface_, origin_, clip);
    if (!painter.visible(point.x, point.y)) return CLR_INVALID;
    const uint32_t p = PixelOf(colour, surface_->isMono());
    painter.fill(point.y, point.x, point.x + 1, p);
    report(painter.drawn());
    return ColourOf(p, surface_->isMono());
}

COLORREF RasterDevice::getPixel(const Paint& paint, POINT point) const {
    const Region clip = clipFor(paint);
    // Region and surface both use surface coordinates, so the origin is added for the test and the
    // read. The clip also keeps the read within the surface.
    if (!clip.contains(point.x + origin_.x, point.y + origin_.y)) return CLR_INVALID;
    return ColourOf(surface_->get(point.x + origin_.x, point.y + origin_.y), surface_->isMono());
}

// Paints the background first, then glyphs, then underline and strikeout. run.y is the top of the
// character cell, and ROP2 plays no part.
void RasterDevice::text(const Paint& paint, const TextRun& run) {
    const RealFont& font = *run.font;
    const TEXTMETRIC& tm = font.metrics();
    const Region clip = clipFor(paint, run.clipRect);
    Painter painter(*surface_, origin_, clip);
    const bool mono = surface_->isMono();
    const int width = run.width();

    auto fill = [&](const RECT& r, uint32_t value) { painter.fillRect(r, value); };
    const uint32_t bk = PixelOf(paint.bkColour, mono), ink = PixelOf(paint.textColour, mono);
    // An explicit opaque rectangle is filled whatever the background mode and takes the place of
    // the cell background, which is as wide as the run.
    if (run.opaque)
        fill(Normalised(*run.opaque), bk);
    else if (paint.bkMode == OPAQUE)
        fill(RECT{static_cast<int16_t>(run.x), static_cast<int16_t>(run.y), static_cast<int16_t>(run.x + width),
                  static_cast<int16_t>(run.y + tm.tmHeight)},
             bk);

    const int baseline = run.y + tm.tmAscent;
    int penX = run.x;
    for (size_t i = 0; i < run.text.size(); ++i) {
        const GlyphImage& g = font.glyph(static_cast<BYTE>(run.text[i]));
        // g.top counts upwards from the baseline to the bitmap's first row, so it is subtracted; a
        // baseline of 20 and a top of 12 start the glyph at row 8.
        const int gx = penX + g.left, gy = baseline - g.top;
        for (int row = 0; row < g.height; ++row) {
            const uint8_t* bits = g.bits.data() + static_cast<size_t>(row) * g.pitch;
            int col = 0;
            while (col < g.width) {
                if (!RowBit(bits, col)) {
                    ++col;
                    continue;
                }
                // Neighbouring ink bits are gathered into one span, so the painter is called per
                // run of ink and not per pixel.
                const int start = col;
                while (col < g.width && RowBit(bits, col)) ++col;
                painter.fill(gy + row, gx + start, gx + col, ink);
            }
        }
        // The step comes from the run and not from the glyph, so spacing chosen by the caller
        // holds. advances needs an entry for every character of text.
        penX += run.advances[i];
    }
    // Drawn across the whole run, so spaces are underlined too; offset counts down from the
    // baseline.
    auto line = [&](int offset) {
        const int top = baseline + offset;
        fill(RECT{static_cast<int16_t>(run.x), static_cast<int16_t>(top), static_cast<int16_t>(run.x + width),
                  static_cast<int16_t>(top + font.lineThickness())},
             ink);
    };
    if (font.underline()) line(font.underlineOffset());
    if (font.strikeOut()) line(font.strikeOffset());
    report(painter.drawn());
}

// Hands out the pixels with the origin needed to address them; the surface is not the caller's to
// free.
const Surface* RasterDevice::surface(POINT& origin) const {
    origin = origin_;
    return surface_;
}

} // namespace w16
