#pragma once

// Brick numbers, for players who tell bricks apart better by number than by
// colour: each brick can carry its index 0..7, the digit that keyboard play
// types for it, in the middle of the brick.

#include <QImage>
#include <QRect>

namespace tessaro {

// Where the digit stands in a 17 x 17 brick picture: 3 x 5 whole pixels in
// the middle, inside the disc of a coloured brick.
inline constexpr QRect kNumberArea{7, 6, 3, 5};

// Whether glyph pixel (x, y), counted from the top-left of kNumberArea, is
// part of digit 0..7.
bool numberPixel(int digit, int x, int y);

// Black or white, whichever stands out more against the colour behind.
QRgb numberColourOn(QRgb background);

// Draws `brick`'s digit onto its picture, in the colour that stands out
// against what the picture shows behind it.
void drawBrickNumber(QImage& picture, int brick);

} // namespace tessaro
