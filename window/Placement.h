#pragma once

// Where the window opens: at its design position when the whole window fits
// the screen's available area there, else at the nearest position where it
// fits, so that O.K. and New Game are never out of reach on a small screen.

#include <QPoint>
#include <QRect>

namespace tessaro {

// The top-left corner for a window whose frame is `frame` at the design
// position, on a screen whose available area is `available`. A window larger
// than the area keeps its top-left corner in it, where the menu is.
QPoint fittedPosition(const QRect& frame, const QRect& available);

} // namespace tessaro
