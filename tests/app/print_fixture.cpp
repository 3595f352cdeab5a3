#include "tests/app/print_fixture.h"

#include "kernel.h"
#include "platform/gdi/printer/page_setup.h"
#include "print/chart_state.h"
#include "tests/print/chart_checks.h"

namespace apptest {

namespace fs = std::filesystem;
using w16::printer::RenderedPage;

void PrintProgram::SetUp() {
    Program::SetUp();
    WriteIni("[Biorhythm]\nSuperUserBirthday=1990,5,17\n");
}

std::vector<fs::path> PrintProgram::Prints() const {
    std::vector<fs::path> files;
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
    fs::remove(files[0]);
    ASSERT_FALSE(paper.empty()) << paper.error();
    HDC printer = CreateDC("PDF", "PDF Printer", "PDF:", nullptr);
    ASSERT_NE(printer, 0);
    const ChartPage page = CurrentChartPage();
    const printtest::ChartPlan plan = printtest::PlanOn(printer, page);
    DeleteDC(printer);
    const auto margin = static_cast<int16_t>(w16::printer::GeometryOf({}).marginPixels);
    printtest::ExpectPrintedChart(paper, page, plan, POINT{margin, margin});
}

} // namespace apptest
