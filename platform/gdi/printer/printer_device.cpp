/*
 * Turns GDI drawing calls into cairo vectors on the current page of a PrintJob. A drawing call
 * takes the page from Begin, which saves the cairo state and applies the clip, draws, and restores
 * the state with Done; operations that need the pixels already on the page are dropped before
 * that. Colours are worked out by running the raster operation on single pixel values with 0 for
 * the destination. Hatched and pattern brushes become a repeating image painted by the raster
 * device, and bitmaps an image of their finished pixels. CreatePrinterDevice checks the queue and
 * gathers the settings the job is built from.
 */
#include "platform/gdi/printer/printer_device.h"

#include "gdi.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/printer/pdf_file.h"
#include "platform/gdi/printer/pdf_text.h"
#include "platform/gdi/printer/vector_painter.h"
#include "platform/gdi/raster_device.h"
#include "platform/gdi/rop.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <optional>

namespace w16::printer {
namespace {

// A PDF keeps the default margin; a CUPS queue gets the larger of that and the border reported for
// its medium. An unknown border counts as 0, so the default holds.
Destination DestinationOf(DriverKind kind, const std::string& device,
                          const DriverSettings& settings) {
    if (kind == DriverKind::Cups) {
        // Keep off the edges the printer cannot reach.
        int margin = CupsMediaMargin(device, InfoOf(settings.page.paper).cupsMedia).value_or(0);
        return {kind, "", device, std::max(kDefaultMargin, margin)};
    }
    return {kind, OutputFolder(settings.folder), ""};
}

// The screen's dash patterns, as long on paper as on a 96 dpi screen.
std::vector<double> DashesOf(UINT style, int dpi) {
    // A length of 8 becomes 50 at 600 dpi.
    std::vector<double> dashes;
    for (int length : DashPattern(style))
        dashes.push_back(length * dpi / 96.0);
    return dashes;
}

// Width 0 counts as 1. Wider pens get no dashes, whatever their style.
Stroke StrokeOf(const PenAttrs& pen, int dpi) {
    Stroke stroke;
    stroke.visible = pen.style != PS_NULL;
    stroke.width = std::max(1, pen.width);
    stroke.color = pen.colour & 0xFFFFFF;
    if (stroke.width == 1) stroke.dashes = DashesOf(pen.style, dpi);
    return stroke;
}

// The page keeps no pixels, so only raster operations that ignore the destination can be
// printed; they are exact, the others are left out.
bool ReadsDestination(uint8_t code) {
    // The code is a truth table: its even bits give the result for destination 0, its odd bits for
    // destination 1. If the halves agree, the destination does not matter. SRCCOPY, 0xCC, gives
    // 0x44 twice; SRCINVERT, 0x66, gives 0x11 against 0x44.
    return ((code >> 1) & 0x55) != (code & 0x55);
}

// Pen and brush as the DC's ROP2 makes them; nullopt for a mode that combines them with
// the page, which keeps no pixels (R2_NOP too: it leaves the page as it is).
std::optional<Paint> UnderRop2(const Paint& paint) {
    switch (paint.rop2) {
    case R2_BLACK:
    case R2_NOTCOPYPEN:
    case R2_COPYPEN:
    case R2_WHITE: break;
    default: return std::nullopt;
    }
    // The modes left ignore the destination, so 0 can stand in for it: R2_NOTCOPYPEN turns
    // 0x0000FF into 0xFFFF00.
    auto apply = [&](COLORREF colour) {
        return ColourOf(ApplyRop2(paint.rop2, PixelOf(colour, false), 0) & 0xFFFFFF, false);
    };
    Paint drawn = paint;
    drawn.pen.colour = apply(paint.pen.colour);
    drawn.brush.colour = apply(paint.brush.colour);
    return drawn;
}

// An image of width x height whose pixel (x, y) is argb(x, y); nullptr when cairo cannot
// hold it.
template <class Argb> cairo_surface_t* ImageOf(int width, int height, Argb argb) {
    // The caller destroys the surface. Pixels are premultiplied in this format, so argb may return
    // 0 or a colour with full alpha as it is; a partial alpha would need its colour scaled first.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return nullptr;
    }
    const int stride = cairo_image_surface_get_stride(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) row[x] = argb(x, y);
    }
    cairo_surface_mark_dirty(image);
    return image;
}

