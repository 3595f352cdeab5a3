/*
 * Drives the SDL backend against a private X server of 400 by 300 pixels and checks it from
 * outside. Windows are opened and pictures presented through the backend, then compared with
 * screenshots, X properties or the cursor image read over a separate X connection; input comes
 * from xdotool or pushed SDL events and must return as backend events. Places and points are in
 * logical pixels, which the parameterised tests multiply by a scale of 1 or 2 to find host pixels.
 * A test drains the event queue between an action and its check, which also lets the server catch
 * up.
 */
#include "platform/backend/sdl/scale.h"
#include "platform/backend/sdl/sdlbackend.h"
#include "platform/gdi/region.h"
#include "tests/e2e/xserver.h"
#include "user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <SDL.h>
#include <SDL_syswm.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <X11/extensions/Xfixes.h>
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
// X.h names an event mask CursorShape; ours is the backend's enum.
#undef CursorShape

using w16::BackendEvent;
using w16::Region;
using w16::Surface;
using w16::sdl::SdlBackend;

namespace {

// In logical pixels, with right and bottom exclusive: 100 by 60, the size of PatternPicture. At
// scale 2 it covers host pixels 80,60 up to 280,180, still inside the 400 by 300 screen.
constexpr RECT kPlace{40, 30, 140, 90};

// Every pixel of a 100 × 60 picture names its position, with a one-pixel checkerboard in the
// top-left corner where any blurring would show.
uint32_t Pattern(int x, int y) {
    // The sum's parity picks the colour: 0,0 is black, 1,0 and 0,1 are white, 1,1 is black again.
    if (x < 8 && y < 8) return (x + y) % 2 ? 0xFFFFFF : 0x000000;
    // The largest values, 99 * 2 = 198 and 59 * 4 = 236, fit in a byte, so red and green never
    // spill into their neighbours. Pixel 51,30 becomes 0x667840.
    return static_cast<uint32_t>((x * 2) << 16 | (y * 4) << 8 | 0x40);
}

Surface PatternPicture() {
    Surface picture(100, 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
            picture.set(x, y, Pattern(x, y));
    return picture;
}

// Gives a test its own X server and leaves opening the backend to the test, which picks the scale.
// Without the server or xdotool the test is skipped, not failed.
class SdlBackendE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        server_ = e2e::XServer::start(400, 300, why);
        if (!server_) GTEST_SKIP() << why;
        if (!e2e::HaveProgram("xdotool"))
            GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
    }
    void TearDown() override {
        // The backend closes while its server still runs; the other order would leave it talking
        // to a dead connection. After a skip both pointers may be null, and resetting them does
        // nothing.
        backend_.reset();
        server_.reset();
    }

    void open(int scale) {
        auto opened = SdlBackend::open(scale);
        ASSERT_TRUE(opened) << opened.error();
        backend_ = std::move(opened.value());
    }

    // Takes events until one matches, for at most about two seconds.
    bool waitFor(const std::function<bool(const BackendEvent&)>& wanted, BackendEvent& got) {
        // Each wait that times out uses up one of 40 tries of 50 ms. Events that don't match are
        // taken and dropped, so a test must ask for events in the order they arrive.
        for (int tries = 0; tries < 40; ++tries)
            while (backend_->waitEvent(got, 50))
                if (wanted(got)) return true;
        return false;
    }

    // Throws away events until 100 ms pass without one. That pause also gives the server time to
    // carry out what was asked before a screenshot is taken, and keeps old events from satisfying
    // a later waitFor.
    void drain() {
        BackendEvent ignored;
        while (backend_->waitEvent(ignored, 100)) {
        }
    }

    std::unique_ptr<e2e::XServer> server_;
    std::unique_ptr<SdlBackend> backend_;
};

// The parameter is the number of host pixels along one side of a logical pixel.
class SdlBackendScaleE2E : public SdlBackendE2E, public ::testing::WithParamInterface<int> {};

