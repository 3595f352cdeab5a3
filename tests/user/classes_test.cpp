// Classes, window and class words and longs, system metrics and colours.
#include "tests/user/fixture.h"

namespace usertest {
namespace {

class Classes : public UserTest {};

// Leaves every message to DefWindowProc. A class needs a procedure that does this: DefWindowProc
// answers WM_NCCREATE with TRUE, and a zero there would make CreateWindow fail.
LRESULT CALLBACK Quiet(HWND hwnd, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(hwnd, m, w, l); }

TEST_F(Classes, RegistrationIsPerInstanceAndNamesIgnoreCase) {
    WNDCLASS wc{};
    wc.lpfnWndProc = Quiet;
    wc.cbClsExtra = 4;
    wc.cbWndExtra = 6;
    wc.lpszClassName = "BioCurve";
    wc.lpszMenuName = "BiorhythmMenu";
    ASSERT_NE(RegisterClass(&wc), 0);
    EXPECT_EQ(RegisterClass(&wc), 0) << "the same name twice";
    HWND w = CreateWindow("BIOCURVE", "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
    ASSERT_NE(w, 0);
    char name[32];
    // The length leaves out the terminator, so "BioCurve" gives 8. The window was created as
    // "BIOCURVE", but the name comes back as it was registered.
    EXPECT_EQ(GetClassName(w, name, sizeof name), 8);
    EXPECT_STREQ(name, "BioCurve");
    WNDCLASS info{};
    ASSERT_TRUE(GetClassInfo(0, "biocurve", &info));
    EXPECT_STREQ(info.lpszMenuName, "BiorhythmMenu");
    // Order matters here: the class can only go once its last window has gone, so the same call
    // fails before DestroyWindow and succeeds after it.
    EXPECT_FALSE(UnregisterClass("BioCurve", 0)) << "a window still uses it";
    DestroyWindow(w);
    EXPECT_TRUE(UnregisterClass("BioCurve", 0));
    EXPECT_EQ(CreateWindow("BioCurve", "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr), 0);
}

TEST_F(Classes, ExtraBytesAreBoundedAndTheKnownIndexesAnswer) {
    WNDCLASS wc{};
    wc.lpfnWndProc = Quiet;
    wc.cbClsExtra = 2;
    // Six bytes hold a word at 0 (bytes 0 to 1) and a long at 2 (bytes 2 to 5). A long at 4 would
    // need bytes 4 to 7, so it is refused below.
    wc.cbWndExtra = 6;
    wc.hbrBackground = COLOR_WINDOW + 1;
    wc.hInstance = 0x0101;
    wc.lpszClassName = "Extra";
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND parent = make(WS_POPUP, 0, 0, 100, 100);
    HWND w = CreateWindow("Extra", "", WS_CHILD | WS_BORDER, 0, 0, 10, 10, parent, 44, 0x0101, nullptr);
    ASSERT_NE(w, 0);
    // The setter returns the former value, so the 0 also shows that the extra bytes start out
    // cleared.
    EXPECT_EQ(SetWindowWord(w, 0, 0x1234), 0);
    EXPECT_EQ(GetWindowWord(w, 0), 0x1234);
    EXPECT_EQ(SetWindowLong(w, 2, 0x11223344), 0);
    EXPECT_EQ(GetWindowLong(w, 2), 0x11223344);
    EXPECT_EQ(SetWindowLong(w, 4, 1), 0) << "past the end";
    EXPECT_EQ(GetWindowWord(w, GWW_ID), 44);
    EXPECT_EQ(GetWindowWord(w, GWW_HINSTANCE), 0x0101);
    EXPECT_EQ(GetWindowWord(w, GWW_HWNDPARENT), parent);
    EXPECT_EQ(GetWindowLong(w, GWL_STYLE) & WS_BORDER, WS_BORDER);
    EXPECT_EQ(GetClassWord(w, GCW_HBRBACKGROUND), COLOR_WINDOW + 1);
    // Class extra bytes follow the same rule with a size of 2: the word at 0 fits, the word at 2
    // would need bytes 2 to 3.
    EXPECT_EQ(SetClassWord(w, 0, 7), 0);
    EXPECT_EQ(GetClassWord(w, 0), 7);
    EXPECT_EQ(SetClassWord(w, 2, 7), 0) << "past the end";
    EXPECT_EQ(GetClassWord(w, GCW_CBWNDEXTRA), 6);
}

TEST_F(Classes, SubclassingThroughTheWindowProcedureLong) {
    HWND w = make(WS_POPUP, 0, 0, 10, 10);
    // Both are static because a member function of a local class cannot use the automatic
    // variables around it. A static outlives one run of the test, hence the reset of the count.
    static int calls = 0;
    static LONG previous = 0;
    calls = 0;
    struct Sub {
        static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
            if (m == WM_USER) ++calls;
            return CallWindowProc(reinterpret_cast<WNDPROC>(FarToPtr(static_cast<DWORD>(previous))), h, m, wp, lp);
        }
    };
    // The long holds a far pointer, so the procedure goes in through PtrToFar and the old one is
    // turned back by FarToPtr before it is called. No message may reach Sub::Proc before this
    // assignment, since it would forward to an empty address.
    previous = SetWindowLong(w, GWL_WNDPROC, static_cast<LONG>(PtrToFar(reinterpret_cast<const void*>(Sub::Proc))));
    ASSERT_NE(previous, 0);
    clearLog();
    SendMessage(w, WM_USER, 1, 2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(of(w, WM_USER).size(), 1u) << "the old procedure still answers";
}

TEST_F(Classes, MetricsAndColoursAreThoseOfWindows31) {
    struct Metric {
        int16_t index, value;
    };
    const Metric metrics[] = {{SM_CXSCREEN, 1024}, {SM_CYSCREEN, 768}, {SM_CYCAPTION, 20}, {SM_CXBORDER, 1},
                              {SM_CXFRAME, 4},     {SM_CXDLGFRAME, 4}, {SM_CYMENU, 18},    {SM_CXVSCROLL, 17},
                              {SM_CXSIZE, 18},     {SM_CXICON, 32},    {SM_CXDOUBLECLK, 4}, {SM_MOUSEPRESENT, 1}};
    for (const Metric& m : metrics) EXPECT_EQ(GetSystemMetrics(m.index), m.value) << m.index;
    struct Colour {
        int16_t index;
        COLORREF value;
    };
    const Colour colours[] = {{COLOR_ACTIVECAPTION, RGB(0, 0, 128)},   {COLOR_INACTIVECAPTION, RGB(255, 255, 255)},
                              {COLOR_APPWORKSPACE, RGB(255, 255, 255)}, {COLOR_BTNFACE, RGB(192, 192, 192)},
                              {COLOR_BTNSHADOW, RGB(128, 128, 128)},    {COLOR_WINDOWFRAME, RGB(0, 0, 0)},
                              {COLOR_CAPTIONTEXT, RGB(255, 255, 255)},  {COLOR_WINDOW, RGB(255, 255, 255)}};
    for (const Colour& c : colours) EXPECT_EQ(GetSysColor(c.index), c.value) << c.index;
}

TEST_F(Classes, TextsAreCopiedWithinTheBuffer) {
    HWND w = make(WS_OVERLAPPED | WS_CAPTION, 0, 0, 100, 50, 0, 0, "Partner-Curve");
    // Eight bytes leave room for seven characters and the terminator, so "Partner-Curve" is cut to
    // "Partner" and 7 is returned. GetWindowTextLength still reports the full 13.
    char small[8];
    EXPECT_EQ(GetWindowText(w, small, sizeof small), 7);
    EXPECT_STREQ(small, "Partner");
    EXPECT_EQ(GetWindowTextLength(w), 13);
    SetWindowText(w, "BioCurve  -  1993, 05, 01");
    char all[40];
    GetWindowText(w, all, sizeof all);
    EXPECT_STREQ(all, "BioCurve  -  1993, 05, 01");
    EXPECT_EQ(backend.title(w), "BioCurve  -  1993, 05, 01");
    EXPECT_EQ(FindWindow("trace", "BioCurve  -  1993, 05, 01"), w);
}

} // namespace
} // namespace usertest
