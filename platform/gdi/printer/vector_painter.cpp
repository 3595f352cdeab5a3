/*
 * Draws lines, boxes, rounded boxes and ellipses by building cairo paths. The three outlined
 * shapes pass a path builder to FillAndStroke, which fills and then strokes, while DrawLine
 * strokes directly and FillBox only fills. The drawing functions save and restore the cairo state
 * around their work, so colour, dashes and line width do not leak into the next call; SetColor is
 * the exception, as its effect is meant to last.
 */
#include "platform/gdi/printer/vector_painter.h"

#include "platform/gdi/region.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>

namespace w16::printer {
namespace {

void StrokePath(cairo_t* cairo, const Stroke& stroke) {
    SetColor(cairo, stroke.color);
    // Width 0 is raised to 1, the thinnest GDI pen. An empty dash list passes a count of 0, which
    // switches cairo's dashing off.
    cairo_set_line_width(cairo, std::max(1, stroke.width));
    cairo_set_dash(cairo, stroke.dashes.data(), static_cast<int>(stroke.dashes.size()), 0);
    cairo_stroke(cairo);
}

// Fills the shape made by path, then strokes it when the pen shows; without a pen the
// fill reaches the outer edge.
template <class Path>
void FillAndStroke(cairo_t* cairo, const RECT& box, const Stroke& stroke, const Fill& fill,
                   Path path) {
    if (IsEmptyRect(box)) return;
    cairo_save(cairo);
    // Moves the outline onto pixel centres: a box from 10 to 20 gives a path from 10.5 to 19.5,
    // and a stroke of width 1 then covers exactly 10 to 20.
    double inset = stroke.visible ? 0.5 : 0;
    if (fill.visible) {
        path(box.left + inset, box.top + inset, box.right - inset, box.bottom - inset);
        if (fill.pattern)
            cairo_set_source(cairo, fill.pattern);
        else
            SetColor(cairo, fill.color);
        cairo_fill(cairo);
    }
    if (stroke.visible) {
        // cairo_fill has consumed the path, so it is built again for the stroke.
        path(box.left + inset, box.top + inset, box.right - inset, box.bottom - inset);
        StrokePath(cairo, stroke);
    }
    cairo_restore(cairo);
}

} // namespace

void SetColor(cairo_t* cairo, COLORREF color) {
    cairo_set_source_rgb(cairo, GetRValue(color) / 255.0, GetGValue(color) / 255.0,
                         GetBValue(color) / 255.0);
}

void DrawLine(cairo_t* cairo, POINT from, POINT to, const Stroke& stroke) {
    // Besides drawing nothing for equal ends, this keeps length below from being 0 when it
    // divides.
    if (!stroke.visible || (from.x == to.x && from.y == to.y)) return;
    double x0 = from.x + 0.5, y0 = from.y + 0.5, x1 = to.x + 0.5, y1 = to.y + 0.5;
    cairo_save(cairo);
    if (stroke.width <= 1) {
        // Half a pixel back at both ends: the start pixel is covered, the end pixel is not.
        double length = std::hypot(x1 - x0, y1 - y0);
        // From (10, 5) to (20, 5) the centres 10.5 and 20.5 move back to 10 and 20, covering
        // pixels 10 to 19.
        double ux = (x1 - x0) / length * 0.5, uy = (y1 - y0) / length * 0.5;
        x0 -= ux, y0 -= uy, x1 -= ux, y1 -= uy;
        cairo_set_line_cap(cairo, CAIRO_LINE_CAP_BUTT);
    } else {
        cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    }
    cairo_move_to(cairo, x0, y0);
    cairo_line_to(cairo, x1, y1);
    StrokePath(cairo, stroke);
    cairo_restore(cairo);
}

void DrawRectangle(cairo_t* cairo, const RECT& box, const Stroke& stroke, const Fill& fill) {
    FillAndStroke(cairo, box, stroke, fill, [cairo](double l, double t, double r, double b) {
        cairo_rectangle(cairo, l, t, r - l, b - t);
    });
}

void DrawRoundRect(cairo_t* cairo, const RECT& box, SIZE corner, const Stroke& stroke,
                   const Fill& fill) {
    FillAndStroke(cairo, box, stroke, fill, [&](double l, double t, double r, double b) {
        // corner gives full diameters, so they are halved, then capped at half the box: a corner
        // 20 wide in a path 12 wide gets a radius of 6, not 10.
        double rx = std::min(std::max(0, int{corner.cx}) / 2.0, (r - l) / 2);
        double ry = std::min(std::max(0, int{corner.cy}) / 2.0, (b - t) / 2);
        cairo_new_path(cairo);
        if (rx <= 0 || ry <= 0) {
            cairo_rectangle(cairo, l, t, r - l, b - t);
            return;
        }
        // Quarter ellipses at the corners, each drawn on a unit circle scaled to it.
        const double corners[4][3] = {{r - rx, t + ry, -M_PI / 2},
                                      {r - rx, b - ry, 0},
                                      {l + rx, b - ry, M_PI / 2},
                                      {l + rx, t + ry, M_PI}};
        // The arcs run clockwise from the top right. cairo_arc joins the current point to its
        // start with a straight line, which draws the sides between corners; closing the path adds
        // the top edge.
        for (const auto& c : corners) {
            cairo_save(cairo);
            cairo_translate(cairo, c[0], c[1]);
            cairo_scale(cairo, rx, ry);
            cairo_arc(cairo, 0, 0, 1, c[2], c[2] + M_PI / 2);
            // Restoring drops the scale but keeps the path, so the pen later strokes with an even
            // width.
            cairo_restore(cairo);
        }
        cairo_close_path(cairo);
    });
}

void DrawEllipse(cairo_t* cairo, const RECT& box, const Stroke& stroke, const Fill& fill) {
    FillAndStroke(cairo, box, stroke, fill, [cairo](double l, double t, double r, double b) {
        // A box one pixel wide shrinks to nothing after the half-pixel inset, and scaling by 0
        // would put the cairo context into an error state.
        if (r <= l || b <= t) return;
        cairo_save(cairo);
        cairo_translate(cairo, (l + r) / 2, (t + b) / 2);
        cairo_scale(cairo, (r - l) / 2, (b - t) / 2);
        cairo_new_path(cairo);
        cairo_arc(cairo, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cairo);
    });
}

void FillBox(cairo_t* cairo, const RECT& box, COLORREF color) {
    if (IsEmptyRect(box)) return;
    cairo_save(cairo);
    cairo_rectangle(cairo, box.left, box.top, box.right - box.left, box.bottom - box.top);
    SetColor(cairo, color);
    cairo_fill(cairo);
    cairo_restore(cairo);
}

} // namespace w16::printer