TEST_P(SdlBackendScaleE2E, PresentsEveryPixelAsACrispSquareAtItsPlace) {
    const int scale = GetParam();
    open(scale);
    const w16::HostWindow window = backend_->createWindow(kPlace, 0);
    ASSERT_NE(window, 0u);
    backend_->setTitle(window, "Pattern");
    backend_->showWindow(window, true);
    drain();

    Surface picture = PatternPicture();
    backend_->present(window, picture, Region(picture.rect()));
    drain();

    const Surface shot = server_->screenshot();
    const std::string path =
        e2e::SaveScreenshot(shot, "sdl-backend-pattern-" + std::to_string(scale) + "x");
    std::cout << "screenshot: " << path << "\n";
    // Stops at five wrong pixels; a picture that is wrong throughout would otherwise report up to
    // 24000 failures at scale 2.
    int wrong = 0;
    for (int y = 0; y < 60 * scale && wrong < 5; ++y)
        for (int x = 0; x < 100 * scale && wrong < 5; ++x) {
            const uint32_t seen = shot.get(kPlace.left * scale + x, kPlace.top * scale + y);
            // Integer division maps a whole square of host pixels to one logical pixel: at scale
            // 2, host columns 0 and 1 belong to column 0, and 2 and 3 to column 1. Smoothing
            // between neighbours shows up as a mismatch.
            const uint32_t meant = Pattern(x / scale, y / scale);
            if (seen != meant) {
                ++wrong;
                ADD_FAILURE() << "host pixel " << x << "," << y << " is " << std::hex << seen
                              << ", not " << meant;
            }
        }
    // The host pixel just left of the window, 79,60 at scale 2, belongs to the bare root window.
    EXPECT_EQ(shot.get(kPlace.left * scale - 1, kPlace.top * scale), 0u) << "outside stays black";

    // Presenting a part changes only that part.
    picture.set(50, 30, 0xFF0000);
    picture.set(51, 30, 0xFF0000);
    // Both pixels changed in the picture, but the region holds just 50,30 because its right edge,
    // 51, is exclusive. Pixel 51,30 must therefore still show the old pattern.
    Region part(RECT{50, 30, 51, 31});
    backend_->present(window, picture, part);
    drain();
    const Surface after = server_->screenshot();
    EXPECT_EQ(after.get((kPlace.left + 50) * scale, (kPlace.top + 30) * scale), 0xFF0000u);
    EXPECT_EQ(after.get((kPlace.left + 51) * scale, (kPlace.top + 30) * scale), Pattern(51, 30))
        << "outside the dirty region the old frame stays";
}

// Runs the suite's parameterised tests at both scales, including those defined further down.
INSTANTIATE_TEST_SUITE_P(Scales, SdlBackendScaleE2E, ::testing::Values(1, 2));

// A frame presented again shows what changed in it, however little, and keeps the rest.
TEST_P(SdlBackendScaleE2E, AFramePresentedAgainShowsEveryChangedPixel) {
    const int scale = GetParam();
    open(scale);
    const w16::HostWindow window = backend_->createWindow(kPlace, 0);
    backend_->showWindow(window, true);
    drain();
    Surface picture = PatternPicture();
    backend_->present(window, picture, Region(picture.rect()));
    drain();

    // The four corners catch a comparison that misses the first or last row or column, and the
    // adjacent pair in the middle catches one that stops after a single change. The new colour
    // cannot come from Pattern, whose colours are black, white or end in 0x40.
    const POINT changed[] = {{0, 0}, {99, 0}, {50, 30}, {51, 30}, {0, 59}, {99, 59}};
    for (POINT p : changed) picture.set(p.x, p.y, 0x123456);
    backend_->present(window, picture, Region(picture.rect()));
    drain();
    const Surface shot = server_->screenshot();
    for (POINT p : changed)
        for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx)
                EXPECT_EQ(shot.get((kPlace.left + p.x) * scale + dx, (kPlace.top + p.y) * scale + dy), 0x123456u)
                    << p.x << "," << p.y;
    // Unchanged pixels right beside changed ones, to show that the update did not spill over or
    // shift.
    for (POINT p : {POINT{1, 0}, POINT{49, 30}, POINT{52, 30}, POINT{98, 59}})
        EXPECT_EQ(shot.get((kPlace.left + p.x) * scale, (kPlace.top + p.y) * scale), Pattern(p.x, p.y))
            << p.x << "," << p.y;
}

