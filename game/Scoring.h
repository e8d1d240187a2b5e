#pragma once

// Scoring a guess against the hidden code: how many bricks stand in the right
// place (black), and how many of the rest are in the code but elsewhere
// (white). Plain counting, nothing else; Form1::Tjeck shows the result.

#include "Controls.h"

namespace tessaro {

// A code or a guess: one brick per position.
using Code = IndexedArray<Byte, kCodeLength>;

struct Score {
    Byte black = 0;
    Byte white = 0;
    friend bool operator==(const Score&, const Score&) = default;
};

// A row the player submitted, and the result it got.
struct ScoredRow {
    Code guess{};
    Score result;
    friend bool operator==(const ScoredRow&, const ScoredRow&) = default;
};

// Pass 1 counts every position where guess and code agree. Pass 2 then takes
// the hidden positions left over in order, and each takes the leftmost cell
// of the guess still free that holds its brick.
Score score(const Code& hidden, const Code& guess);

} // namespace tessaro