// Hatched and pattern brushes repeat the screen's tile, each of its pixels as large on
// paper as on a 96 dpi screen. The raster device paints the tile, so both look alike.
class BrushTile {
  public:
    // gapsShow: hatch gaps let what lies below show in TRANSPARENT mode, as shapes do.
    BrushTile(const Paint& paint, bool gapsShow, int dpi);
    ~BrushTile() {
        if (pattern_) cairo_pattern_destroy(pattern_);
    }
    BrushTile(const BrushTile&) = delete;
    BrushTile& operator=(const BrushTile&) = delete;
    cairo_pattern_t* get() const { return pattern_; }

  private:
    cairo_pattern_t* pattern_ = nullptr;
};

// get() stays null for solid and null brushes, for a pattern brush without a bitmap and when the
// image cannot be made; FillOf and patBlt read that as no tile.
BrushTile::BrushTile(const Paint& paint, bool gapsShow, int dpi) {
    const BrushAttrs& brush = paint.brush;
    const bool hatched = brush.style == BS_HATCHED;
    if (!hatched && !(brush.style == BS_PATTERN && brush.pattern)) return;
    const int width = hatched ? 8 : brush.pattern->width();
    const int height = hatched ? 8 : brush.pattern->height();
    const bool transparentGaps = gapsShow && hatched && paint.bkMode == TRANSPARENT;
    // Any value but the ink marks the gaps the brush leaves alone.
    const uint32_t gap = PixelOf(brush.colour, false) ^ 1;
    Surface tile(width, height);
    tile.fill(gap);
    RasterDevice painter(tile, {0, 0}, Region(tile.rect()));
    Paint plain = paint;
    // A null pen costs a figure its last column and row, hence the extra pixel in the rectangle
    // below.
    plain.pen.style = PS_NULL;
    // The pattern's matrix applies the origin; using it here too would shift the tile twice.
    plain.brushOrg = {0, 0};
    plain.clip = nullptr;
    if (gapsShow)
        painter.shape(plain, Shape::Rectangle,
                      {0, 0, static_cast<int16_t>(width + 1), static_cast<int16_t>(height + 1)},
                      {});
    else
        painter.patBlt(plain, tile.rect(), PATCOPY);

    cairo_surface_t* image = ImageOf(width, height, [&](int x, int y) {
        const uint32_t pixel = tile.get(x, y);
        return transparentGaps && pixel == gap ? 0 : 0xFF000000u | pixel;
    });
    if (!image) return;
    pattern_ = cairo_pattern_create_for_surface(image);
    cairo_surface_destroy(image);
    cairo_pattern_set_extend(pattern_, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern_, CAIRO_FILTER_NEAREST);
    // A pattern matrix leads from the page to the image, so it shrinks where the tile grows, and
    // the translation added last acts first. At 600 dpi with origin x 10, page x 60 gives (60 -
    // 10) * 0.16 = 8, the start of the next hatch tile.
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, 96.0 / dpi, 96.0 / dpi);
    cairo_matrix_translate(&matrix, -paint.brushOrg.x, -paint.brushOrg.y);
    cairo_pattern_set_matrix(pattern_, &matrix);
}

// The pattern stays the BrushTile's, which must outlive the Fill. Without a tile only a solid
// brush fills; other styles leave the figure hollow.
Fill FillOf(const BrushAttrs& brush, const BrushTile& tile) {
    if (tile.get()) return Fill{true, 0, tile.get()};
    return Fill{brush.style == BS_SOLID, brush.colour & 0xFFFFFF, nullptr};
}

} // namespace

