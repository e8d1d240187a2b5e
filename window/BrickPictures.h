#pragma once

// The eight 17 x 17 brick pictures, drawn once from their pixel pattern.

#include <QImage>
#include <QString>

namespace tessaro {

inline constexpr int kBrickPixels = 17;

// The picture of brick 0..7, as designed or carrying its number. Any other
// index is a programming error (asserted in debug builds).
const QImage& brickPicture(int brick, bool numbered = false);

// What brick 0..7 is called when read out: "empty tile", "red", ...
QString brickName(int brick);

} // namespace tessaro
