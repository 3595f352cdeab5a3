// Lines, figures, rectangle fills and pixels.
#include "gdi.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"

#include <vector>

using w16::DeviceContext;
using w16::LookupDC;

BOOL LineTo(HDC dc, int16_t x, int16_t y) {
    DeviceContext* found = LookupDC(dc);
    if (!found) return FALSE;
    // This is a reference into the state, so the position may be overwritten only after the start
    // point has been mapped.
    const POINT& from = found->state().position;
    const POINT line[2] = {found->toDevice(from.x, from.y), found->toDevice(x, y)};
    found->device().polyline(found->paint(), line, 2);
    // The new position is the end point in logical units. Devices leave that pixel out, so a
    // following LineTo begins with it and the joint is not drawn twice.
    found->state().position = {x, y};
    return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int16_t count) {
    DeviceContext* found = LookupDC(dc);
    if (!found || !points || count < 2) return FALSE;
    // The points are mapped in a copy because the caller's array is const. The current position is
    // neither used nor moved.
    std::vector<POINT> device(points, points + count);
    for (POINT& p : device) p = found->toDevice(p.x, p.y);
    found->device().polyline(found->paint(), device.data(), device.size());
    return TRUE;
}

namespace {

BOOL DrawShape(HDC dc, w16::Shape kind, const RECT& box, SIZE corner) {
    DeviceContext* found = LookupDC(dc);
    if (!found) return FALSE;
    // Only the box is mapped. The corner is a size, and the mapping merely shifts points, so it is
    // the same in device units.
    found->device().shape(found->paint(), kind, found->toDevice(box), corner);
    return TRUE;
}

// FillRect and FrameRect paint with their own brush and ignore the DC's ROP2.
bool PaintWithBrush(HDC dc, HBRUSH brush, const RECT* rects, int count) {
    DeviceContext* found = LookupDC(dc);
    const auto* b = w16::LookupAs<w16::BrushObject>(brush);
    if (!found || !b) return false;
    // The brush is replaced in this Paint only; the one selected in the DC stays, and the DC's
    // clip and brush origin still apply.
    w16::Paint paint = found->paint();
    paint.brush = b->attrs();
    for (int i = 0; i < count; ++i) found->device().patBlt(paint, found->toDevice(rects[i]), PATCOPY);
    return true;
}

} // namespace

BOOL Rectangle(HDC dc, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    return DrawShape(dc, w16::Shape::Rectangle, {left, top, right, bottom}, {});
}

BOOL RoundRect(HDC dc, int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t width, int16_t height) {
    return DrawShape(dc, w16::Shape::RoundRect, {left, top, right, bottom}, {width, height});
}

BOOL Ellipse(HDC dc, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    return DrawShape(dc, w16::Shape::Ellipse, {left, top, right, bottom}, {});
}

int16_t FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    // An empty rectangle counts as success before the DC or the brush is looked at; a null one
    // fails.
    if (!rect || w16::IsEmptyRect(*rect)) return rect ? TRUE : FALSE;
    return PaintWithBrush(dc, brush, rect, 1) ? TRUE : FALSE;
}

int16_t FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    if (!rect) return FALSE;
    if (w16::IsEmptyRect(*rect)) return TRUE;
    const RECT& r = *rect;
    // Four strips one unit thick lie inside the rectangle. For (10, 10, 20, 15) they are the rows
    // 10 and 14 and the columns 10 and 19. The corners are painted twice, which is harmless with
    // PATCOPY but would not be with an inverting operation.
    const RECT sides[4] = {{r.left, r.top, r.right, static_cast<int16_t>(r.top + 1)},
                           {r.left, static_cast<int16_t>(r.bottom - 1), r.right, r.bottom},
                           {r.left, r.top, static_cast<int16_t>(r.left + 1), r.bottom},
                           {static_cast<int16_t>(r.right - 1), r.top, r.right, r.bottom}};
    return PaintWithBrush(dc, brush, sides, 4) ? TRUE : FALSE;
}

void InvertRect(HDC dc, const RECT* rect) {
    DeviceContext* found = LookupDC(dc);
    if (!found || !rect) return;
    // DSTINVERT takes no account of the brush, and a second call on the same rectangle restores
    // the pixels.
    found->device().patBlt(found->paint(), found->toDevice(*rect), DSTINVERT);
}

BOOL PatBlt(HDC dc, int16_t x, int16_t y, int16_t width, int16_t height, DWORD rop) {
    DeviceContext* found = LookupDC(dc);
    if (!found) return FALSE;
    // Turns the size into exclusive edges: x = 5 and width 3 give right = 8, covering columns 5 to
    // 7.
    const RECT r{x, y, static_cast<int16_t>(x + width), static_cast<int16_t>(y + height)};
    found->device().patBlt(found->paint(), found->toDevice(r), rop);
    return TRUE;
}

COLORREF SetPixel(HDC dc, int16_t x, int16_t y, COLORREF colour) {
    DeviceContext* found = LookupDC(dc);
    if (!found) return CLR_INVALID;
    // The answer is the colour now at the point, which can differ from the one asked for.
    return found->device().setPixel(found->paint(), found->toDevice(x, y), colour);
}

COLORREF GetPixel(HDC dc, int16_t x, int16_t y) {
    DeviceContext* found = LookupDC(dc);
    if (!found) return CLR_INVALID;
    return found->device().getPixel(found->paint(), found->toDevice(x, y));
}