TEST_P(SdlBackendScaleE2E, ClicksAndKeysArriveInLogicalPixelsAndVirtualKeys) {
    const int scale = GetParam();
    open(scale);
    const w16::HostWindow window = backend_->createWindow(kPlace, 0);
    backend_->showWindow(window, true);
    backend_->raiseWindow(window);
    drain();

    // Logical 65,45 on the screen, not relative to the window. At scale 2 xdotool clicks host
    // pixel 130,90, and the event has to come back as 65,45. Button 3 is the right button in X.
    const POINT target{kPlace.left + 25, kPlace.top + 15};
    ASSERT_EQ(e2e::Run({"xdotool", "mousemove", std::to_string(target.x * scale),
                        std::to_string(target.y * scale), "click", "3"}),
              0);
    BackendEvent event;
    ASSERT_TRUE(waitFor(
        [](const BackendEvent& e) { return e.kind == BackendEvent::Kind::ButtonDown; }, event));
    EXPECT_EQ(event.window, window);
    EXPECT_EQ(event.button, w16::MouseButton::Right);
    EXPECT_EQ(event.point.x, target.x);
    EXPECT_EQ(event.point.y, target.y);
    ASSERT_TRUE(waitFor(
        [](const BackendEvent& e) { return e.kind == BackendEvent::Kind::ButtonUp; }, event));

    ASSERT_EQ(e2e::Run({"xdotool", "key", "shift+a", "F10", "KP_Home"}), 0);
    // The order matters as much as the content. A letter gives a key press with an empty text and
    // then a separate Text event with virtual key 0, while F10 and Home give no Text. The keypad's
    // Home arrives as the ordinary VK_HOME.
    struct Expected {
        BackendEvent::Kind kind;
        WORD virtualKey;
        const char* text;
    } expected[] = {
        {BackendEvent::Kind::KeyDown, VK_SHIFT, ""},
        {BackendEvent::Kind::KeyDown, 'A', ""},
        {BackendEvent::Kind::Text, 0, "A"},
        {BackendEvent::Kind::KeyUp, VK_SHIFT, ""}, // xdotool lets go of Shift first
        {BackendEvent::Kind::KeyUp, 'A', ""},
        {BackendEvent::Kind::KeyDown, VK_F10, ""},
        {BackendEvent::Kind::KeyUp, VK_F10, ""},
        {BackendEvent::Kind::KeyDown, VK_HOME, ""},
        {BackendEvent::Kind::KeyUp, VK_HOME, ""},
    };
    for (const Expected& next : expected) {
        ASSERT_TRUE(waitFor(
            [](const BackendEvent& e) {
                // Lets through key and text events of either direction, so a surplus one is not
                // skipped but meets the next expectation and fails it. Other kinds, such as mouse
                // motion, are passed over.
                return e.kind == BackendEvent::Kind::KeyDown ||
                       e.kind == BackendEvent::Kind::KeyUp || e.kind == BackendEvent::Kind::Text;
            },
            event))
            << "waiting for key " << next.virtualKey;
        EXPECT_EQ(event.kind, next.kind) << next.virtualKey;
        EXPECT_EQ(event.virtualKey, next.virtualKey);
        EXPECT_EQ(event.text, next.text);
        // Modifiers are compared just here, where Shift is certainly held: it goes down before A
        // and is released before A is.
        if (next.virtualKey == 'A' && next.kind == BackendEvent::Kind::KeyDown) {
            EXPECT_EQ(event.modifiers, w16::ModShift);
        }
    }
}

// A double-click on what the program draws as a caption reaches it as the clicks it was:
// the host takes no press for itself.
TEST_P(SdlBackendScaleE2E, ADoubleClickOnTheCaptionComesThroughAsTwoClicks) {
    const int scale = GetParam();
    open(scale);
    const w16::HostWindow window = backend_->createWindow(kPlace, 0);
    backend_->showWindow(window, true);
    drain();

    const POINT caption{kPlace.left + 40, kPlace.top + 4};
    ASSERT_EQ(e2e::Run({"xdotool", "mousemove", std::to_string(caption.x * scale),
                        std::to_string(caption.y * scale), "click", "--repeat", "2", "--delay",
                        "100", "1"}),
              0);
    // Accepts presses and releases alike, so a missing or doubled event puts the sequence below
    // out of step instead of going unnoticed.
    const auto isButton = [](const BackendEvent& e) {
        return e.kind == BackendEvent::Kind::ButtonDown || e.kind == BackendEvent::Kind::ButtonUp;
    };
    for (auto kind : {BackendEvent::Kind::ButtonDown, BackendEvent::Kind::ButtonUp,
                      BackendEvent::Kind::ButtonDown, BackendEvent::Kind::ButtonUp}) {
        BackendEvent event;
        ASSERT_TRUE(waitFor(isButton, event));
        EXPECT_EQ(event.kind, kind);
        EXPECT_EQ(event.window, window);
        EXPECT_EQ(event.button, w16::MouseButton::Left);
        EXPECT_EQ(event.point.x, caption.x);
        EXPECT_EQ(event.point.y, caption.y);
    }
}

