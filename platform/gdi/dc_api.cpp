// Device contexts and their attributes: the API side of dc.h and dc_hooks.h.
#include "gdi.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/dc_hooks.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/raster_device.h"
#include "platform/gdi/screen.h"

#include <map>
#include <strings.h>

namespace w16 {

namespace {

// Orders driver names without regard to case, so two spellings that differ only in case are one
// key in the map.
struct NoCase {
    bool operator()(const std::string& a, const std::string& b) const { return strcasecmp(a.c_str(), b.c_str()) < 0; }
};

// The map is built on the first call, so a driver can register during static initialisation,
// whatever the order of the source files.
std::map<std::string, PrinterDeviceFactory, NoCase>& Drivers() {
    static std::map<std::string, PrinterDeviceFactory, NoCase> drivers;
    return drivers;
}

// Memory DCs draw on the bitmap selected into them.
void AttachSelectedBitmap(DeviceContext& dc) {
    // Must run whenever the bitmap slot of a memory DC changes, because the device keeps its own
    // target and does not follow the slot. The visible area becomes the whole of the new bitmap.
    auto* bitmap = LookupAs<BitmapObject>(dc.state().bitmap);
    W16_CHECK(bitmap);
    static_cast<RasterDevice&>(dc.device()).retarget(bitmap->surface, {0, 0}, Region(bitmap->surface.rect()));
}

// x goes into the low word and y into the high word: (3, 5) packs to 0x00050003.
DWORD PackPoint(POINT p) { return static_cast<DWORD>(MAKELONG(p.x, p.y)); }

} // namespace

// Makes a DC of kind Window, which ties it to RetargetSurfaceDC and ReleaseSurfaceDC: both refuse
// other kinds, and DeleteDC refuses this one. The hook is set before the DC enters the table, so
// no drawing through the handle can miss it.
HDC CreateSurfaceDC(Surface& surface, POINT origin, const Region& visible, DrawnHook onDrawn) {
    auto device = std::make_unique<RasterDevice>(surface, origin, visible);
    device->setDrawnHook(std::move(onDrawn));
    return AddDC(std::make_unique<DeviceContext>(DeviceContext::Kind::Window, std::move(device)));
}

bool RetargetSurfaceDC(HDC dc, Surface& surface, POINT origin, const Region& visible) {
    DeviceContext* found = LookupDC(dc);
    if (!found || found->kind() != DeviceContext::Kind::Window) return false;
    // The cast relies on the kind test above: CreateSurfaceDC gives its Window DCs a RasterDevice.
    // Only the device changes, so selected objects, colours and origins stay as they were.
    static_cast<RasterDevice&>(found->device()).retarget(surface, origin, visible);
    return true;
}

bool ReleaseSurfaceDC(HDC dc) {
    DeviceContext* found = LookupDC(dc);
    if (!found || found->kind() != DeviceContext::Kind::Window) return false;
    return RemoveDC(dc);
}

void RegisterPrinterDriver(const std::string& driver, PrinterDeviceFactory factory) {
    // Registering a name again replaces its factory; DCs made earlier keep the device they already
    // own.
    Drivers()[driver] = std::move(factory);
}

// The DC still owns the device, so the pointer is good only until that DC is removed.
Device* DeviceOfDC(HDC dc) {
    DeviceContext* found = LookupDC(dc);
    return found ? &found->device() : nullptr;
}

} // namespace w16

using w16::DeviceContext;
using w16::LookupDC;

HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* initData) {
    if (!driver) return 0;
    // Tested before the driver map, so a driver registered as "DISPLAY" is not reached from here.
    if (strcasecmp(driver, "DISPLAY") == 0) {
        w16::Surface& screen = w16::DisplaySurface();
        return w16::AddDC(std::make_unique<DeviceContext>(
            DeviceContext::Kind::Display,
            std::make_unique<w16::RasterDevice>(screen, POINT{0, 0}, w16::Region(screen.rect()))));
    }
    const auto found = w16::Drivers().find(driver);
    if (found == w16::Drivers().end()) return 0;
    std::unique_ptr<w16::Device> printer = found->second(device, output, initData);
    // A factory may decline by returning null; the caller then gets 0 and no handle is used up.
    if (!printer) return 0;
    return w16::AddDC(std::make_unique<DeviceContext>(DeviceContext::Kind::Printer, std::move(printer)));
}

