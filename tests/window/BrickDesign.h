#pragma once

// The brick pictures as designed, pixel by pixel: the tests' own copy of the
// design, kept apart from the code that draws them.

#include "Controls.h"

#include <QColor>

namespace tessaro::testing {

// The design of every brick: . face grey, D dark grey, L white, C disc colour.
inline const IndexedArray<const char*, 17> kDesign{{
    ".DDDDDDDDDDDDDDD.",
    "D...............L",
    "D...............L",
    "D.....DDDDD.....L",
    "D....DCCCCCD....L",
    "D...DCCCCCCCD...L",
    "D..DCCCCCCCCCD..L",
    "D..DCCCCCCCCCD..L",
    "D..DCCCCCCCCCD..L",
    "D..DCCCCCCCCCD..L",
    "D..DCCCCCCCCCD..L",
    "D...DCCCCCCCD...L",
    "D....DCCCCCD....L",
    "D.....DDDDD.....L",
    "D...............L",
    "D...............L",
    ".LLLLLLLLLLLLLLL.",
}};

inline const IndexedArray<QRgb, kBrickKinds> kDiscColour{{0, qRgb(255, 0, 0), qRgb(0, 0, 255),
                                                          qRgb(0, 191, 0), qRgb(255, 255, 0), qRgb(0, 0, 0),
                                                          qRgb(255, 255, 255), qRgb(255, 0, 255)}};

inline QRgb expectedPixel(int brick, int x, int y)
{
    const bool disc = x >= 3 && x <= 13 && y >= 3 && y <= 13;
    switch (kDesign[y][x]) {
    case 'D':
        return brick == 0 && disc ? qRgb(192, 192, 192) : qRgb(128, 128, 128);
    case 'L':
        return qRgb(255, 255, 255);
    case 'C':
        return brick == 0 ? qRgb(192, 192, 192) : kDiscColour[brick];
    default:
        return qRgb(192, 192, 192);
    }
}

} // namespace tessaro::testing