TEST_P(SdlBackendScaleE2E, TheCursorGoesWhereItIsSentAndStaysInsideItsClip) {
    const int scale = GetParam();
    open(scale);
    const w16::HostWindow window = backend_->createWindow(kPlace, 0);
    backend_->showWindow(window, true);
    drain();
    // 199,149 is the last logical pixel of the screen at scale 2, where 400 by 300 host pixels
    // make 200 by 150. Reading the position back must undo the scaling exactly.
    for (POINT p : {POINT{0, 0}, POINT{57, 33}, POINT{199, 149}}) {
        backend_->setCursorPos(p);
        drain();
        const POINT now = backend_->cursorPos();
        EXPECT_EQ(now.x, p.x);
        EXPECT_EQ(now.y, p.y);
    }
    // The cursor starts outside at 10,10, so setting the clip must itself move it to the nearest
    // point inside: 10 is raised to 60 across and to 40 down, without any motion of the mouse.
    const RECT clip{60, 40, 80, 50};
    backend_->setCursorPos({10, 10});
    backend_->clipCursor(&clip);
    drain();
    const POINT moved = backend_->cursorPos();
    EXPECT_EQ(moved.x, 60) << "the cursor is brought into the clip";
    EXPECT_EQ(moved.y, 40);

    // A row of no height, as a marker drag confines the cursor: the hand's motion up or down,
    // relative or to a place, leaves it on the row.
    const RECT row{60, 45, 68, 45};
    backend_->clipCursor(&row);
    drain();
    // The "--" ends xdotool's options, without which a negative distance would be taken for one.
    // The distances are in host pixels, hence the scale, and each motion would leave row 45 if
    // nothing held the cursor there.
    for (const std::vector<std::string>& motion :
         {std::vector<std::string>{"mousemove_relative", "--", "0", std::to_string(-10 * scale)},
          std::vector<std::string>{"mousemove_relative", "--", "2", std::to_string(12 * scale)},
          std::vector<std::string>{"mousemove", std::to_string(64 * scale), std::to_string(20 * scale)}}) {
        std::vector<std::string> command{"xdotool"};
        command.insert(command.end(), motion.begin(), motion.end());
        ASSERT_EQ(e2e::Run(command), 0);
        drain();
        EXPECT_EQ(backend_->cursorPos().y, 45) << motion[0] << " " << motion.back();
    }
    backend_->clipCursor(nullptr);
}

// The X window behind a host window, through SDL's own lookup.
Window XWindowOf(w16::HostWindow host) {
    SDL_SysWMinfo info;
    // SDL refuses to fill in the structure unless the caller has first stored the version it was
    // compiled with.
    SDL_VERSION(&info.version);
    SDL_Window* window = SDL_GetWindowFromID(host);
    return window && SDL_GetWindowWMInfo(window, &info) ? info.info.x11.window : 0;
}

// Reads a window property as one number per item: a byte for text, a 32-bit value for icons and
// atoms. A missing property gives an empty list and the type None, so callers that need content
// check the size or compare the whole value.
std::vector<unsigned long> Property(Display* display, Window window, const char* name, Atom& type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    // The length is counted in 32-bit units, so up to 256 KB is fetched. On machines with 64-bit
    // longs the mask below drops a possible sign extension, which would turn 0xFF000000 into
    // 0xFFFFFFFFFF000000 and fail the comparison.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1 << 16, False,
                           AnyPropertyType, &actualType, &format, &count, &after,
                           &data) == Success &&
        data) {
        for (unsigned long i = 0; i < count; ++i)
            // Xlib hands 32-bit items out as longs.
            values.push_back(format == 32  ? reinterpret_cast<unsigned long*>(data)[i] & 0xFFFFFFFFu
                             : format == 8 ? data[i]
                                           : 0);
        XFree(data);
    }
    type = actualType;
    return values;
}

