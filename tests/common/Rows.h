#pragma once

// Rows for a test to play, worked out from the game's hidden row, and one
// way to fill the row in play whatever clicks it (the game's handlers, or
// the real widgets).

#include "Form1.h"

#include <algorithm>

namespace tessaro::testing {

using Row = IndexedArray<int, kCodeLength>;

inline Row secretOf(const Form1& form)
{
    return {form.Secret[0], form.Secret[1], form.Secret[2], form.Secret[3], form.Secret[4]};
}

// A brick that an Easy (all different) hidden row does not hold: the first,
// or the one after `skip` others; -1 if none.
inline int brickNotIn(const Row& code, int skip = 0)
{
    for (int k = 0; k < kBrickKinds; ++k)
        if (std::find(code.begin(), code.end(), k) == code.end() && skip-- == 0)
            return k;
    return -1;
}

// Fills the row in play as a player does: for each cell, its brick in the
// palette, then the cell.
template <typename PaletteClick, typename CellClick>
void fillRow(const Form1& form, const Row& bricks, PaletteClick palette, CellClick cell)
{
    for (int c = 0; c < kCellsPerRow; ++c) {
        palette(bricks[c]);
        cell(cellIndex(form.CurRow, c));
    }
}

} // namespace tessaro::testing
