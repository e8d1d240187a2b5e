#include "BrickNumbers.h"

#include "Contrast.h"
#include "Controls.h"

namespace tessaro {
namespace {

// A 3 x 5 pixel figure for each digit, five rows a digit: # ink, . the brick.
constexpr std::size_t kGlyphRows = 5;
constexpr IndexedArray<const char*, std::size_t{kBrickKinds} * kGlyphRows> kGlyphs{{
    "###", "#.#", "#.#", "#.#", "###", // 0
    ".#.", "##.", ".#.", ".#.", "###", // 1
    "###", "..#", "###", "#..", "###", // 2
    "###", "..#", "###", "..#", "###", // 3
    "#.#", "#.#", "###", "..#", "..#", // 4
    "###", "#..", "###", "..#", "###", // 5
    "###", "#..", "###", "#.#", "###", // 6
    "###", "..#", "..#", ".#.", ".#.", // 7
}};

} // namespace

bool numberPixel(int digit, int x, int y)
{
    return kGlyphs[digit * static_cast<int>(kGlyphRows) + y][x] == '#';
}

QRgb numberColourOn(QRgb background)
{
    const QColor behind(background);
    return contrast(Qt::black, behind) >= contrast(Qt::white, behind) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
}

void drawBrickNumber(QImage& picture, int brick)
{
    // The middle of the brick is all one colour: the disc, or the empty tile's face.
    const QRgb ink = numberColourOn(picture.pixel(kNumberArea.center()));
    for (int y = 0; y < kNumberArea.height(); ++y)
        for (int x = 0; x < kNumberArea.width(); ++x)
            if (numberPixel(brick, x, y))
                picture.setPixel(kNumberArea.left() + x, kNumberArea.top() + y, ink);
}

} // namespace tessaro