TEST_F(SdlBackendE2E, TitleAndIconReachTheHostForTheTaskBar) {
    open(1);
    const w16::HostWindow host = backend_->createWindow(kPlace, 0);
    // The title goes in as single-byte text, where é is E9, and must reach _NET_WM_NAME as UTF-8,
    // where it is C3 A9.
    backend_->setTitle(host, "Caf\xE9 Biorhythm");
    // Three pixels for three cases: two opaque colours, and a third whose mask bit is set. The
    // property then holds 2 + 3 * 1 = 5 values.
    Surface colour(3, 1), mask(3, 1, Surface::Format::Mono);
    colour.set(0, 0, 0x123456);
    colour.set(1, 0, 0xFF0000);
    mask.set(2, 0, 1);
    backend_->setIcon(host, colour, mask);
    drain();

    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    Atom type = None;
    const std::vector<unsigned long> name =
        Property(display, XWindowOf(host), "_NET_WM_NAME", type);
    EXPECT_EQ(std::string(name.begin(), name.end()), "Caf\xC3\xA9 Biorhythm");
    const std::vector<unsigned long> icon =
        Property(display, XWindowOf(host), "_NET_WM_ICON", type);
    ASSERT_EQ(icon.size(), 5u) << "width, height, then ARGB pixels";
    EXPECT_EQ(icon[0], 3u);
    EXPECT_EQ(icon[1], 1u);
    EXPECT_EQ(icon[2], 0xFF123456u);
    EXPECT_EQ(icon[3], 0xFFFF0000u);
    // Just the alpha byte is compared, since the colour under a transparent pixel is never seen.
    EXPECT_EQ(icon[4] >> 24, 0u) << "the mask's white is transparent";

    // A monochrome picture has to be widened to full colour: bit 0 becomes black and bit 1 white.
    // The mask has no bit set, so both pixels are opaque, and the property shrinks to 2 + 1 * 2 =
    // 4 values.
    Surface mono(1, 2, Surface::Format::Mono);
    mono.set(0, 1, 1);
    backend_->setIcon(host, mono, Surface(1, 2, Surface::Format::Mono));
    drain();
    const std::vector<unsigned long> monoIcon =
        Property(display, XWindowOf(host), "_NET_WM_ICON", type);
    ASSERT_EQ(monoIcon.size(), 4u);
    EXPECT_EQ(monoIcon[2], 0xFF000000u) << "black, and opaque";
    EXPECT_EQ(monoIcon[3], 0xFFFFFFFFu);
    XCloseDisplay(display);
}

// The owner given to createWindow must be recorded as the X transient hint, which window managers
// use to keep a popup with its owner. Neither window is shown, so the hint has to be there from
// creation.
TEST_F(SdlBackendE2E, AnOwnedWindowIsTransientForItsOwner) {
    open(1);
    const w16::HostWindow owner = backend_->createWindow(kPlace, 0);
    const w16::HostWindow popup = backend_->createWindow({100, 60, 180, 120}, owner);
    drain();
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    Window transientFor = 0;
    EXPECT_TRUE(XGetTransientForHint(display, XWindowOf(popup), &transientFor));
    EXPECT_EQ(transientFor, XWindowOf(owner));
    XCloseDisplay(display);
}

