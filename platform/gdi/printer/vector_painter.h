// GDI primitives as cairo paths, in device pixels. Pixel x covers [x, x + 1), so a line of
// width 1 runs through pixel centres and, as in GDI, stops before its end point; a rectangle
// or ellipse (left, top, right, bottom) lies within left <= x < right, top <= y < bottom,
// its outline on its outermost pixels.
#pragma once

#include "wintypes.h"

#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_pattern cairo_pattern_t;

namespace w16::printer {

struct Stroke {
    bool visible = true;
    int width = 1;
    std::vector<double> dashes; // on and off lengths in pixels; empty for a solid line
    COLORREF color = 0;
};

struct Fill {
    bool visible = true;
    COLORREF color = RGB(255, 255, 255);
    cairo_pattern_t* pattern = nullptr; // fills instead of color when set; not owned
};

// Makes color the source of what is drawn next.
void SetColor(cairo_t* cairo, COLORREF color);
void DrawLine(cairo_t* cairo, POINT from, POINT to, const Stroke& stroke);
void DrawRectangle(cairo_t* cairo, const RECT& box, const Stroke& stroke, const Fill& fill);
// corner: width and height of the ellipse that rounds the corners.
void DrawRoundRect(cairo_t* cairo, const RECT& box, SIZE corner, const Stroke& stroke,
                   const Fill& fill);
void DrawEllipse(cairo_t* cairo, const RECT& box, const Stroke& stroke, const Fill& fill);
void FillBox(cairo_t* cairo, const RECT& box, COLORREF color);

} // namespace w16::printer
