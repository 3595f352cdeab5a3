/*
 * Keeps pens, brushes, fonts, bitmaps and regions in one process-wide table and implements the
 * Windows calls that create, describe and delete them. The first use of the store builds the stock
 * objects. The Create functions check their arguments, wrap them in a GdiObject and get a handle
 * from AddObject; later calls turn that handle back into a pointer, which the table still owns.
 * Retain and Release keep the count that, together with the stock flag, decides whether
 * DeleteObject may free an object.
 */
#include "platform/gdi/objects.h"

#include "kernel.h"
#include "platform/gdi/dc.h"
#include "platform/kernel/handles.h"

#include <array>
#include <cstring>

namespace w16 {

namespace {

constexpr int kStockCount = SYSTEM_FONT + 1;

// Stock handles are indexed by the Windows stock constants; an index that MakeStock does not fill
// stays 0, and GetStockObject then returns 0.
struct ObjectStore {
    HandleTable<GdiObject> table{kFirstObjectHandle, kObjectHandleCount};
    std::array<HGDIOBJ, kStockCount> stock{};
    HBITMAP defaultBitmap = 0;
};

// Takes the store as a parameter because it runs while Store() is still building its static, when
// calling Store() again would re-enter that initialisation.
HGDIOBJ AddStock(ObjectStore& store, GdiObject object) {
    object.stock = true;
    return store.table.add(std::make_unique<GdiObject>(std::move(object)));
}

LOGFONT StockFont(const char* face, int16_t height, int16_t width, int16_t weight, BYTE pitchAndFamily) {
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfWeight = weight;
    lf.lfPitchAndFamily = pitchAndFamily;
    // The record starts zeroed and its last byte is never written, so the name stays terminated
    // even when cut short.
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

void MakeStock(ObjectStore& store) {
    auto brush = [&](int index, UINT style, COLORREF colour) {
        store.stock[index] = AddStock(store, {BrushObject{LOGBRUSH{style, colour, 0}, nullptr}});
    };
    brush(WHITE_BRUSH, BS_SOLID, RGB(255, 255, 255));
    brush(LTGRAY_BRUSH, BS_SOLID, RGB(192, 192, 192));
    brush(GRAY_BRUSH, BS_SOLID, RGB(128, 128, 128));
    brush(DKGRAY_BRUSH, BS_SOLID, RGB(64, 64, 64));
    brush(BLACK_BRUSH, BS_SOLID, RGB(0, 0, 0));
    brush(NULL_BRUSH, BS_NULL, 0);
    auto pen = [&](int index, UINT style, COLORREF colour) {
        store.stock[index] = AddStock(store, {PenObject{LOGPEN{style, {0, 0}, colour}}});
    };
    pen(WHITE_PEN, PS_SOLID, RGB(255, 255, 255));
    pen(BLACK_PEN, PS_SOLID, RGB(0, 0, 0));
    pen(NULL_PEN, PS_NULL, 0);
    auto font = [&](int index, const LOGFONT& lf) { store.stock[index] = AddStock(store, {FontObject{lf}}); };
    font(ANSI_FIXED_FONT, StockFont("Courier", 13, 0, FW_NORMAL, FIXED_PITCH | FF_MODERN));
    font(ANSI_VAR_FONT, StockFont("Helv", 13, 0, FW_NORMAL, VARIABLE_PITCH | FF_SWISS));
    font(SYSTEM_FONT, StockFont("System", 16, 0, FW_BOLD, VARIABLE_PITCH | FF_SWISS));
    // Has no stock index, but carries the stock flag, so DeleteObject refuses it too.
    store.defaultBitmap = AddStock(store, {BitmapObject{Surface(1, 1, Surface::Format::Mono)}});
}

ObjectStore& Store() {
    static ObjectStore store = [] {
        ObjectStore s;
        MakeStock(s);
        // GetFreeSystemResources counts GDI's handles from here on.
        SetHeapReporter("GDI", [] {
            // Looks the store up when it runs instead of capturing `s`, a local of the
            // initialiser; it must therefore not run before that initialiser has returned.
            return HeapUsage{Store().table.used() + DCsInUse(), size_t{kObjectHandleCount} + kDcHandleCount};
        });
        return s;
    }();
    return store;
}

} // namespace

HGDIOBJ AddObject(GdiObject object) { return Store().table.add(std::make_unique<GdiObject>(std::move(object))); }

GdiObject* LookupObject(HGDIOBJ handle) { return Store().table.get(handle); }

HBITMAP DefaultBitmap() { return Store().defaultBitmap; }

void Retain(HGDIOBJ handle) {
    if (GdiObject* object = LookupObject(handle)) ++object->references;
}

// Each call must pair with an earlier Retain, which the check enforces; a handle that names no
// object is ignored.
void Release(HGDIOBJ handle) {
    if (GdiObject* object = LookupObject(handle)) {
        W16_CHECK(object->references > 0);
        --object->references;
    }
}

// Pointers from LookupObject do not survive this, and selection counts are lost with their
// objects. MakeStock also replaces the default bitmap's handle.
void ResetObjects() {
    ObjectStore& store = Store();
    store.table.clear();
    store.stock = {};
    MakeStock(store);
}

} // namespace w16

HGDIOBJ GetStockObject(int16_t object) {
    if (object < 0 || object >= w16::kStockCount) return 0;
    return w16::Store().stock[object];
}

// A refused object stays valid, so a caller can deselect it and try again.
BOOL DeleteObject(HGDIOBJ object) {
    w16::GdiObject* found = w16::LookupObject(object);
    if (!found || found->stock || found->references > 0) return FALSE;
    return w16::Store().table.remove(object) ? TRUE : FALSE;
}

BOOL UnrealizeObject(HGDIOBJ object) {
    // Brushes are realised afresh at each use from the DC's brush origin, so there is
    // nothing to forget; the call succeeds for any brush, as on Windows.
    return w16::LookupAs<w16::BrushObject>(object) ? TRUE : FALSE;
}

namespace {

template <class T> int16_t CopyOut(const T& value, int16_t size, void* buffer) {
    // A negative size must become 0 before the unsigned comparison, or it would count as huge and
    // copy the whole record. A size of 4 copies the first 4 bytes and returns 4; a null buffer
    // returns the full record size whatever `size` is.
    const int16_t n = static_cast<int16_t>(std::min<size_t>(sizeof(T), size > 0 ? size : 0));
    if (buffer) std::memcpy(buffer, &value, n);
    return buffer ? n : static_cast<int16_t>(sizeof(T));
}

} // namespace

int16_t GetObject(HGDIOBJ object, int16_t size, void* buffer) {
    w16::GdiObject* found = w16::LookupObject(object);
    if (!found) return 0;
    if (auto* pen = std::get_if<w16::PenObject>(&found->data)) return CopyOut(pen->log, size, buffer);
    if (auto* brush = std::get_if<w16::BrushObject>(&found->data)) return CopyOut(brush->log, size, buffer);
    if (auto* font = std::get_if<w16::FontObject>(&found->data)) return CopyOut(font->log, size, buffer);
    if (auto* bitmap = std::get_if<w16::BitmapObject>(&found->data)) {
        const w16::Surface& s = bitmap->surface;
        BITMAP bm{};
        bm.bmWidth = static_cast<int16_t>(s.width());
        bm.bmHeight = static_cast<int16_t>(s.height());
        bm.bmWidthBytes = static_cast<int16_t>(s.stride());
        bm.bmPlanes = 1;
        bm.bmBitsPixel = s.isMono() ? 1 : 32;
        return CopyOut(bm, size, buffer);
    }
    return 0;  // regions have no object record
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
    // The style is unsigned, so a negative one passed to CreatePen arrives as a large value and is
    // refused here as well.
    if (!pen || pen->lopnStyle > PS_INSIDEFRAME) return 0;
    return w16::AddObject({w16::PenObject{*pen}});
}

HPEN CreatePen(int16_t style, int16_t width, COLORREF colour) {
    const LOGPEN pen{static_cast<UINT>(style), {width, 0}, colour};
    return CreatePenIndirect(&pen);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
    if (!brush) return 0;
    switch (brush->lbStyle) {
    case BS_SOLID:
    case BS_NULL:
        return w16::AddObject({w16::BrushObject{*brush, nullptr}});
    case BS_HATCHED:
        if (brush->lbHatch < HS_HORIZONTAL || brush->lbHatch > HS_DIAGCROSS) return 0;
        return w16::AddObject({w16::BrushObject{*brush, nullptr}});
    case BS_PATTERN:
        // For this style lbHatch carries a bitmap handle, not a hatch index. Object handles end at
        // 0x5FFF, so they pass through the signed 16-bit field unchanged.
        return CreatePatternBrush(static_cast<HBITMAP>(brush->lbHatch));
    default:
        return 0;
    }
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    const LOGBRUSH brush{BS_SOLID, colour, 0};
    return CreateBrushIndirect(&brush);
}

HBRUSH CreateHatchBrush(int16_t hatch, COLORREF colour) {
    const LOGBRUSH brush{BS_HATCHED, colour, hatch};
    return CreateBrushIndirect(&brush);
}

// The brush gets its own copy of the pixels, so the bitmap may be redrawn or deleted afterwards
// without changing it. The log keeps the bitmap's handle, which GetObject goes on reporting even
// once that bitmap is gone.
HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    const auto* source = w16::LookupAs<w16::BitmapObject>(bitmap);
    if (!source) return 0;
    const LOGBRUSH log{BS_PATTERN, 0, static_cast<int16_t>(bitmap)};
    return w16::AddObject({w16::BrushObject{log, std::make_shared<const w16::Surface>(source->surface)}});
}

HRGN CreateRectRgn(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    return w16::AddObject({w16::RegionObject{w16::Region(RECT{left, top, right, bottom})}});
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : 0;
}