// A click on an owner makes the window manager raise it; its popup stays above, and the owner
// takes the click as before.
TEST_F(SdlBackendE2E, UnderAWindowManagerAnOwnedWindowStaysAboveItsRaisedOwner) {
    if (!e2e::HaveProgram("openbox"))
        GTEST_SKIP() << "openbox is not installed (Debian package openbox)";
    // The process ID in the log's name keeps test processes running side by side from writing to
    // one file.
    e2e::Process manager({"openbox"}, ::testing::TempDir() + "openbox-" + std::to_string(getpid()) + ".log");
    ASSERT_TRUE(server_->waitForWindowManager(10));
    open(1);
    const w16::HostWindow owner = backend_->createWindow(kPlace, 0);
    const w16::HostWindow popup = backend_->createWindow({100, 60, 180, 120}, owner);
    // Both windows are 60 high, the owner 100 wide and the popup 80. They overlap from 100,60 to
    // 140,90, so the colour at 120,75 tells which one is on top.
    for (auto [host, colour] : {std::pair{owner, 0xFF0000u}, std::pair{popup, 0x0000FFu}}) {
        backend_->showWindow(host, true);
        backend_->raiseWindow(host);
        Surface picture(host == owner ? 100 : 80, 60);
        picture.fill(colour);
        backend_->present(host, picture, Region(picture.rect()));
        drain();
    }
    const POINT overlap{120, 75};
    // The window manager places and stacks windows in its own time, so the starting order is
    // polled for before the click.
    ASSERT_TRUE(e2e::Eventually(5, [&] { return server_->screenshot().get(overlap.x, overlap.y) == 0x0000FFu; }));

    // 50,40 lies in the owner but outside the popup, so the press can be delivered to the owner
    // and give the window manager a reason to raise it.
    ASSERT_EQ(e2e::Run({"xdotool", "mousemove", "50", "40", "click", "1"}), 0);
    BackendEvent event;
    ASSERT_TRUE(waitFor([](const BackendEvent& e) { return e.kind == BackendEvent::Kind::ButtonDown; }, event));
    EXPECT_EQ(event.window, owner) << "the owner is not made modal";
    drain();
    EXPECT_EQ(server_->screenshot().get(overlap.x, overlap.y), 0x0000FFu) << "the owner came above its popup";
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    Atom type = None;
    const Atom modal = XInternAtom(display, "_NET_WM_STATE_MODAL", False);
    // A popup without the property gives an empty list, which passes as well: no state means not
    // modal.
    for (unsigned long state : Property(display, XWindowOf(popup), "_NET_WM_STATE", type))
        EXPECT_NE(state, modal) << "the popup is not a modal dialog";
    XCloseDisplay(display);
}

TEST_F(SdlBackendE2E, AWindowUncoveredAgainShowsItsLastFrame) {
    open(1);
    const w16::HostWindow below = backend_->createWindow(kPlace, 0);
    backend_->showWindow(below, true);
    Surface picture = PatternPicture();
    backend_->present(below, picture, Region(picture.rect()));
    drain();

    // Covers 60,40 up to 120,80, wholly inside the first window.
    const w16::HostWindow cover = backend_->createWindow({60, 40, 120, 80}, below);
    backend_->showWindow(cover, true);
    Surface grey(60, 40);
    grey.fill(0x808080);
    backend_->present(cover, grey, Region(grey.rect()));
    drain();
    ASSERT_EQ(server_->screenshot().get(70, 50), 0x808080u);

    // Nothing is presented to the lower window after this, so its pixels can come back just from
    // the frame it was given earlier.
    backend_->showWindow(cover, false);
    drain();
    const Surface shot = server_->screenshot();
    // The first and last pixels that were covered and one between them. Screen positions become
    // picture positions by taking off the window's corner: 60,40 is Pattern(20, 10).
    for (POINT p : {POINT{60, 40}, POINT{70, 50}, POINT{119, 79}})
        EXPECT_EQ(shot.get(p.x, p.y), Pattern(p.x - kPlace.left, p.y - kPlace.top))
            << p.x << "," << p.y << " was not shown again";
}

TEST_P(SdlBackendScaleE2E, AResizedWindowKeepsShowingItsLastFrameUntilRepainted) {
    const int scale = GetParam();
    open(scale);
    const w16::HostWindow window = backend_->createWindow(kPlace, 0);
    backend_->showWindow(window, true);
    Surface picture = PatternPicture();
    backend_->present(window, picture, Region(picture.rect()));
    drain();

    // Grows the window from 100 by 60 to 140 by 90 with its corner in place. The old frame must
    // stay at its own size in the top-left, neither stretched nor cleared.
    backend_->placeWindow(window, {kPlace.left, kPlace.top, kPlace.right + 40, kPlace.bottom + 30});
    drain();
    const Surface shot = server_->screenshot();
    for (POINT p : {POINT{0, 0}, POINT{50, 30}, POINT{99, 59}})
        EXPECT_EQ(shot.get((kPlace.left + p.x) * scale, (kPlace.top + p.y) * scale),
                  Pattern(p.x, p.y))
            << p.x << "," << p.y;

    // The next frame, at the new size, shows in full.
    Surface larger(140, 90);
    larger.fill(0x336699);
    // The region names a single pixel, yet the one checked, 130,80, lies outside both it and the
    // old frame. A frame of a new size has to be shown whole, whatever region comes with it.
    backend_->present(window, larger, Region(RECT{0, 0, 1, 1}));
    drain();
    EXPECT_EQ(server_->screenshot().get((kPlace.left + 130) * scale, (kPlace.top + 80) * scale),
              0x336699u);
}

