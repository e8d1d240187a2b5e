#pragma once

// Playing from the keyboard, through the very click handlers the mouse uses:
// a digit 0..7 selects that brick in the palette and places it in the next
// cell of the row in play; Backspace steps back a cell; Enter presses O.K.
// The next cell starts at the left of every new row in play, however it came
// into play. Each key says what it did, and keyboard play is also where the
// window learns what brought another row into play: a new round, or a row
// scored.

#include "Form1.h"

#include <cstdint>
#include <optional>

namespace tessaro {

class KeyboardPlay {
public:
    explicit KeyboardPlay(Form1& form) : form_(form) {}

    // Digit 0..7: returns the board cell (control index) it filled; anything
    // else does nothing.
    std::optional<int> digit(int brick);
    // One cell back, from the leftmost cell round to the rightmost. Returns
    // the board cell the next digit goes to.
    int backspace();
    // O.K., while it is enabled. Returns the row it scored.
    std::optional<int> enter();
    // The cell the next digit goes to: 0 at the left of a row new in play.
    int nextCell() const { return rowSeen_ == form_.rowsBroughtIntoPlay() ? nextCell_ : 0; }
    // The same as a board cell (control index).
    int nextCellIndex() const { return cellIndex(form_.CurRow, nextCell()); }

    // What brought another row into play since the last key or the last look,
    // whoever brought it in (O.K., Enter, New Game, a change of difficulty).
    struct RowChange {
        bool newRound = false;        // a new round began
        std::optional<int> rowScored; // else O.K. scored this row, the one below
    };
    RowChange followRowInPlay();

private:
    Form1& form_;
    std::uint64_t rowSeen_ = form_.rowsBroughtIntoPlay();
    int nextCell_ = 0;
};

} // namespace tessaro
