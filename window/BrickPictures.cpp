#include "BrickPictures.h"

#include "BrickNumbers.h"
#include "Controls.h"

#include <QtGlobal>

namespace tessaro {
namespace {

// Every brick has this sunken frame; bricks 1 to 7 fill C with their colour,
// the empty tile has no disc and no ring.
//   .  face grey    D  dark grey    L  white    C  the disc colour
constexpr IndexedArray<const char*, kBrickPixels> kPattern{{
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

constexpr QRgb kFace = 0xFFC0C0C0;
constexpr QRgb kDark = 0xFF808080;
constexpr QRgb kLight = 0xFFFFFFFF;

constexpr IndexedArray<QRgb, kBrickKinds> kDisc{{
    0,          // the empty tile has no disc
    0xFFFF0000, // red
    0xFF0000FF, // blue
    0xFF00BF00, // green
    0xFFFFFF00, // yellow
    0xFF000000, // black
    0xFFFFFFFF, // white
    0xFFFF00FF, // magenta
}};

QImage drawBrick(int brick)
{
    QImage image(kBrickPixels, kBrickPixels, QImage::Format_RGB32);
    for (int y = 0; y < kBrickPixels; ++y) {
        for (int x = 0; x < kBrickPixels; ++x) {
            const bool inDisc = y >= 3 && y <= 13 && x >= 3 && x <= 13;
            QRgb pixel = kFace;
            switch (kPattern[y][x]) {
            case 'D':
                pixel = (inDisc && brick == kEmptyTile) ? kFace : kDark;
                break;
            case 'L':
                pixel = kLight;
                break;
            case 'C':
                pixel = brick == kEmptyTile ? kFace : kDisc[brick];
                break;
            default:
                break;
            }
            image.setPixel(x, y, pixel);
        }
    }
    return image;
}

} // namespace

const QImage& brickPicture(int brick, bool numbered)
{
    Q_ASSERT_X(brick >= 0 && brick < kBrickKinds, "brickPicture", "no such brick");
    // Drawn once each, so that every image showing a brick shares its picture.
    static const IndexedArray<QImage, kBrickKinds> pictures = [] {
        IndexedArray<QImage, kBrickKinds> all;
        for (int k = 0; k < kBrickKinds; ++k)
            all[k] = drawBrick(k);
        return all;
    }();
    static const IndexedArray<QImage, kBrickKinds> numberedPictures = [] {
        IndexedArray<QImage, kBrickKinds> all;
        for (int k = 0; k < kBrickKinds; ++k) {
            all[k] = pictures[k].copy();
            drawBrickNumber(all[k], k);
        }
        return all;
    }();
    return numbered ? numberedPictures[brick] : pictures[brick];
}

QString brickName(int brick)
{
    Q_ASSERT_X(brick >= 0 && brick < kBrickKinds, "brickName", "no such brick");
    return QString::fromLatin1(kBrickNames[brick]);
}

} // namespace tessaro
