// How the toolbox and the curve windows look: the arrow pictures, the captions that stay
// active together, the backgrounds the setting helpers change, and the refusal of Korean
// windows without the font.
#include "tests/app/program_fixture.h"

#include "curves/curve_window.h"
#include "gdi.h"
#include "state/dialog_box.h"
#include "state/objects.h"
#include "state/registry.h"
#include "state/repaint.h"

namespace apptest {
namespace {

constexpr char STORED[] = "[Biorhythm]\nSuperUserBirthday=1990,5,10\n";

class Look : public Program {
  protected:
    void SetUp() override {
        Program::SetUp();
        WriteIni(STORED);
    }
    uint32_t At(HWND hwnd, int x, int y) { return ScreenPixel(hwnd, x, y); }
    // Looks at the colour on screen and not at the activation state, because the two are meant to
    // differ: the toolbox keeps an active caption while another window is active.
    bool ToolboxCaptionActive() {
        RECT r;
        GetWindowRect(hWndTool, &r);
        return backend.screen().get(r.left + 20, r.top + 5) == Px(GetSysColor(COLOR_ACTIVECAPTION));
    }
};

// The button goes down in one step and up in the next, so the pressed picture can be painted and
// looked at in between. Pixel (1, 1) tells the pictures apart: it must not be white while the
// arrow is held.
TEST_F(Look, TheArrowsShowTheirPicturesAndThePressedOneWhileHeld) {
    Run({
        [&] { Menu("tt"); },
        [&] {
            HWND back = GetDlgItem(hWndTool, 1000);
            std::string path = PngPath("toolbox.png");
            ASSERT_TRUE(backend.saveWindow(hWndTool, path));
            std::printf("toolbox: %s\n", path.c_str());
            // Row 10 of the back arrow: black from column 11, light gray before it.
            EXPECT_EQ(At(back, 5, 10), Px(0xC0C0C0));
            EXPECT_EQ(At(back, 15, 10), Px(0x000000));
            POINT p = OnScreen(back, 5, 10);
            backend.mouseDown(p.x, p.y);
        },
        [&] {
            HWND back = GetDlgItem(hWndTool, 1000);
            EXPECT_NE(At(back, 1, 1), Px(0xFFFFFF)) << "the pressed picture has no white rim";
            POINT p = OnScreen(back, 5, 10);
            backend.mouseUp(p.x, p.y);
        },
    });
}

// Windows normally draws just one top-level caption as active. The steps move the activation from
// the toolbox to the frame and then click a toolbox arrow, checking that the other window's
// caption does not turn inactive.
TEST_F(Look, TheFrameCaptionStaysActiveBesideTheToolbox) {
    Run({
        [&] { Menu("tt"); },
        [&] {
            RECT frame;
            GetWindowRect(hWndFrame, &frame);
            EXPECT_EQ(GetActiveWindow(), hWndTool) << "shown, the toolbox takes activation";
            EXPECT_EQ(backend.screen().get(frame.left + 60, frame.top + 10),
                      Px(GetSysColor(COLOR_ACTIVECAPTION)));
            EXPECT_TRUE(ToolboxCaptionActive()) << "the toolbox draws active too";
            // Clicking inside the frame takes the activation away from the toolbox, which the next
            // step confirms before it trusts the caption colour.
            Click(hWndFrame, 200, 200);
        },
        [&] {
            EXPECT_NE(GetActiveWindow(), hWndTool);
            EXPECT_TRUE(ToolboxCaptionActive()) << "the toolbox keeps its look beside the frame";
        },
        [&] { Click(GetDlgItem(hWndTool, 1001), 10, 10); },
        [&] {
            RECT frame;
            GetWindowRect(hWndFrame, &frame);
            EXPECT_EQ(backend.screen().get(frame.left + 60, frame.top + 10),
                      Px(GetSysColor(COLOR_ACTIVECAPTION)));
        },
    });
}

// Calls the helpers directly, without the Setting dialog. The pixels show where each brush goes:
// GW_CHILD to the curve screen, GW_HWNDFIRST to the curve window itself, and the state brush to
// the panel.
TEST_F(Look, BackgroundHelpersRepaintEveryWindowInTheNewBrushes) {
    Run({
        [&] { Menu("avb"); },
        [&] {
            SETREPAINTBK(GetStockObject(BLACK_BRUSH), GW_CHILD);
            SETREPAINTBK(SysBrush[1], GW_HWNDFIRST);
            SETREPAINTBKSTATE(SysBrush[14]);
            REPAINTBK();
        },
        [&] {
            // The expected colours are COLORREF values with blue in the high byte, so 0x800000 is
            // dark blue and 0x00FFFF is yellow.
            for (const char* title : {"BioCurve", "body"}) {
                HWND curve = Curve(title);
                EXPECT_EQ(At(Screen(curve), 5, 60), Px(0x000000)) << title;
                EXPECT_EQ(At(curve, 1, 1), Px(0x800000)) << title;
                EXPECT_EQ(At(Panel(curve), 2, 2), Px(0x00FFFF)) << title;
            }
        },
    });
}

// Calls the refusal itself, so the test covers the message and not the condition that leads to it.
TEST_F(Look, KoreanWindowsAreRefusedWithoutTheFont) {
    std::string text;
    Run({
        [&] { NOTOPENWINDOW(hWndFrame); },
        [&] {
            HWND box = Dialog("Bio-Error");
            ASSERT_NE(box, 0);
            // The message is one of the box's child windows, next to others such as its button, so
            // it is picked out by how it begins. If none fits, text stays empty and the comparison
            // after Run() fails.
            for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
                if (Text(c).find("Can't") == 0) text = Text(c);
            Press(VK_RETURN);
        },
    });
    EXPECT_EQ(text, "Can't open Window!\nHangul font not loaded.");
}

} // namespace
} // namespace apptest
