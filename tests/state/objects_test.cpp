/*
 * Checks the pens and brushes the program keeps in globals for drawing. MAKEOBJECT builds them
 * from the colour settings, so these must be set first, and TERMINATEOBJECT deletes them and
 * clears the handles. The tests read the objects back through GetObject rather than trust the
 * handles alone.
 */
#include "state/objects.h"

#include <gtest/gtest.h>

#include "gdi.h"
#include "state/globals.h"
#include "user.h"

namespace {

class Objects : public ::testing::Test {
  protected:
    void SetUp() override { Clean(); }
    void TearDown() override {
        // The objects must be deleted while the globals still hold their handles, so this comes
        // before the reset.
        TERMINATEOBJECT();
        Clean();
    }
    static void Clean() {
        ResetObjects();
        ResetGlobals();
        w16::ResetGdi();
    }
    static COLORREF PenColour(HPEN pen) {
        LOGPEN logical{};
        EXPECT_NE(GetObject(pen, sizeof logical, &logical), 0);
        EXPECT_EQ(logical.lopnStyle, PS_SOLID);
        EXPECT_EQ(logical.lopnWidth.x, 1);
        return logical.lopnColor;
    }
    static COLORREF BrushColour(HBRUSH brush) {
        LOGBRUSH logical{};
        EXPECT_NE(GetObject(brush, sizeof logical, &logical), 0);
        return logical.lbColor;
    }
};

// The three rhythm colours are COLORREF values with red in the low byte, while part.color,
// BioFrameColor and BioStateColor are palette indexes: 13 gives the partner's pen 0xFF00FF.
TEST_F(Objects, PensAndBrushesTakeTheSettingsColours) {
    BodyColor = 0x0000FF;
    FeelingColor = 0x008000;
    IntellectColor = 0xFF0000;
    part.color = 13;
    BioFrameColor = 8;
    BioStateColor = 7;
    EXPECT_EQ(MAKEOBJECT(), 1);
    EXPECT_EQ(PenColour(Bpen), 0x0000FFu);
    EXPECT_EQ(PenColour(Fpen), 0x008000u);
    EXPECT_EQ(PenColour(Ipen), 0xFF0000u);
    EXPECT_EQ(PenColour(Ppen), 0xFF00FFu);
    EXPECT_EQ(PenColour(syspen), 0xC0C0C0u);
    for (int i = 0; i < PALETTE_SIZE; ++i)
        EXPECT_EQ(BrushColour(SysBrush[i]), COLORs[i]) << i;
    // BioFrame and BioState share handles with the palette brushes, so they must not be deleted a
    // second time on their own.
    EXPECT_EQ(BioFrame, SysBrush[8]);
    EXPECT_EQ(BioState, SysBrush[7]);
    EXPECT_EQ(BrushColour(SysCaption), GetSysColor(COLOR_ACTIVECAPTION));
}

TEST_F(Objects, AMonochromeDisplayDrawsTheScreenLinesOppositeToTheBackground) {
    Monochrome = 1;
    // Here BiobkColor acts as a flag: non-zero gives black lines, zero gives white ones.
    for (int16_t white : {1, 0}) {
        BiobkColor = white;
        MAKEOBJECT();
        EXPECT_EQ(PenColour(syspen), white ? 0x000000u : 0xFFFFFFu) << white;
        TERMINATEOBJECT();
    }
}

TEST_F(Objects, TerminateDeletesEveryObjectOnce) {
    MAKEOBJECT();
    // The handles are copied first because TERMINATEOBJECT clears the globals, and GetObject needs
    // the old values to show that the objects are gone.
    HPEN pens[] = {Bpen, Fpen, Ipen, Ppen, syspen};
    HBRUSH caption = SysCaption;
    HBRUSH first = SysBrush[0];
    EXPECT_EQ(TERMINATEOBJECT(), 1);
    LOGPEN logical{};
    for (HPEN pen : pens)
        EXPECT_EQ(GetObject(pen, sizeof logical, &logical), 0);
    LOGBRUSH brush{};
    EXPECT_EQ(GetObject(caption, sizeof brush, &brush), 0);
    EXPECT_EQ(GetObject(first, sizeof brush, &brush), 0);
    EXPECT_EQ(Bpen, 0);
    EXPECT_EQ(BioFrame, 0);
    // A second call finds only cleared handles and still reports success.
    EXPECT_EQ(TERMINATEOBJECT(), 1);
}

// MONOSCREEN leaves a Monochrome already set to 1 alone, even when the display has colours.
TEST_F(Objects, TheColourDisplayIsNotMonochromeAndAForcedSettingStays) {
    MONOSCREEN();
    EXPECT_EQ(Monochrome, 0);
    Monochrome = 1;
    MONOSCREEN();
    EXPECT_EQ(Monochrome, 1);
}

} // namespace