// Clipboard text is UTF-8 both ways, unlike the single-byte window title.
TEST_F(SdlBackendE2E, TheClipboardHoldsTextForTheHost) {
    open(1);
    const w16::HostWindow window = backend_->createWindow(kPlace, true);
    backend_->showWindow(window, true);
    drain();
    backend_->setClipboardText("Cr\xC3\xA8me");
    EXPECT_EQ(backend_->clipboardText(), "Cr\xC3\xA8me");
    // Asks SDL directly, so that a backend merely remembering its own text would not pass. SDL
    // hands out a copy that the caller must free.
    char* seen = SDL_GetClipboardText();
    EXPECT_STREQ(seen, "Cr\xC3\xA8me");
    SDL_free(seen);
}

// The beep is the display's bell, which the X server announces to whoever asks for it.
TEST_F(SdlBackendE2E, ABeepRingsTheDisplaysBell) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    int xkbEvent = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    ASSERT_TRUE(XkbQueryExtension(display, nullptr, &xkbEvent, &error, &major, &minor));
    // Bell events go just to clients that asked for them. XSync makes sure the server has taken
    // the request before the backend, on its own connection, rings.
    XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    XSync(display, False);
    open(1);
    const w16::HostWindow window = backend_->createWindow(kPlace, 0);
    backend_->showWindow(window, true);
    drain();
    backend_->beep(MB_ICONHAND);
    const bool rang = e2e::Eventually(5, [&] {
        // XNextEvent blocks on an empty queue, so XPending is asked first; that keeps the
        // five-second limit in force.
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            // XKB events share one event type, whose number the server assigns at run time; the
            // kind of event is in xkb_type.
            if (event.type == xkbEvent && reinterpret_cast<XkbEvent&>(event).any.xkb_type == XkbBellNotify)
                return true;
        }
        return false;
    });
    EXPECT_TRUE(rang);
    XCloseDisplay(display);
}

TEST_P(SdlBackendScaleE2E, TheUpArrowIsDrawnAtTheUiScale) {
    const int scale = GetParam();
    open(scale);
    const w16::HostWindow window = backend_->createWindow(kPlace, 0);
    backend_->showWindow(window, true);
    // The image read below is that of the cursor now on the screen, so the pointer has to be over
    // the window for its shape to count.
    backend_->setCursorPos({kPlace.left + 20, kPlace.top + 20});
    backend_->setCursorShape(w16::CursorShape::UpArrow);
    drain();
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 16 * scale);
    EXPECT_EQ(image->height, 16 * scale);
    EXPECT_EQ(image->xhot, 7 * scale) << "the hot spot is the arrow's tip";
    EXPECT_EQ(image->yhot, 0);
    const auto argb = [&](int x, int y) {
        // Pixels are stored row by row, one to an unsigned long, of which the low 32 bits hold the
        // ARGB value.
        return static_cast<uint32_t>(image->pixels[y * image->width + x]);
    };
    // The far corner of the scaled tip pixel, 15,1 at scale 2, which shows that the whole square
    // is filled and not just its first host pixel.
    EXPECT_EQ(argb(7 * scale + scale - 1, scale - 1), 0xFF000000u) << "black tip";
    EXPECT_EQ(argb(7 * scale, 2 * scale), 0xFFFFFFFFu) << "white inside";
    EXPECT_EQ(argb(0, 0) >> 24, 0u) << "transparent around";
    XFree(image);
    XCloseDisplay(display);
}

TEST_F(SdlBackendE2E, ARaiseRequestActivatesTheOldestTaskbarWindow) {
    open(1);
    const w16::HostWindow frame = backend_->createWindow(kPlace, 0);
    const w16::HostWindow later = backend_->createWindow({150, 100, 250, 200}, 0);
    const w16::HostWindow popup = backend_->createWindow({0, 0, 50, 50}, later);
    // Shown in a different order from that of creation, popup first, so that age and not showing
    // order decides. The popup has an owner and must not be chosen either.
    for (w16::HostWindow w : {popup, frame, later})
        backend_->showWindow(w, true);
    drain();
    // The request comes from another thread, which the backend must allow for. Joining it first
    // means the request has been made before the wait begins.
    std::thread([this] { backend_->requestRaise(); }).join();
    BackendEvent event;
    ASSERT_TRUE(waitFor(
        [](const BackendEvent& e) { return e.kind == BackendEvent::Kind::Activated; }, event));
    EXPECT_EQ(event.window, frame);
}