HDC CreateCompatibleDC(HDC dc) {
    // A zero handle is accepted, while a nonzero one must name a live DC. The given DC serves only
    // for this check: the new one starts on the default bitmap whatever the other draws on.
    if (dc && !LookupDC(dc)) return 0;
    auto* bitmap = w16::LookupAs<w16::BitmapObject>(w16::DefaultBitmap());
    auto memory = std::make_unique<DeviceContext>(
        DeviceContext::Kind::Memory,
        std::make_unique<w16::RasterDevice>(bitmap->surface, POINT{0, 0}, w16::Region(bitmap->surface.rect())));
    // Going through replace takes the reference that the destructor or a later selection gives
    // back. The device was built on this same bitmap, so slot and device agree from the start.
    memory->replace(memory->state().bitmap, w16::DefaultBitmap());
    return w16::AddDC(std::move(memory));
}

BOOL DeleteDC(HDC dc) {
    DeviceContext* found = LookupDC(dc);
    // Window DCs go back through ReleaseDC or EndPaint.
    if (!found || found->kind() == DeviceContext::Kind::Window) return FALSE;
    return w16::RemoveDC(dc) ? TRUE : FALSE;
}

// Answers the new depth of the stack, so the first save gives 1 and 0 is left to mean a bad DC.
// The number can be passed to RestoreDC later.
int16_t SaveDC(HDC dc) {
    DeviceContext* found = LookupDC(dc);
    return found ? found->save() : 0;
}

BOOL RestoreDC(HDC dc, int16_t saved) {
    DeviceContext* found = LookupDC(dc);
    if (!found || !found->restore(saved)) return FALSE;
    // The restored state may name another bitmap than the one being drawn on, so the device has to
    // be pointed at it again.
    if (found->kind() == DeviceContext::Kind::Memory) w16::AttachSelectedBitmap(*found);
    return TRUE;
}

int16_t GetDeviceCaps(HDC dc, int16_t index) {
    DeviceContext* found = LookupDC(dc);
    return found ? found->device().caps(index) : 0;
}

COLORREF GetNearestColor(HDC dc, COLORREF colour) {
    DeviceContext* found = LookupDC(dc);
    return found ? found->device().nearestColour(colour) : CLR_INVALID;
}

// The type of the object picks the slot, and the answer is the handle that was in it, which
// callers keep to select back later. Pens, brushes and fonts may be in several DCs at once.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    DeviceContext* found = LookupDC(dc);
    w16::GdiObject* target = w16::LookupObject(object);
    if (!found || !target) return 0;
    w16::DcState& s = found->state();
    if (std::holds_alternative<w16::PenObject>(target->data)) return found->replace(s.pen, object);
    if (std::holds_alternative<w16::BrushObject>(target->data)) return found->replace(s.brush, object);
    if (std::holds_alternative<w16::FontObject>(target->data)) return found->replace(s.font, object);
    // A region is selected as by SelectClipRgn, which answers the kind of clip that results.
    if (std::holds_alternative<w16::RegionObject>(target->data))
        return static_cast<HGDIOBJ>(SelectClipRgn(dc, object));
    // A bitmap goes into one memory DC at a time.
    if (found->kind() != DeviceContext::Kind::Memory) return 0;
    // Selecting the DC's current bitmap again is allowed although it is referenced, and stock
    // bitmaps are exempt from the limit.
    if (object != s.bitmap && target->references > 0 && !target->stock) return 0;
    const HGDIOBJ previous = found->replace(s.bitmap, object);
    w16::AttachSelectedBitmap(*found);
    return previous;
}

namespace {

// Shared body of the attribute setters: the member pointer names the field, and the old value is
// returned. T is deduced from both value and failure, so the two must have exactly the same type,
// hence int16_t{0} and UINT{0} in the calls.
template <class T, class Field> T Swap(HDC dc, Field field, T value, T failure) {
    DeviceContext* found = LookupDC(dc);
    if (!found) return failure;
    T& slot = found->state().*field;
    const T previous = slot;
    slot = value;
    return previous;
}

// Here T comes from failure alone, and the field is converted to it.
template <class T, class Field> T Read(HDC dc, Field field, T failure) {
    DeviceContext* found = LookupDC(dc);
    return found ? found->state().*field : failure;
}

// A bad DC answers the point (0, 0), which packs to 0.
DWORD SwapPoint(HDC dc, POINT w16::DcState::*field, int16_t x, int16_t y) {
    return w16::PackPoint(Swap(dc, field, POINT{x, y}, POINT{}));
}

DWORD ReadPoint(HDC dc, POINT w16::DcState::*field) { return w16::PackPoint(Read(dc, field, POINT{})); }

} // namespace

