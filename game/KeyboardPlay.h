#pragma once

// Playing from the keyboard, through the very click handlers the mouse uses:
// a digit 0..7 selects that brick in the palette and places it in the next
// cell of the row in play; Backspace steps back a cell; Enter presses O.K.
// The next cell starts at the left of every new row in play, however it came
// into play.

#include "Form1.h"

#include <cstdint>

namespace tessaro {

class KeyboardPlay {
public:
    explicit KeyboardPlay(Form1& form) : form_(form) {}

    // Digit 0..7; anything else does nothing. Returns whether it was played.
    bool digit(int brick);
    // One cell back, from the leftmost cell round to the rightmost.
    void backspace();
    // O.K., while it is enabled. Returns whether it was pressed.
    bool enter();
    // The cell the next digit goes to, 0 at the left of a row new in play.
    int nextCell() const { return followsRowInPlay() ? nextCell_ : 0; }

private:
    bool followsRowInPlay() const { return rowSeen_ == form_.rowsBroughtIntoPlay(); }
    // Starts at the left when another row came into play since the last key,
    // whoever brought it in (O.K., Enter, New Game, a change of difficulty).
    void followRowInPlay();

    Form1& form_;
    std::uint64_t rowSeen_ = form_.rowsBroughtIntoPlay();
    int nextCell_ = 0;
};

} // namespace tessaro
