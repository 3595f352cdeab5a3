// The printed chart's arithmetic: box geometry, font heights and faces, font records, the
// curve samples and the mark size. Pure: every input is a parameter, so it is tested without
// a printer.
//
// Implements: GETPRTVALUE, NEARFONTSIZE, GETTEXTHEIGHT, GETFONTNUMBER (on a face list given
// as a parameter), the fallback faces of UsedText, the detail defaults, ChartFontRecord,
// CurveY, CurveHalfPeriod, SampleStep, MarkHalfSize, DateGapDivisor.
// Leaves out: the program-wide copies of these values and the drawing itself.
#pragma once

#include <cstdint>

#include "gdi.h"

constexpr int FACE_NAME_SIZE = 32;
constexpr int FACE_LIST_SLOTS = 30;

// Face names that a device offers, in the order it listed them.
struct FaceList {
    char names[FACE_LIST_SLOTS][FACE_NAME_SIZE];
    int16_t count;
};

// The layout settings the page reads. Faces are kept apart: the fallback walk rewrites them.
struct ChartLayout {
    int16_t pcWidth, pcHeight; // box size in percent of the printable area
    int16_t ptLines;           // curve pen width, also the mark size
    int16_t showDanger;
    int16_t showLine;     // 0 no grid, 1 every 5th day, else every day
    int16_t lineStyle;    // 0 dotted, else solid
    double fontHeight[3]; // title, small, normal, in percent of the printable height
    double fontSize[3];   // average character width as a share of the height
    int16_t titlePos;
    int16_t infoTextPos1, infoTextPos2;
    double bioBoxPos;
    int16_t textPosition;
    double textGap[5];
};

// The fine placement values that "Default" restores, and that a missing key reads as.
struct DetailValues {
    double fontHeight[3];
    double fontSize[3];
    int16_t titlePos;
    double bioBoxPos;
    int16_t textPosition;
    int16_t infoTextPos1, infoTextPos2;
    double textGap[5];
};
extern const DetailValues DEFAULT_DETAIL_VALUES;

struct BoxGeometry {
    double pspace;    // width the box leaves free
    int16_t pboxHorz; // a multiple of 30: one column per day
    int16_t pboxVert;
    int16_t pleftX;

    int16_t dayWidth() const { return static_cast<int16_t>(pboxHorz / 30); }
    int16_t halfHeight() const { return static_cast<int16_t>(pboxVert / 2); }
};

BoxGeometry GETPRTVALUE(int16_t ptCX, int16_t ptCY, int16_t pcWidth, int16_t pcHeight);

enum ChartFont : int16_t { TITLE_FONT, SMALL_FONT, NORMAL_FONT };

// Requested pixel heights of the three fonts.
struct FontHeights {
    int16_t size[3]; // FontBioSize, FontSmallSize, FontNormalSize
};

// The slot of the face in the list, -1 when it is not there; exact comparison.
int16_t GETFONTNUMBER(const FaceList& faces, const char* face);
// The fallback faces, positions 0 to 6 (UsedText from its fourth entry on).
extern const LPCSTR* const FALLBACK_FACES;
// The height of one font; a face the list lacks becomes the first listed fallback from
// start on (none listed, or start past the end: unchanged).
int16_t NEARFONTSIZE(const FaceList& faces, char (&face)[FACE_NAME_SIZE], int16_t start,
                     double percent, int16_t ptCY);
// The three fonts: title from fallback 0, small from 4, normal from 1.
FontHeights GETTEXTHEIGHT(const FaceList& faces, char (&textBio)[FACE_NAME_SIZE],
                          char (&textSmall)[FACE_NAME_SIZE], char (&textNormal)[FACE_NAME_SIZE],
                          const double (&fontHeight)[3], int16_t ptCY);

// The logical font of one chart font: height, width share, italic for the small font only;
// every other field zero.
LOGFONT ChartFontRecord(ChartFont font, int16_t height, double widthShare, const char* face);

enum Rhythm : int16_t { BODY, FEELING, INTELLECT };
// Half the period of a rhythm in pixels, for a day width.
double CurveHalfPeriod(Rhythm rhythm, int16_t dayWidth);
// The row of a curve at box x: positive rhythm values above the zero line at halfHeight.
int16_t CurveY(Rhythm rhythm, int16_t x, int16_t phase, int16_t dayWidth, int16_t halfHeight);
// The curves' sample step in box pixels: the largest of 10 .. 1 dividing the box width.
int16_t SampleStep(int16_t boxWidth);
// Half the side of a curve mark for a pen width.
int16_t MarkHalfSize(int16_t ptLines);
// The divisor of the gap under the box; a stored 0 must not divide.
int16_t DateGapDivisor(int16_t infoTextPos2);
