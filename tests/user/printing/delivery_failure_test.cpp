/*
 * Prints a small page through the PDF printer and checks what the user is shown when ENDDOC
 * delivers the document or fails to. printTo stores the target folder first and then opens a
 * device context, so the job takes its folder from WIN.INI. The input script has to be in place
 * before printTo is called, because the error box runs its modal loop inside that call.
 */
#include "platform/gdi/printer/driver_settings.h"
#include "tests/user/printing/printing_fixture.h"

#include <fstream>

namespace printtest {
namespace {

using w16::printer::DriverKind;
using w16::printer::DriverSettings;

constexpr char kPdf[] = "PDF Printer";

// Joins the texts of the direct children, one per line, so a message can be looked for without
// knowing which control holds it.
std::string textsOf(HWND window) {
    std::string all;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char buffer[512] = {};
        GetWindowText(child, buffer, sizeof buffer);
        all += buffer;
        all += '\n';
    }
    return all;
}

class DeliveryFailure : public PrintingTest {
  protected:
    // Prints one small page to the PDF printer writing into folder; the result of ENDDOC.
    int16_t printTo(const std::string& folder) {
        DriverSettings settings;
        settings.folder = folder;
        w16::printer::StoreSettings(kPdf, DriverKind::Pdf, "WIN.INI", settings);
        HDC dc = CreateDC("PDF", kPdf, "PDF:", nullptr);
        EXPECT_NE(dc, 0);
        const char name[] = "Chart";
        // STARTDOC takes the length without the terminating zero: sizeof name is 6, so 5 is passed
        // for "Chart".
        EXPECT_GT(Escape(dc, STARTDOC, sizeof name - 1, name, nullptr), 0);
        Rectangle(dc, 10, 10, 200, 100);
        EXPECT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
        const int16_t result = Escape(dc, ENDDOC, 0, nullptr, nullptr);
        DeleteDC(dc);
        return result;
    }
};

TEST_F(DeliveryFailure, AnUnwritableFolderIsToldInAnErrorBox) {
    const std::filesystem::path occupied = home() / "occupied";
    // A plain file at this path means it cannot serve as a folder, so delivery fails.
    std::ofstream(occupied) << "a file where the folder should be";
    const size_t beepsBefore = backend.beeps().size();
    bool shown = false;
    script({look([&](HWND box) {
                shown = true;
                ASSERT_NE(box, owner);
                char caption[64] = {};
                GetWindowText(box, caption, sizeof caption);
                EXPECT_STREQ(caption, "Error");
                EXPECT_NE(textsOf(box).find("\"Chart\" could not be printed"), std::string::npos) << textsOf(box);
                ASSERT_EQ(backend.beeps().size(), beepsBefore + 1);
                EXPECT_EQ(backend.beeps().back(), static_cast<UINT>(MB_ICONSTOP));
            }),
            press(VK_RETURN)});
    EXPECT_EQ(printTo(occupied.string()), SP_ERROR);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(scriptDone());
    EXPECT_EQ(GetActiveWindow(), owner);
}

TEST_F(DeliveryFailure, ADeliveredDocumentShowsNothing) {
    std::filesystem::create_directories(home() / "Prints");
    // With no steps queued, a box that waited for input would fail the test in the idle handler.
    script({});
    EXPECT_GT(printTo((home() / "Prints").string()), 0);
    EXPECT_TRUE(std::filesystem::exists(home() / "Prints" / "Chart.pdf"));
    EXPECT_EQ(backend.beeps().size(), 0u);
}

} // namespace
} // namespace printtest
