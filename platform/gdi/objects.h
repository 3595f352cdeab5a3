// GDI objects: pens, brushes, fonts, bitmaps and regions in one handle table.
//
// Handles 0x1000-0x5FFF name objects, 0x6000-0x7FFE device contexts (dc.h). Stock
// objects come first and are never freed; an object selected into a DC (or held by a
// state saved with SaveDC) is not freed either: DeleteObject refuses both.
#pragma once

#include "gdi.h"
#include "platform/gdi/device.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"

#include <memory>
#include <variant>

namespace w16 {

struct PenObject {
    LOGPEN log{};
};

struct BrushObject {
    LOGBRUSH log{};
    std::shared_ptr<const Surface> pattern;  // BS_PATTERN: a copy of the bitmap, as Windows keeps

    BrushAttrs attrs() const { return {log.lbStyle, log.lbColor, log.lbHatch, pattern.get()}; }
};

struct FontObject {
    LOGFONT log{};
};

struct BitmapObject {
    explicit BitmapObject(Surface s) : surface(std::move(s)) {}
    Surface surface;
};

struct RegionObject {
    Region region;
};

struct GdiObject {
    std::variant<PenObject, BrushObject, FontObject, BitmapObject, RegionObject> data;
    bool stock = false;
    int references = 0;  // selections in DCs and in their saved states
};

inline constexpr WORD kFirstObjectHandle = 0x1000;
inline constexpr WORD kObjectHandleCount = 0x5000;

HGDIOBJ AddObject(GdiObject object);
GdiObject* LookupObject(HGDIOBJ handle);
template <class T> T* LookupAs(HGDIOBJ handle) {
    GdiObject* object = LookupObject(handle);
    return object ? std::get_if<T>(&object->data) : nullptr;
}

// The 1 x 1 monochrome bitmap every memory DC starts with.
HBITMAP DefaultBitmap();

// Counts a DC's hold on an object (handle 0 is ignored).
void Retain(HGDIOBJ handle);
void Release(HGDIOBJ handle);

// Frees every object and makes the stock objects anew.
void ResetObjects();

} // namespace w16
