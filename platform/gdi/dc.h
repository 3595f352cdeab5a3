// w16::DeviceContext: the state of one DC, and the table of DCs.
//
// A DC owns its state (selected objects, colours, modes, origins, current position,
// clip region) on a small SaveDC stack, and a Device that draws. Logical coordinates
// become device coordinates by the MM_TEXT rule: device = logical - window origin +
// viewport origin. The clip region is kept in device coordinates, as on Windows.
#pragma once

#include "platform/gdi/device.h"
#include "platform/gdi/region.h"

#include <memory>
#include <optional>
#include <vector>

namespace w16 {

struct DcState {
    HPEN pen = 0;
    HBRUSH brush = 0;
    HFONT font = 0;
    HBITMAP bitmap = 0;  // memory DCs only
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF bkColour = RGB(255, 255, 255);
    int16_t bkMode = 2;  // OPAQUE
    int16_t rop2 = 13;   // R2_COPYPEN
    UINT textAlign = 0;
    POINT viewportOrg{};
    POINT windowOrg{};
    POINT brushOrg{};
    POINT position{};
    std::optional<Region> clip;
};

class DeviceContext {
  public:
    enum class Kind : uint8_t { Display, Window, Memory, Printer };

    DeviceContext(Kind kind, std::unique_ptr<Device> device);
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    Kind kind() const { return kind_; }
    Device& device() { return *device_; }
    const Device& device() const { return *device_; }
    DcState& state() { return state_; }
    const DcState& state() const { return state_; }

    POINT toDevice(int x, int y) const;
    RECT toDevice(const RECT& r) const;
    // The current attributes resolved for one drawing call.
    Paint paint() const;
    // The selected font realised at the device's resolution; nullptr when none can be.
    std::shared_ptr<const RealFont> font() const;

    // Swaps the handle held in one of the state's slots, keeping reference counts.
    HGDIOBJ replace(HGDIOBJ& slot, HGDIOBJ object);

    int16_t save();
    bool restore(int16_t level);  // negative: relative to the top, as RestoreDC(dc, -1)

  private:
    Kind kind_;
    std::unique_ptr<Device> device_;
    DcState state_;
    std::vector<DcState> saved_;
};

inline constexpr WORD kFirstDcHandle = 0x6000;
inline constexpr WORD kDcHandleCount = 0x1FFF;

HDC AddDC(std::unique_ptr<DeviceContext> dc);
DeviceContext* LookupDC(HDC dc);
bool RemoveDC(HDC dc);
size_t DCsInUse();
void ResetDCs();

} // namespace w16
