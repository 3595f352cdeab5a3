/*
 * Holds the attributes of device contexts, resolves them for drawing calls, and keeps the handle
 * table through which they are found. A DC holds a reference on each object named in its current
 * state and in its saved states, so selecting, saving, restoring and destroying must retain and
 * release in step. Drawing code maps its points with toDevice and takes a fresh Paint, which looks
 * the selected handles up at that moment.
 */
#include "platform/gdi/dc.h"

#include "platform/gdi/fonts.h"
#include "platform/gdi/objects.h"
#include "platform/kernel/handles.h"

namespace w16 {

namespace {

HandleTable<DeviceContext>& Table() {
    static HandleTable<DeviceContext> table(kFirstDcHandle, kDcHandleCount);
    return table;
}

void RetainAll(const DcState& s) {
    for (HGDIOBJ h : {s.pen, s.brush, s.font, s.bitmap}) Retain(h);
}

void ReleaseAll(const DcState& s) {
    for (HGDIOBJ h : {s.pen, s.brush, s.font, s.bitmap}) Release(h);
}

} // namespace

DeviceContext::DeviceContext(Kind kind, std::unique_ptr<Device> device) : kind_(kind), device_(std::move(device)) {
    state_.pen = GetStockObject(BLACK_PEN);
    state_.brush = GetStockObject(WHITE_BRUSH);
    state_.font = GetStockObject(SYSTEM_FONT);
    RetainAll(state_);
}

DeviceContext::~DeviceContext() {
    ReleaseAll(state_);
    for (const DcState& s : saved_) ReleaseAll(s);
}

POINT DeviceContext::toDevice(int x, int y) const {
    // With window origin 4 and viewport origin 100, x = 10 becomes 106. The result is cut to 16
    // bits.
    return {static_cast<int16_t>(x - state_.windowOrg.x + state_.viewportOrg.x),
            static_cast<int16_t>(y - state_.windowOrg.y + state_.viewportOrg.y)};
}

RECT DeviceContext::toDevice(const RECT& r) const {
    const POINT a = toDevice(r.left, r.top), b = toDevice(r.right, r.bottom);
    return {a.x, a.y, b.x, b.y};
}

Paint DeviceContext::paint() const {
    Paint p;
    if (const auto* pen = LookupAs<PenObject>(state_.pen)) {
        p.pen.style = pen->log.lopnStyle;
        p.pen.width = pen->log.lopnWidth.x;
        p.pen.colour = pen->log.lopnColor;
    }
    if (const auto* brush = LookupAs<BrushObject>(state_.brush)) p.brush = brush->attrs();
    p.rop2 = state_.rop2;
    p.textColour = state_.textColour;
    p.bkColour = state_.bkColour;
    p.bkMode = state_.bkMode;
    p.brushOrg = state_.brushOrg;
    // The Paint points into this DC's state, so it must not be used after the clip changes.
    p.clip = state_.clip ? &*state_.clip : nullptr;
    return p;
}

std::shared_ptr<const RealFont> DeviceContext::font() const {
    const auto* font = LookupAs<FontObject>(state_.font);
    return font ? FontFor(font->log, device_->caps(LOGPIXELSY)) : nullptr;
}

HGDIOBJ DeviceContext::replace(HGDIOBJ& slot, HGDIOBJ object) {
    const HGDIOBJ previous = slot;
    // Retaining first keeps the count above zero when the slot's own object is selected again.
    Retain(object);
    Release(previous);
    slot = object;
    return previous;
}

int16_t DeviceContext::save() {
    saved_.push_back(state_);
    RetainAll(state_);
    return static_cast<int16_t>(saved_.size());
}

bool DeviceContext::restore(int16_t level) {
    const int depth = static_cast<int>(saved_.size());
    // With three saved states, -1 gives 3 - 1 + 1 = 3, the newest; level 1 gives the oldest and
    // drops the two above it.
    const int target = level < 0 ? depth + level + 1 : level;
    if (target < 1 || target > depth) return false;
    ReleaseAll(state_);
    // The saved state's references move with it, so only the states above the target are released
    // below.
    state_ = std::move(saved_[target - 1]);
    for (int i = target; i < depth; ++i) ReleaseAll(saved_[i]);
    saved_.resize(target - 1);
    return true;
}

HDC AddDC(std::unique_ptr<DeviceContext> dc) { return Table().add(std::move(dc)); }
DeviceContext* LookupDC(HDC dc) { return Table().get(dc); }
bool RemoveDC(HDC dc) { return Table().remove(dc); }
size_t DCsInUse() { return Table().used(); }
void ResetDCs() { Table().clear(); }

} // namespace w16
