#include "Placement.h"

#include <algorithm>

namespace tessaro {

QPoint fittedPosition(const QRect& frame, const QRect& available)
{
    if (available.isEmpty())
        return frame.topLeft();
    // The furthest a corner may go right or down with the frame still inside;
    // never left of or above the area itself.
    const int maxX = std::max(available.left(), available.right() + 1 - frame.width());
    const int maxY = std::max(available.top(), available.bottom() + 1 - frame.height());
    return {std::clamp(frame.left(), available.left(), maxX), std::clamp(frame.top(), available.top(), maxY)};
}

} // namespace tessaro
