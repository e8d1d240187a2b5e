#pragma once

// The hint (key H): how many hidden rows still fit every result the player
// has seen this round, and one of them picked at random. It works from the
// scored rows and their results alone, never from the hidden row itself.

#include "ClockRandom.h"
#include "Scoring.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tessaro {

class Form1;
class Runtime;

// Every hidden row the round could have drawn is a candidate: on Easy the
// 6720 rows of five different bricks, on Hard all 32768. A candidate fits when
// each scored row, scored against it, gets exactly the result it got.
// They come in the order of their brick digits.
std::vector<Code> fittingRows(bool easy, const std::vector<ScoredRow>& scored);

// The hint box's text for `count` fitting rows, `example` being one of them.
std::string hintText(std::size_t count, const Code& example);

class Hint {
public:
    // Picks with a generator of its own, seeded from the clock, so that the
    // game's own draws of hidden rows stay what they would be without hints.
    Hint(const Form1& form, Runtime& runtime);
    // A fixed sequence of picks, for tests.
    Hint(const Form1& form, Runtime& runtime, std::uint64_t seed);

    // Shows the hint in a message box with the OK button only. Changes
    // nothing in the game.
    void show();

private:
    // The rows that fit what the game shows now; worked out again only once
    // another row has been scored or another round begun.
    const std::vector<Code>& fitting();

    const Form1& form_;
    Runtime& rt_;
    ClockRandom random_;
    bool fittingKnown_ = false;
    bool fittingEasy_ = true;
    std::vector<ScoredRow> fittingScored_;
    std::vector<Code> fitting_;
};

} // namespace tessaro