TEST_F(SdlBackendE2E, ARequestToAWindowThatJustVanishedDoesNotEndTheProgram) {
    open(1);
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const Window gone =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(display, gone);
    XEvent wake{};
    wake.xclient.type = ClientMessage;
    wake.xclient.window = gone;
    wake.xclient.format = 32;
    // The window is already destroyed, so the server answers with a BadWindow error. Xlib's error
    // handler belongs to the process and not to a connection, so this error meets the handler in
    // force after open.
    XSendEvent(display, gone, False, NoEventMask, &wake);
    XSync(display, False); // Xlib's own handler would end the test here
    XCloseDisplay(display);
    SUCCEED();
}

// SDL's video start-up turns the screen saver off by default, so the backend has to allow it
// again.
TEST_F(SdlBackendE2E, TheScreenSaverStaysAllowed) {
    open(1);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

TEST_F(SdlBackendE2E, HostScaleFollowsXftDpiUnlessGdkScaleSaysOtherwise) {
    if (!e2e::HaveProgram("xrdb")) GTEST_SKIP() << "xrdb is not installed (x11-xserver-utils)";
    EXPECT_EQ(w16::sdl::HostScale(), 1) << "no Xft.dpi yet";
    FILE* resources = popen("xrdb -merge", "w");
    ASSERT_NE(resources, nullptr);
    fputs("Xft.dpi: 192\n", resources);
    // pclose waits for xrdb to finish, so the resource is on the server before the scale is read
    // again. 192 dpi is twice the usual 96, hence 2.
    ASSERT_EQ(pclose(resources), 0);
    EXPECT_EQ(w16::sdl::HostScale(), 2);
    setenv("GDK_SCALE", "3", 1);
    EXPECT_EQ(w16::sdl::HostScale(), 3);
    // The environment belongs to the whole process, and a value left behind would change the scale
    // seen by later tests.
    unsetenv("GDK_SCALE");
}

} // namespace

// SDL follows a focus gain with presses of the modifiers the server holds; the server may
// hold a key whose release is already queued, so those presses are no keystrokes.
TEST_F(SdlBackendE2E, ModifierPressesReplayedOnAFocusGainAreNotKeystrokes) {
    open(1);
    const w16::HostWindow frame = backend_->createWindow(kPlace, true);
    backend_->showWindow(frame, true);
    // Clears the events that showing the window caused, so that the focus gain pushed below is the
    // one that counts.
    drain();
    // Puts events straight into SDL's queue, since xdotool could not reproduce this exact order. A
    // window event ignores the key arguments; the window ID ties both sorts to the frame.
    auto push = [frame](Uint32 type, SDL_Keycode key, SDL_Scancode scancode) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_WINDOWEVENT) {
            e.window.windowID = frame;
            e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
        } else {
            e.key.windowID = frame;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.sym = key;
            e.key.keysym.scancode = scancode;
        }
        SDL_PushEvent(&e);
    };
    push(SDL_WINDOWEVENT, 0, SDL_SCANCODE_UNKNOWN);
    push(SDL_KEYDOWN, SDLK_LALT, SDL_SCANCODE_LALT);
    push(SDL_KEYUP, SDLK_LALT, SDL_SCANCODE_LALT);
    push(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A);
    // The same key as the replayed press, but now after other keystrokes, so it is a real one and
    // must come through.
    push(SDL_KEYDOWN, SDLK_LALT, SDL_SCANCODE_LALT);
    std::vector<std::pair<BackendEvent::Kind, WORD>> keys;
    BackendEvent event;
    while (backend_->waitEvent(event, 200))
        if (event.kind == BackendEvent::Kind::KeyDown || event.kind == BackendEvent::Kind::KeyUp)
            keys.emplace_back(event.kind, event.virtualKey);
    using Kind = BackendEvent::Kind;
    // Of the four key events pushed, just the Alt press right after the focus gain is missing. Its
    // release is still reported, then A, then the second Alt press.
    const std::vector<std::pair<Kind, WORD>> expected{
        {Kind::KeyUp, WORD(VK_MENU)}, {Kind::KeyDown, WORD('A')}, {Kind::KeyDown, WORD(VK_MENU)}};
    EXPECT_EQ(keys, expected);
}