// The colour setters answer CLR_INVALID for a bad DC, but the getters answer 0, which is also
// black.
COLORREF SetTextColor(HDC dc, COLORREF colour) { return Swap(dc, &w16::DcState::textColour, colour, CLR_INVALID); }
COLORREF GetTextColor(HDC dc) { return Read(dc, &w16::DcState::textColour, 0u); }
COLORREF SetBkColor(HDC dc, COLORREF colour) { return Swap(dc, &w16::DcState::bkColour, colour, CLR_INVALID); }
COLORREF GetBkColor(HDC dc) { return Read(dc, &w16::DcState::bkColour, 0u); }

int16_t SetBkMode(HDC dc, int16_t mode) {
    // An unknown mode leaves the state alone and answers 0, the same as a bad DC.
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return Swap(dc, &w16::DcState::bkMode, mode, int16_t{0});
}
int16_t GetBkMode(HDC dc) { return Read(dc, &w16::DcState::bkMode, int16_t{0}); }

int16_t SetROP2(HDC dc, int16_t mode) {
    // The valid modes form one unbroken range from R2_BLACK to R2_WHITE, so two comparisons are
    // enough.
    if (mode < R2_BLACK || mode > R2_WHITE) return 0;
    return Swap(dc, &w16::DcState::rop2, mode, int16_t{0});
}
int16_t GetROP2(HDC dc) { return Read(dc, &w16::DcState::rop2, int16_t{0}); }

UINT SetTextAlign(HDC dc, UINT align) { return Swap(dc, &w16::DcState::textAlign, align, UINT{0}); }
UINT GetTextAlign(HDC dc) { return Read(dc, &w16::DcState::textAlign, UINT{0}); }

// New origins affect only later mapping. A clip region already selected is in device coordinates
// and does not move with them.
DWORD SetViewportOrg(HDC dc, int16_t x, int16_t y) { return SwapPoint(dc, &w16::DcState::viewportOrg, x, y); }
DWORD GetViewportOrg(HDC dc) { return ReadPoint(dc, &w16::DcState::viewportOrg); }
DWORD SetWindowOrg(HDC dc, int16_t x, int16_t y) { return SwapPoint(dc, &w16::DcState::windowOrg, x, y); }
DWORD GetWindowOrg(HDC dc) { return ReadPoint(dc, &w16::DcState::windowOrg); }
// The brush origin is handed to the Paint as it is, without passing through toDevice.
DWORD SetBrushOrg(HDC dc, int16_t x, int16_t y) { return SwapPoint(dc, &w16::DcState::brushOrg, x, y); }
DWORD GetBrushOrg(HDC dc) { return ReadPoint(dc, &w16::DcState::brushOrg); }
// The position is stored in logical units and mapped when LineTo draws, so an origin changed in
// between shifts the start of the line too.
DWORD MoveTo(HDC dc, int16_t x, int16_t y) { return SwapPoint(dc, &w16::DcState::position, x, y); }
DWORD GetCurrentPosition(HDC dc) { return ReadPoint(dc, &w16::DcState::position); }

namespace {

// Having no clip counts as a simple region, while a clip that is set but empty is NULLREGION. One
// rectangle is simple and more are complex.
int16_t RegionKind(const std::optional<w16::Region>& clip) {
    if (!clip) return SIMPLEREGION;
    if (clip->isEmpty()) return NULLREGION;
    return clip->rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

} // namespace

int16_t SelectClipRgn(HDC dc, HRGN region) {
    DeviceContext* found = LookupDC(dc);
    if (!found) return ERROR;
    // Zero removes the clip altogether, which is different from selecting an empty region: that
    // would hide all drawing.
    if (region == 0) {
        found->state().clip.reset();
        return SIMPLEREGION;
    }
    const auto* r = w16::LookupAs<w16::RegionObject>(region);
    if (!r) return ERROR;
    // The region is taken as device coordinates, without toDevice, unlike the logical rectangle
    // given to IntersectClipRect.
    found->state().clip = r->region;  // a copy: the region object stays the caller's
    return RegionKind(found->state().clip);
}

int16_t IntersectClipRect(HDC dc, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    DeviceContext* found = LookupDC(dc);
    if (!found) return ERROR;
    // Mapped at once with the current origins, since the clip is kept in device coordinates.
    const RECT r = found->toDevice(RECT{left, top, right, bottom});
    std::optional<w16::Region>& clip = found->state().clip;
    // With no clip set there is nothing to intersect, so the rectangle itself becomes the clip.
    if (clip)
        clip->intersect(r);
    else
        clip = w16::Region(r);
    return RegionKind(clip);
}
