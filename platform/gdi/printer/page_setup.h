// Paper, orientation and resolution of a printer, and the page geometry they give:
// the sheet in PDF points and the printable area in device pixels (HORZRES, VERTRES).
#pragma once

#include <optional>
#include <string_view>

namespace w16::printer {

enum class Paper { Letter, A4, Legal };
enum class Orientation { Portrait, Landscape };

inline constexpr int kResolutions[] = {150, 300, 600};

struct PageSetup {
    Paper paper = Paper::Letter;
    Orientation orientation = Orientation::Portrait;
    int dpi = 300;

    bool operator==(const PageSetup&) const = default;
};

struct PaperInfo {
    Paper paper;
    const char* name;    // as stored in the profile
    short dmPaper;       // DMPAPER_* code
    short widthTenthsMm; // portrait sheet
    short heightTenthsMm;
    const char* cupsMedia; // PWG media name
};

const PaperInfo& InfoOf(Paper paper);
std::optional<Paper> PaperNamed(std::string_view name);
std::optional<Paper> PaperOfCode(int dmPaper);
std::optional<Orientation> OrientationNamed(std::string_view name);
const char* NameOf(Orientation orientation);
bool IsSupportedResolution(int dpi);

struct PageGeometry {
    double widthPoints = 0; // the sheet as oriented
    double heightPoints = 0;
    int dpi = 0;
    int marginPixels = 0;    // unprintable border on every side
    int printableWidth = 0;  // HORZRES
    int printableHeight = 0; // VERTRES
};

// A quarter inch all round: what common laser and ink-jet printers can reach.
inline constexpr int kDefaultMargin = 635; // hundredths of a millimetre

// margin: the unprintable border on every side, in hundredths of a millimetre.
PageGeometry GeometryOf(const PageSetup& setup, int margin = kDefaultMargin);

} // namespace w16::printer