PrinterDevice::PrinterDevice(DriverKind kind, const std::string& device,
                             const DriverSettings& settings)
    : job_(DestinationOf(kind, device, settings), settings.page) {}

int16_t PrinterDevice::caps(int index) const {
    const PageGeometry& page = job_.geometry();
    // 2400 pixels at 300 dpi are 203.2, reported as 203.
    auto millimetres = [&](int pixels) {
        return static_cast<int16_t>(std::lround(pixels * 25.4 / page.dpi));
    };
    switch (index) {
    case DRIVERVERSION: return 0x030A;
    case TECHNOLOGY: return DT_RASPRINTER;
    case HORZSIZE: return millimetres(page.printableWidth);
    case VERTSIZE: return millimetres(page.printableHeight);
    case HORZRES: return static_cast<int16_t>(page.printableWidth);
    case VERTRES: return static_cast<int16_t>(page.printableHeight);
    case BITSPIXEL: return 24;
    case PLANES: return 1;
    case NUMBRUSHES:
    case NUMPENS:
    case NUMCOLORS: return -1;
    case CURVECAPS: return 0x00FF;
    case LINECAPS: return 0x00FE;
    case POLYGONALCAPS: return 0x00FF;
    case CLIPCAPS: return 1;
    case RASTERCAPS: return RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_BIGFONT | RC_STRETCHBLT;
    case ASPECTX:
    case ASPECTY: return static_cast<int16_t>(page.dpi);
    case ASPECTXY: return static_cast<int16_t>(std::lround(page.dpi * M_SQRT2));
    case LOGPIXELSX:
    case LOGPIXELSY: return static_cast<int16_t>(page.dpi);
    case COLORRES: return 24;
    default: return 0;
    }
}

// A non-null result has a saved state that must be met by one Done; nullptr has none. An empty
// clip returns before the save and before MarkDrawn, so a call clipped away entirely does not by
// itself make EndDoc print a last page.
cairo_t* PrinterDevice::Begin(const Paint& paint) {
    cairo_t* page = job_.page();
    if (!page) return nullptr;
    if (paint.clip && paint.clip->isEmpty()) return nullptr;
    cairo_save(page);
    if (paint.clip) {
        // The rectangles go into one path, so the clip is their union; clipping one by one would
        // leave their intersection.
        for (const RECT& r : *paint.clip)
            cairo_rectangle(page, r.left, r.top, r.right - r.left, r.bottom - r.top);
        cairo_clip(page);
    }
    job_.MarkDrawn();
    return page;
}

void PrinterDevice::Done() {
    cairo_restore(job_.page());
}

void PrinterDevice::polyline(const Paint& paint, const POINT* points, size_t count) {
    std::optional<Paint> drawn = UnderRop2(paint);
    if (!drawn) return;
    cairo_t* page = Begin(paint);
    if (!page) return;
    Stroke stroke = StrokeOf(drawn->pen, job_.geometry().dpi);
    for (size_t i = 1; i < count; ++i)
        DrawLine(page, points[i - 1], points[i], stroke);
    Done();
}

void PrinterDevice::shape(const Paint& paint, Shape kind, const RECT& box, SIZE corner) {
    std::optional<Paint> drawn = UnderRop2(paint);
    if (!drawn) return;
    cairo_t* page = Begin(paint);
    if (!page) return;
    Stroke stroke = StrokeOf(drawn->pen, job_.geometry().dpi);
    RECT area = box;
    if (!stroke.visible) {
        // As on Windows: without a pen the figure is one pixel narrower and lower.
        --area.right;
        --area.bottom;
    } else if (paint.pen.style == PS_INSIDEFRAME && stroke.width > 1) {
        // Draws the frame inwards by half the pen: width 5 turns a box from 0 to 100 into one from
        // 2 to 98.
        int inset = (stroke.width - 1) / 2;
        area = {static_cast<int16_t>(box.left + inset), static_cast<int16_t>(box.top + inset),
                static_cast<int16_t>(box.right - inset), static_cast<int16_t>(box.bottom - inset)};
    }
    BrushTile tile(paint, true, job_.geometry().dpi);
    Fill fill = FillOf(drawn->brush, tile);
    switch (kind) {
    case Shape::Rectangle: DrawRectangle(page, area, stroke, fill); break;
    case Shape::RoundRect: DrawRoundRect(page, area, corner, stroke, fill); break;
    case Shape::Ellipse: DrawEllipse(page, area, stroke, fill); break;
    }
    Done();
}

