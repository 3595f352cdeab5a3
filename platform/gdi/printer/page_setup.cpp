/*
 * Turns paper, orientation and resolution into names, codes and page measurements. One table holds
 * the facts about each paper, and the lookups by enumerator, name and code all search it.
 * GeometryOf starts from its portrait sizes and derives the sheet in points and the printable area
 * in pixels.
 */
#include "platform/gdi/printer/page_setup.h"

#include "platform/kernel/text.h"
#include "print.h"

#include <algorithm>
#include <cmath>

namespace w16::printer {
namespace {

// Every Paper enumerator needs a row, because InfoOf dereferences its search result without
// checking for the end.
constexpr PaperInfo kPapers[] = {
    {Paper::Letter, "Letter", DMPAPER_LETTER, 2159, 2794, "na_letter_8.5x11in"},
    {Paper::A4, "A4", DMPAPER_A4, 2100, 2970, "iso_a4_210x297mm"},
    {Paper::Legal, "Legal", DMPAPER_LEGAL, 2159, 3556, "na_legal_8.5x14in"},
};

int PixelsOf(int tenthsMm, int dpi) {
    // An inch is 254 tenths of a millimetre: Letter's 2159 at 300 dpi gives 2550 pixels.
    return static_cast<int>(std::lround(tenthsMm * dpi / 254.0));
}

} // namespace

const PaperInfo& InfoOf(Paper paper) {
    return *std::find_if(std::begin(kPapers), std::end(kPapers),
                         [paper](const PaperInfo& info) { return info.paper == paper; });
}

std::optional<Paper> PaperNamed(std::string_view name) {
    for (const PaperInfo& info : kPapers)
        if (EqualNoCase(name, info.name)) return info.paper;
    return std::nullopt;
}

std::optional<Paper> PaperOfCode(int dmPaper) {
    for (const PaperInfo& info : kPapers)
        if (info.dmPaper == dmPaper) return info.paper;
    return std::nullopt;
}

std::optional<Orientation> OrientationNamed(std::string_view name) {
    if (EqualNoCase(name, "Portrait")) return Orientation::Portrait;
    if (EqualNoCase(name, "Landscape")) return Orientation::Landscape;
    return std::nullopt;
}

const char* NameOf(Orientation orientation) {
    return orientation == Orientation::Portrait ? "Portrait" : "Landscape";
}

bool IsSupportedResolution(int dpi) {
    return std::find(std::begin(kResolutions), std::end(kResolutions), dpi) !=
           std::end(kResolutions);
}

PageGeometry GeometryOf(const PageSetup& setup, int margin) {
    const PaperInfo& info = InfoOf(setup.paper);
    int across = info.widthTenthsMm, down = info.heightTenthsMm;
    // Swapping first makes all the values below follow the sheet as oriented.
    if (setup.orientation == Orientation::Landscape) std::swap(across, down);

    PageGeometry page;
    page.widthPoints = across * 72.0 / 254.0;
    page.heightPoints = down * 72.0 / 254.0;
    page.dpi = setup.dpi;
    // An inch is 2540 hundredths of a millimetre. 635 at 300 dpi gives 75 pixels; at 150 dpi 37.5
    // is cut to 37. Letter at 300 dpi is then 2550 - 150 = 2400 pixels wide.
    page.marginPixels = margin * setup.dpi / 2540;
    page.printableWidth = PixelsOf(across, setup.dpi) - 2 * page.marginPixels;
    page.printableHeight = PixelsOf(down, setup.dpi) - 2 * page.marginPixels;
    return page;
}

} // namespace w16::printer
