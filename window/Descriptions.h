#pragma once

// What the board tells assistive technology beside its pictures and
// captions, worked out from the game alone. Rows are counted as the player
// counts them: from 1 at the bottom, where play starts.

#include "Form1.h"

#include <QString>

#include <optional>

namespace tessaro {

// A board cell's name: "row 1, cell 3", and the brick it shows, if any.
QString boardCellName(int index, std::optional<Byte> brick);

// What a result label tells beside its caption: the row, and whether it is in
// play, scored this round (the last one scored says which row comes next) or
// not played yet.
QString resultDescription(const Form1& form, int row);

} // namespace tessaro