void PrinterDevice::patBlt(const Paint& paint, const RECT& rect, DWORD rop) {
    // The third byte holds the truth table: PATCOPY, 0x00F00021, gives 0xF0.
    const auto code = static_cast<uint8_t>(rop >> 16);
    if (ReadsDestination(code) || Rop3UsesSource(code)) return;
    // BLACKNESS and WHITENESS use no pattern, so they pass as plain fills under a hatched brush as
    // well.
    const bool tiled = Rop3UsesPattern(code) && paint.brush.style != BS_SOLID;
    // A tiled brush can only be copied: other operations would combine it pixel by pixel.
    if (tiled && code != PATCOPY >> 16) return;
    // Unlike in shape, hatch gaps are painted here even in TRANSPARENT mode.
    BrushTile tile(paint, false, job_.geometry().dpi);
    // A null brush ends here too, leaving the page as it is.
    if (tiled && !tile.get()) return;
    cairo_t* page = Begin(paint);
    if (!page) return;
    if (tiled) {
        Stroke noPen;
        noPen.visible = false;
        DrawRectangle(page, rect, noPen, Fill{true, 0, tile.get()});
    } else {
        const uint32_t pattern = PixelOf(paint.brush.colour, false);
        FillBox(page, rect, ColourOf(ApplyRop3(code, pattern, 0, 0) & 0xFFFFFF, false));
    }
    Done();
}

void PrinterDevice::blit(const Paint& paint, const BlitRect& dst, const BlitSource& src,
                         DWORD rop) {
    const auto code = static_cast<uint8_t>(rop >> 16);
    if (!Rop3UsesSource(code)) {
        patBlt(paint,
               {static_cast<int16_t>(dst.left()), static_cast<int16_t>(dst.top()),
                static_cast<int16_t>(dst.left() + std::abs(dst.width)),
                static_cast<int16_t>(dst.top() + std::abs(dst.height))},
               rop);
        return;
    }
    if (!src.surface || ReadsDestination(code)) return;
    if (Rop3UsesPattern(code) && paint.brush.style != BS_SOLID) return;
    const int dw = std::abs(dst.width), dh = std::abs(dst.height);
    const int sw = std::abs(src.rect.width), sh = std::abs(src.rect.height);
    // A zero source extent would divide by zero in the scale below, and a zero destination extent
    // would put the cairo context into an error state that lasts for the rest of the document.
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return;
    cairo_t* page = Begin(paint);
    if (!page) return;

    // The source pixels after the operation, at the source's size; cairo stretches them.
    const int sLeft = src.rect.left(), sTop = src.rect.top();
    const uint32_t pattern = PixelOf(paint.brush.colour, false);
    // A monochrome source takes the DC's colours: bit 0 the text colour, bit 1 the background.
    const uint32_t mono[2] = {PixelOf(paint.textColour, false), PixelOf(paint.bkColour, false)};
    cairo_surface_t* image = ImageOf(sw, sh, [&](int x, int y) -> uint32_t {
        const int sx = sLeft + x, sy = sTop + y;
        // Outside the bitmap there is nothing to copy: the page stays as it is.
        if (sx < 0 || sy < 0 || sx >= src.surface->width() || sy >= src.surface->height()) return 0;
        uint32_t pixel = src.surface->get(sx, sy);
        if (src.surface->isMono()) pixel = mono[pixel & 1];
        return 0xFF000000u | (ApplyRop3(code, pattern, pixel, 0) & 0xFFFFFF);
    });
    if (!image) {
        Done();
        return;
    }

    // Only opposite signs mirror; two negative extents cancel out.
    const bool flipX = (dst.width < 0) != (src.rect.width < 0);
    const bool flipY = (dst.height < 0) != (src.rect.height < 0);
    cairo_translate(page, dst.left(), dst.top());
    cairo_rectangle(page, 0, 0, dw, dh);
    cairo_clip(page);
    // A mirrored image is first shifted to the far edge, then scaled back towards the origin: 100
    // source pixels onto 200 use a shift of 200 and a factor of -2, so column 0 starts at 200 and
    // the last one ends at 0.
    cairo_translate(page, flipX ? dw : 0, flipY ? dh : 0);
    cairo_scale(page, (flipX ? -1.0 : 1.0) * dw / sw, (flipY ? -1.0 : 1.0) * dh / sh);
    // After the transformation, because cairo ties a source to the matrix in force when it is set.
    cairo_set_source_surface(page, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(page), CAIRO_FILTER_NEAREST);
    cairo_paint(page);
    cairo_surface_destroy(image);
    Done();
}

