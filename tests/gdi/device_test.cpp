// A DC hands its calls to its device in device coordinates with the attributes resolved:
// what a printer driver plugged in through RegisterPrinterDriver receives.
#include "gdi.h"
#include "platform/gdi/dc_hooks.h"
#include "platform/gdi/fonts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One call as the device received it. What `box` holds depends on the call: for a polyline its
// first and last points rather than its bounds, and for a blit or text only the position, in left
// and top.
struct Call {
    std::string what;
    RECT box{};
    w16::Paint paint;
    std::string text;
};

// Writes down what the DC layer passes on and draws nothing. The list belongs to the fixture, so
// the records can be read whatever becomes of the device.
class RecordingDevice final : public w16::Device {
  public:
    explicit RecordingDevice(std::vector<Call>& calls) : calls_(calls) {}
    // Only these two capabilities have a value and any other index gives 0. The 300 is the
    // resolution that the font checks at the end rely on.
    int16_t caps(int index) const override { return index == LOGPIXELSY ? 300 : index == HORZRES ? 2400 : 0; }
    COLORREF nearestColour(COLORREF c) const override { return c; }
    void polyline(const w16::Paint& p, const POINT* pts, size_t n) override {
        calls_.push_back({"polyline", {pts[0].x, pts[0].y, pts[n - 1].x, pts[n - 1].y}, p, {}});
    }
    void shape(const w16::Paint& p, w16::Shape kind, const RECT& box, SIZE) override {
        calls_.push_back({kind == w16::Shape::Ellipse ? "ellipse" : "rectangle", box, p, {}});
    }
    void patBlt(const w16::Paint& p, const RECT& r, DWORD) override { calls_.push_back({"patblt", r, p, {}}); }
    void blit(const w16::Paint& p, const w16::BlitRect& d, const w16::BlitSource&, DWORD) override {
        calls_.push_back({"blit", {static_cast<int16_t>(d.x), static_cast<int16_t>(d.y), 0, 0}, p, {}});
    }
    COLORREF setPixel(const w16::Paint&, POINT, COLORREF c) override { return c; }
    COLORREF getPixel(const w16::Paint&, POINT) const override { return CLR_INVALID; }
    void text(const w16::Paint& p, const w16::TextRun& run) override {
        // The text is copied into the record, because the run is only lent for this call.
        calls_.push_back({"text", {static_cast<int16_t>(run.x), static_cast<int16_t>(run.y), 0, 0}, p, std::string(run.text)});
        heights_.push_back(run.font->metrics().tmHeight);
    }
    // No surface means there are no pixels to copy from, which is why a BitBlt out of this device
    // is expected to fail.
    const w16::Surface* surface(POINT&) const override { return nullptr; }
    std::vector<int> heights_;

  private:
    std::vector<Call>& calls_;
};

class Devices : public ::testing::Test {
  protected:
    void SetUp() override {
        w16::ResetGdi();
        w16::RegisterPrinterDriver("TESTPRN", [this](const char* device, const char*, const void*) -> std::unique_ptr<w16::Device> {
            // A null device name is turned into an empty string first, since std::string cannot be
            // built from a null pointer. Any name but Queue is refused.
            if (std::string(device ? device : "") != "Queue") return nullptr;
            auto d = std::make_unique<RecordingDevice>(calls_);
            // Ownership leaves with the unique_ptr, so last_ is a borrowed pointer, to be used
            // only while the DC keeps its device.
            last_ = d.get();
            return d;
        });
    }
    void TearDown() override { w16::ResetGdi(); }
    std::vector<Call> calls_;
    RecordingDevice* last_ = nullptr;
};

TEST_F(Devices, PrinterDCsReachTheirDriverWithDeviceCoordinates) {
    EXPECT_EQ(CreateDC("TESTPRN", "Other", "FILE:", nullptr), 0);  // the driver refused
    // The driver was registered in capitals; the lower-case name shows that case does not matter.
    HDC dc = CreateDC("testprn", "Queue", "FILE:", nullptr);
    ASSERT_NE(dc, 0);
    EXPECT_EQ(w16::DeviceOfDC(dc), last_);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 2400);

    SetViewportOrg(dc, 100, 50);
    SelectObject(dc, CreatePen(PS_DOT, 1, RGB(1, 2, 3)));
    SetBkMode(dc, TRANSPARENT);
    // The viewport origin (100, 50) is added to each point: (0, -1) arrives as (100, 49) and (10,
    // 20) as (110, 70).
    MoveTo(dc, 0, -1);
    LineTo(dc, 10, 20);
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    // Its left side is -3 + 100 = 97 and its bottom 3 + 50 = 53.
    Ellipse(dc, -3, -3, 3, 3);
    const RECT r{0, 0, 5, 5};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    TextOut(dc, 1, 2, "Body", 4);

    // Selecting objects, setting the background mode and MoveTo do not reach the device by
    // themselves. Their effect arrives in the Paint of the next drawing call, so the count is
    // exactly four.
    ASSERT_EQ(calls_.size(), 4u);
    EXPECT_EQ(calls_[0].what, "polyline");
    EXPECT_EQ(calls_[0].box.left, 100);
    EXPECT_EQ(calls_[0].box.top, 49);
    EXPECT_EQ(calls_[0].box.right, 110);
    EXPECT_EQ(calls_[0].box.bottom, 70);
    EXPECT_EQ(calls_[0].paint.pen.style, PS_DOT);
    EXPECT_EQ(calls_[0].paint.pen.colour, RGB(1, 2, 3));
    EXPECT_EQ(calls_[0].paint.bkMode, TRANSPARENT);
    EXPECT_EQ(calls_[1].what, "ellipse");
    EXPECT_EQ(calls_[1].box.left, 97);
    EXPECT_EQ(calls_[1].box.bottom, 53);
    EXPECT_EQ(calls_[1].paint.brush.colour, RGB(0, 0, 0));
    EXPECT_EQ(calls_[2].what, "patblt");
    EXPECT_EQ(calls_[2].paint.brush.colour, RGB(192, 192, 192));  // FillRect's own brush
    EXPECT_EQ(calls_[3].what, "text");
    EXPECT_EQ(calls_[3].text, "Body");
    EXPECT_EQ(calls_[3].box.left, 101);
    EXPECT_EQ(calls_[3].box.top, 52);

    // Fonts are realised at the device's resolution.
    HFONT big = CreateFont(-30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    SelectObject(dc, big);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    // A negative height asks for the character height without the internal leading, so -30 has to
    // come back as 30.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 30);
    EXPECT_EQ(tm.tmDigitizedAspectY, 300);
    // A printer keeps no pixels to read.
    HDC memory = CreateCompatibleDC(0);
    EXPECT_EQ(BitBlt(memory, 0, 0, 1, 1, dc, 0, 0, SRCCOPY), FALSE);
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
    EXPECT_TRUE(DeleteDC(dc));
    // The handle is stale now, and the copy must fail in the same way as it did with the live
    // printer DC.
    EXPECT_EQ(BitBlt(memory, 0, 0, 1, 1, dc, 0, 0, SRCCOPY), FALSE);
}

} // namespace
