/*
 * Drives the program's printing for the tests and checks the paper that comes out. A job can be
 * started through the menu, or directly by PrintWatched, which sets up the same globals and swaps
 * in a progress procedure that records what it is sent. Finished documents are collected from the
 * print folder, rendered to pixels and compared with a plan computed from the program's current
 * state. That state must therefore still be the one that was printed when the check runs.
 */
#include "tests/app/print_fixture.h"

#include "kernel.h"
#include "platform/gdi/printer/page_setup.h"
#include "print/chart_state.h"
#include "print/print_job.h"
#include "state/proc_cast.h"
#include "state/registry.h"
#include "tests/print/chart_checks.h"

namespace apptest {

namespace fs = std::filesystem;
using w16::printer::RenderedPage;

namespace {

// The progress box's procedure, watched.
struct ProgressSpy {
    // Static because a window procedure carries no object; PrintWatched resets both fields before
    // each job.
    static inline std::vector<int> values;
    static inline bool cancelAtSpooling = false;
    static BOOL Proc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
        // wParam 0 is the dialog manager's DM_GETDEFID, of the same number.
        if (message == WM_USER && wParam != 0) {
            values.push_back(wParam);
            // Posted, not sent, so this message is handled to its end before the cancel arrives
            // through the message queue.
            if (cancelAtSpooling && wParam == 85) PostMessage(box, WM_COMMAND, IDCANCEL, 0);
        }
        return PRINTABORTDLG(box, message, wParam, lParam);
    }
};

} // namespace

std::vector<int> PrintProgram::PrintWatched(bool cancelWhileSpooling) {
    ProgressSpy::values.clear();
    ProgressSpy::cancelAtSpooling = cancelWhileSpooling;
    hPtrDC = GETDEFPRINTERDC();
    EXPECT_NE(hPtrDC, 0);
    PtCX = GetDeviceCaps(hPtrDC, HORZRES);
    PtCY = GetDeviceCaps(hPtrDC, VERTRES);
    GETPRTVALUE();
    GETFONTNAME(hWndFrame);
    SETDANGERDAY();
    PlpitAbort = CastProc<FARPROC>(PRINTABORTMSG);
    PlpitAbortDlg = CastProc<FARPROC>(ProgressSpy::Proc);
    PRINTBIOCURVE(hWndFrame, hPtrDC);
    DeleteDC(hPtrDC);
    // Cleared after the delete so that no dead handle stays in the global.
    hPtrDC = 0;
    return ProgressSpy::values;
}

void PrintProgram::SetUp() {
    Program::SetUp();
    WriteIni("[Biorhythm]\nSuperUserBirthday=1990,5,17\n");
}

std::vector<fs::path> PrintProgram::Prints() const {
    std::vector<fs::path> files;
    // Iterating over a folder that does not exist would throw; a missing folder counts as no
    // prints.
    if (fs::exists(PrintFolder()))
        for (const auto& entry : fs::directory_iterator(PrintFolder()))
            files.push_back(entry.path());
    return files;
}

std::string PrintProgram::Field(HWND dialog, int id) const {
    return Text(GetDlgItem(dialog, static_cast<int16_t>(id)));
}

void PrintProgram::ClickButton(HWND dialog, int id) {
    HWND button = GetDlgItem(dialog, static_cast<int16_t>(id));
    ASSERT_NE(button, 0) << "no control " << id;
    Click(button, 5, 5);
}

std::string PrintProgram::Profile(const char* section, const char* key) const {
    char value[256] = {};
    GetProfileString(section, key, "", value, sizeof value);
    return value;
}

void PrintProgram::ExpectChartPrinted(const std::string& pngName) {
    const std::vector<fs::path> files = Prints();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), "bio -- Quillon.pdf");
    const RenderedPage paper = RenderedPage::Render(files[0].string(), 300, PngPath(pngName));
    // Removed once it is rendered, and before the ASSERT, so that a failed rendering does not
    // leave a second file for the next call, which insists on exactly one.
    fs::remove(files[0]);
    ASSERT_FALSE(paper.empty()) << paper.error();
    HDC printer = CreateDC("PDF", "PDF Printer", "PDF:", nullptr);
    ASSERT_NE(printer, 0);
    const ChartPage page = CurrentChartPage();
    const printtest::ChartPlan plan = printtest::PlanOn(printer, page);
    DeleteDC(printer);
    // The page's coordinates start at the printable area, so the margin moves them onto the full
    // sheet.
    const auto margin = static_cast<int16_t>(w16::printer::GeometryOf({}).marginPixels);
    printtest::ExpectPrintedChart(paper, page, plan, POINT{margin, margin});
}

} // namespace apptest
