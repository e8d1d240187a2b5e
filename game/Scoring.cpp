// Scoring the row in play against the hidden code, and the win.

#include "Scoring.h"

#include "Form1.h"

#include <algorithm>

namespace tessaro {

Score score(const Code& hidden, const Code& guess)
{
    IndexedArray<bool, kCodeLength> hiddenUsed{};
    IndexedArray<bool, kCodeLength> guessUsed{};
    Score result;

    // Pass 1: the right brick in the right place.
    for (int i = 0; i < kCodeLength; ++i) {
        if (hidden[i] == guess[i]) {
            ++result.black;
            hiddenUsed[i] = true;
            guessUsed[i] = true;
        }
    }
    // Pass 2: each hidden brick still unmatched takes the lowest free cell
    // that holds it.
    for (int i = 0; i < kCodeLength; ++i) {
        if (hiddenUsed[i])
            continue;
        for (int j = 0; j < kCodeLength; ++j) {
            if (guess[j] == hidden[i] && !guessUsed[j] && !hiddenUsed[i]) {
                ++result.white;
                hiddenUsed[i] = true;
                guessUsed[j] = true;
            }
        }
    }
    return result;
}

void Form1::Tjeck()
{
    Code hidden{};
    Code guess{};
    for (int p = 0; p < kCodeLength; ++p) {
        hidden[p] = Secret[p];
        guess[p] = Board[p][CurRow];
    }
    const Score result = score(hidden, guess);
    // The same row scores the same against the same hidden row: kept once.
    if (std::none_of(rowsScored_.begin(), rowsScored_.end(),
                     [&](const ScoredRow& row) { return row.guess == guess; }))
        rowsScored_.push_back({guess, result});

    lblBr[CurRow].caption =
        Runtime::decimalText(result.black) + "p " + Runtime::decimalText(result.white) + "c";
    if (result.black != kCodeLength)
        return;

    for (int i = 0; i <= LastPos; ++i)
        imgFind[i].visible = true;
    cmdNy.enabled = true;
    rt_.beep();
    cmdOK.enabled = false;
    rt_.messageBox("You guessed right in " + Runtime::decimalTextWithSignPlace(Tries) + " tries.\r\n",
                   BoxStyle::OkOnly, "Right");
}

} // namespace tessaro