COLORREF PrinterDevice::setPixel(const Paint& paint, POINT point, COLORREF colour) {
    const PageGeometry& page = job_.geometry();
    if (point.x < 0 || point.y < 0 || point.x >= page.printableWidth ||
        point.y >= page.printableHeight)
        return CLR_INVALID;
    cairo_t* cairo = Begin(paint);
    if (!cairo) return colour & 0xFFFFFF;
    FillBox(
        cairo,
        {point.x, point.y, static_cast<int16_t>(point.x + 1), static_cast<int16_t>(point.y + 1)},
        colour & 0xFFFFFF);
    Done();
    return colour & 0xFFFFFF;
}

void PrinterDevice::text(const Paint& paint, const TextRun& run) {
    if (!run.font) return;
    cairo_t* page = Begin(paint);
    if (!page) return;
    if (run.clipRect) {
        const RECT& c = *run.clipRect;
        cairo_rectangle(page, c.left, c.top, c.right - c.left, c.bottom - c.top);
        cairo_clip(page);
    }
    RECT cell{static_cast<int16_t>(run.x), static_cast<int16_t>(run.y),
              static_cast<int16_t>(run.x + run.width()),
              static_cast<int16_t>(run.y + run.font->metrics().tmHeight)};
    // Background before glyphs. A rectangle given with the run takes the place of the cell, even
    // when bkMode is TRANSPARENT.
    if (run.opaque)
        FillBox(page, *run.opaque, paint.bkColour & 0xFFFFFF);
    else if (paint.bkMode == OPAQUE)
        FillBox(page, cell, paint.bkColour & 0xFFFFFF);
    DrawTextRun(page, run, paint.textColour & 0xFFFFFF);
    Done();
}

std::unique_ptr<Device> CreatePrinterDevice(DriverKind kind, const char* device,
                                            const void* initData) {
    if (!device || !*device) return nullptr;
    if (kind == DriverKind::Cups) {
        // A server that cannot be asked counts as one without the queue.
        auto queues = ListCupsQueues();
        if (!queues || std::none_of(queues->begin(), queues->end(),
                                    [&](const CupsQueue& q) { return q.name == device; }))
            return nullptr;
    }
    DriverSettings settings = LoadSettings(device, kind, "WIN.INI");
    // DEVMODE comes last so that what the program passes wins over the saved settings.
    if (initData) ApplyDevMode(*static_cast<const DEVMODE*>(initData), kind, settings);
    return std::make_unique<PrinterDevice>(kind, device, settings);
}

} // namespace w16::printer
