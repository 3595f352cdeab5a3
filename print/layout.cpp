/*
 * Turns page size, percentages and face lists into the pixel values of the chart. GETPRTVALUE
 * fixes a box width divisible by 30, from which the day width follows, and the curve functions
 * take that day width. Font choice runs from GETTEXTHEIGHT through NEARFONTSIZE, which may
 * overwrite the caller's face name.
 */
#include "print/layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "state/name_tables.h"

const DetailValues DEFAULT_DETAIL_VALUES = {
    {2.8, 1.4, 1.8}, {0.62, 0.6, 0.59}, 5, 0.66, 4, 3, 2, {1.6, 2.8, 2.0, 1.2, 1.2},
};

// The fallback faces, positions 0 to 6, are the faces of the program's name table.
const LPCSTR* const FALLBACK_FACES = UsedText + 3;

BoxGeometry GETPRTVALUE(int16_t ptCX, int16_t ptCY, int16_t pcWidth, int16_t pcHeight) {
    BoxGeometry box{};
    box.pspace = ptCX * ((100.0 - pcWidth) / 100.0);
    const int space = static_cast<int>(box.pspace);
    // Integer division rounds down to whole day columns. For a page 2000 wide at 80 percent, space
    // is 400, 1600 / 30 * 30 gives 1590, and pleftX becomes 10 / 2 + 200 = 205, which leaves 205
    // on the right as well.
    box.pboxHorz = static_cast<int16_t>((ptCX - space) / 30 * 30);
    box.pboxVert = static_cast<int16_t>(ptCY * (pcHeight / 100.0));
    box.pleftX = static_cast<int16_t>((ptCX - box.pboxHorz - space) / 2 + space / 2);
    return box;
}

int16_t GETFONTNUMBER(const FaceList& faces, const char* face) {
    for (int16_t slot = 0; slot < faces.count; ++slot)
        if (std::strcmp(faces.names[slot], face) == 0) return slot;
    return -1;
}

int16_t NEARFONTSIZE(const FaceList& faces, char (&face)[FACE_NAME_SIZE], int16_t start,
                     double percent, int16_t ptCY) {
    if (GETFONTNUMBER(faces, face) < 0) {
        for (int16_t position = std::max<int16_t>(start, 0); position < 7; ++position) {
            if (GETFONTNUMBER(faces, FALLBACK_FACES[position]) >= 0) {
                // The copy fits, because this name has just been found equal to one in a
                // FACE_NAME_SIZE slot.
                std::strcpy(face, FALLBACK_FACES[position]);
                break;
            }
        }
    }
    // The fraction is cut off: 1.5 percent of 2990 is 44.85 and gives 44.
    return static_cast<int16_t>(ptCY * percent / 100.0);
}

FontHeights GETTEXTHEIGHT(const FaceList& faces, char (&textBio)[FACE_NAME_SIZE],
                          char (&textSmall)[FACE_NAME_SIZE], char (&textNormal)[FACE_NAME_SIZE],
                          const double (&fontHeight)[3], int16_t ptCY) {
    FontHeights heights{};
    heights.size[TITLE_FONT] = NEARFONTSIZE(faces, textBio, 0, fontHeight[0], ptCY);
    heights.size[SMALL_FONT] = NEARFONTSIZE(faces, textSmall, 4, fontHeight[1], ptCY);
    heights.size[NORMAL_FONT] = NEARFONTSIZE(faces, textNormal, 1, fontHeight[2], ptCY);
    return heights;
}

LOGFONT ChartFontRecord(ChartFont font, int16_t height, double widthShare, const char* face) {
    LOGFONT record{};
    record.lfHeight = height;
    record.lfWidth = static_cast<int16_t>(height * widthShare);
    record.lfItalic = font == SMALL_FONT;
    // The last byte stays zero from the initialisation, so a longer name is cut but still
    // terminated.
    std::strncpy(record.lfFaceName, face, LF_FACESIZE - 1);
    return record;
}

double CurveHalfPeriod(Rhythm rhythm, int16_t dayWidth) {
    switch (rhythm) {
    // Half of a 23 day period; the next two are halves of 28 and 33 days.
    case BODY: return dayWidth * 11.5;
    case FEELING: return dayWidth * 14;
    case INTELLECT: return dayWidth * 16.5;
    }
    return 0;
}

int16_t CurveY(Rhythm rhythm, int16_t x, int16_t phase, int16_t dayWidth, int16_t halfHeight) {
    const double half = CurveHalfPeriod(rhythm, dayWidth);
    // Adding half shifts the sine by half a turn and so flips its sign, since rows count
    // downwards. For FEELING with dayWidth 10, halfHeight 100 and phase 0, half is 140: x 0 gives
    // row 100, the zero line, and x 70 gives row 0, the top. half is a divisor, so dayWidth must
    // not be 0.
    return static_cast<int16_t>(
        halfHeight * std::sin((x + half + dayWidth * phase) * (3.141592 / half)) + halfHeight);
}

int16_t SampleStep(int16_t boxWidth) {
    // A width from GETPRTVALUE is a multiple of 30 and gets 10 at the first test.
    for (int16_t step = 10; step > 1; --step)
        if (boxWidth % step == 0) return step;
    return 1;
}

int16_t MarkHalfSize(int16_t ptLines) {
    switch (ptLines) {
    case 1: return 3;
    case 2: return 4;
    default: return 5;
    }
}

int16_t DateGapDivisor(int16_t infoTextPos2) {
    return std::max<int16_t>(infoTextPos2, 1);
}
