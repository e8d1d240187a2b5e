#pragma once

// A brick image as the screen shows it at the scale QT_SCALE_FACTOR sets (1
// when unset): each device pixel must be one of the picture pixels it
// covers, never a blend of them; at a whole scale exactly one.

#include "BrickPictures.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessaro::testing {

inline double scaleFactor()
{
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    return factor > 0 ? factor : 1.0;
}

// The picture pixels that device pixel `device` covers, along one axis.
inline std::pair<int, int> covered(int device, double factor)
{
    const int first = static_cast<int>(std::floor(device / factor));
    const int last = static_cast<int>(std::ceil((device + 1) / factor)) - 1;
    return {first, std::min(last, kBrickPixels - 1)};
}

// Empty when the image, grabbed at the screen's scale, shows the brick as
// `pixel` gives it, each device pixel one of the picture pixels it covers,
// unblended (at a whole scale exactly one); else where it does not.
template <typename Pixel>
QString shownAs(QWidget* view, Pixel pixel)
{
    const double factor = scaleFactor();
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int side = static_cast<int>(std::ceil(kBrickPixels * factor));
    if (shown.size() != QSize(side, side))
        return QStringLiteral("size %1 x %2").arg(shown.width()).arg(shown.height());
    for (int y = 0; y < side; ++y) {
        const auto [top, bottom] = covered(y, factor);
        for (int x = 0; x < side; ++x) {
            const auto [left, right] = covered(x, factor);
            const QRgb device = shown.pixel(x, y) | 0xFF000000;
            bool fromPicture = false;
            for (int py = top; py <= bottom && !fromPicture; ++py)
                for (int px = left; px <= right && !fromPicture; ++px)
                    fromPicture = device == pixel(px, py);
            if (!fromPicture)
                return QStringLiteral("device pixel %1, %2 is %3").arg(x).arg(y).arg(device, 8, 16);
        }
    }
    return {};
}

} // namespace tessaro::testing
