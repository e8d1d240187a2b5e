// Scoring a row against the hidden code, and the win.

#include "Scoring.h"
#include "GameFixture.h"

#include <algorithm>
#include <ostream>
#include <random>
#include <string>

namespace tessaro {

// Lets gtest print a Score in failure messages in the caption's "Np Mc" form. The fields are cast
// to int so they print as numbers rather than characters.
void PrintTo(const Score& score, std::ostream* out)
{
    *out << static_cast<int>(score.black) << "p " << static_cast<int>(score.white) << "c";
}

namespace testing {
namespace {

// Bricks run from 0 to 7, so each one adds a single digit, for example "12345".
std::string text(const Code& bricks)
{
    std::string digits;
    for (Byte brick : bricks)
        digits += std::to_string(brick);
    return digits;
}

struct WorkedExample {
    Code code;
    Code guess;
    Score expected;
};

void PrintTo(const WorkedExample& example, std::ostream* out)
{
    *out << text(example.code) << " vs " << text(example.guess);
}

class WorkedExamples : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(WorkedExamples, CountBlackAndWhite)
{
    const WorkedExample& example = GetParam();
    EXPECT_EQ(score(example.code, example.guess), example.expected);
}

// Trace of the first row: position 2 matches (3), giving 1 black. The leftovers are code 1, 2, 4,
// 5 and guess 2, 1, 0, 0; bricks 1 and 2 pair up, giving 2 white. In the fourth row, {3,3,1,1,2}
// against {3,1,3,3,3}, the leftovers pair one 3 and one 1.
INSTANTIATE_TEST_SUITE_P(Table, WorkedExamples,
                         ::testing::Values(WorkedExample{{1, 2, 3, 4, 5}, {2, 1, 3, 0, 0}, {1, 2}},
                                           WorkedExample{{1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}, {1, 4}},
                                           WorkedExample{{1, 2, 3, 4, 5}, {1, 1, 1, 1, 1}, {1, 0}},
                                           WorkedExample{{3, 3, 1, 1, 2}, {3, 1, 3, 3, 3}, {1, 2}},
                                           WorkedExample{{4, 4, 4, 2, 2}, {2, 4, 2, 4, 0}, {1, 3}},
                                           WorkedExample{{0, 4, 0, 6, 2}, {4, 0, 0, 0, 0}, {1, 2}},
                                           WorkedExample{{6, 0, 3, 7, 1}, {0, 0, 0, 0, 0}, {1, 0}},
                                           WorkedExample{{7, 1, 7, 1, 7}, {1, 7, 1, 7, 1}, {0, 4}},
                                           WorkedExample{{5, 6, 7, 1, 2}, {5, 6, 7, 1, 2}, {5, 0}},
                                           // An untouched row against a code without the empty tile.
                                           WorkedExample{{1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}, {0, 0}},
                                           WorkedExample{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {5, 0}}));

// The white count is, over the eight bricks, the smaller of the hidden
// positions and the cells that pass 1 left unmatched holding that brick.
TEST(Score, AgreesWithTheCountingRuleOnRandomRows)
{
    // A fixed seed makes the 20000 samples the same on every run.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> brick(0, kBrickKinds - 1);
    for (int sample = 0; sample < 20000; ++sample) {
        Code code, guess;
        for (int p = 0; p < kCodeLength; ++p) {
            code[p] = static_cast<Byte>(brick(random));
            guess[p] = static_cast<Byte>(brick(random));
        }
        Score expected;
        IndexedArray<int, kBrickKinds> hiddenLeft{}, guessLeft{};
        // Pass 1 counts exact matches as black and tallies each unmatched brick, separately for
        // the code and the guess.
        for (int p = 0; p < kCodeLength; ++p) {
            if (code[p] == guess[p]) {
                ++expected.black;
            } else {
                ++hiddenLeft[code[p]];
                ++guessLeft[guess[p]];
            }
        }
        for (int k = 0; k < kBrickKinds; ++k)
            expected.white = static_cast<Byte>(expected.white + std::min(hiddenLeft[k], guessLeft[k]));
        // ASSERT stops at the first disagreement, so one fault does not produce thousands of
        // failures.
        ASSERT_EQ(score(code, guess), expected)
            << "sample " << sample << ": " << text(code) << " vs " << text(guess);
    }
}

// Tjeck scores the row in play against the code set here by hand.
class Scoring : public StartedGame {
protected:
    // Writes the code and the row in play's Board straight into the form, skipping the draw and
    // the cell clicks. It then returns the caption that Tjeck wrote for CurRow.
    std::string scoreRow(const Code& code, const Code& guess)
    {
        for (int p = 0; p < kCodeLength; ++p)
            form.Secret[p] = code[p];
        for (int c = 0; c < kCellsPerRow; ++c)
            form.Board[c][form.CurRow] = guess[c];
        form.Tjeck();
        return form.lblBr[form.CurRow].caption;
    }
};

TEST_F(Scoring, OnlyTheRowInPlayIsScored)
{
    start();
    // Row 3 is set by hand so the test can show that Tjeck leaves rows other than CurRow alone.
    form.lblBr[3].caption = "2p 2c";
    // 12345 against 12000 gives 2 black, and the leftovers 3, 4, 5 and 0, 0, 0 share no brick, so
    // 0 white.
    scoreRow({1, 2, 3, 4, 5}, {1, 2, 0, 0, 0});
    EXPECT_EQ(form.lblBr[15].caption, "2p 0c");
    EXPECT_EQ(form.lblBr[15].foreColor, (Rgb{0, 0, 0})) << "the colour is the turn advance's";
    EXPECT_EQ(form.lblBr[3].caption, "2p 2c");
    for (int r = 0; r < 15; ++r) {
        if (r != 3) {
            EXPECT_EQ(form.lblBr[r].caption, "0p 0c");
        }
    }
    EXPECT_TRUE(rt.boxes.empty());
    EXPECT_EQ(rt.beeps, 0);
}

TEST_F(Scoring, TheCaptionGivesBlackThenWhite)
{
    start();
    EXPECT_EQ(scoreRow({1, 2, 3, 4, 5}, {2, 1, 3, 0, 0}), "1p 2c");
    EXPECT_EQ(scoreRow({7, 1, 7, 1, 7}, {1, 7, 1, 7, 1}), "0p 4c");
}

// The win runs in a fixed order: reveal, New Game, beep, O.K. off, message.
TEST_F(StartedGame, TheWinRevealsEnablesBeepsDisablesAndReports)
{
    // Two wrong guesses fill rows 15 and 14. The winning row is filled but not sent, so the O.K.
    // click below is guess 3, on row 13.
    start({5, 6, 7, 1, 2});
    submit({0, 0, 0, 0, 0});
    submit({1, 1, 1, 1, 1});
    fillRow({5, 6, 7, 1, 2});
    const int beepsBefore = rt.beeps;
    const std::size_t eventsBefore = rt.events.size();

    bool beeped = false;
    // Checks the form at the moment of the beep: code revealed, New Game on, O.K. still on.
    rt.onBeep = [&] {
        beeped = true;
        for (int p = 0; p < kCodeLength; ++p)
            EXPECT_TRUE(form.imgFind[p].visible);
        EXPECT_TRUE(form.cmdNy.enabled);
        EXPECT_TRUE(form.cmdOK.enabled) << "O.K. goes off after the beep";
    };
    bool reported = false;
    rt.onBox = [&](const ShownBox&) {
        reported = true;
        EXPECT_TRUE(beeped);
        EXPECT_FALSE(form.cmdOK.enabled);
        // While the box is open the winning row and count are still in view.
        EXPECT_EQ(form.lblBr[13].caption, "5p 0c");
        EXPECT_EQ(form.lblBr[13].foreColor, (Rgb{0, 0, 0}));
        EXPECT_EQ(form.lblAntal.caption, "3");
        EXPECT_EQ(form.CurRow, 13);
    };
    form.cmdOK_Click();

    ASSERT_TRUE(reported);
    EXPECT_EQ(rt.beeps, beepsBefore + 1);
    // Exactly a beep and then a box, with no reseed or draw, so the win does not start a new
    // round.
    ASSERT_EQ(rt.events.size(), eventsBefore + 2);
    EXPECT_EQ(rt.events[eventsBefore], ScriptedRuntime::Event::Beep);
    EXPECT_EQ(rt.events[eventsBefore + 1], ScriptedRuntime::Event::Box);
    const ShownBox& box = rt.boxes.back();
    // Two spaces: "in " followed by the count with a blank sign place, the way
    // decimalTextWithSignPlace(3) gives " 3".
    EXPECT_EQ(box.text, "You guessed right in  3 tries.\r\n");
    EXPECT_EQ(box.title, "Right");
    EXPECT_EQ(box.style, BoxStyle::OkOnly);

    // The round goes on: next row in play, O.K. off, the code still shown.
    EXPECT_EQ(form.Tries, 4);
    EXPECT_EQ(form.CurRow, 12);
    EXPECT_FALSE(form.cmdOK.enabled);
    EXPECT_TRUE(form.cmdNy.enabled);
    for (int p = 0; p < kCodeLength; ++p)
        EXPECT_TRUE(form.imgFind[p].visible);
    EXPECT_TRUE(invariantsHold(form));
}

// The guess number that wins, and the message the win must show.
struct WinAt {
    int guess;
    const char* message;
};

void PrintTo(const WinAt& win, std::ostream* out)
{
    *out << "win at guess " << win.guess;
}

class WinCounts : public StartedGame, public ::testing::WithParamInterface<WinAt> {};

TEST_P(WinCounts, TheMessageCountsEveryGuessOfTheRound)
{
    start({3, 0, 6, 2, 4});
    for (int guess = 1; guess < GetParam().guess; ++guess)
        submit({7, 7, 7, 7, 7});
    submit({3, 0, 6, 2, 4});
    ASSERT_EQ(rt.boxes.size(), 1u);
    EXPECT_EQ(rt.boxes[0].text, GetParam().message);
    // Guess g is scored on row 15 − (g − 1) % 16, and the advance then leaves 15 − g % 16 in play.
    // For g = 16 that is 0 then 15; for g = 23 it is 9 then 8.
    EXPECT_EQ(form.CurRow, 15 - GetParam().guess % 16);
    EXPECT_TRUE(invariantsHold(form));
}

INSTANTIATE_TEST_SUITE_P(Table, WinCounts,
                         ::testing::Values(WinAt{1, "You guessed right in  1 tries.\r\n"},
                                           WinAt{16, "You guessed right in  16 tries.\r\n"},
                                           WinAt{23, "You guessed right in  23 tries.\r\n"}));

TEST_F(StartedGame, ASecondWinInTheSameRoundIsReportedWithItsCount)
{
    start({3, 0, 6, 2, 4});
    submit({3, 0, 6, 2, 4});
    ASSERT_EQ(rt.boxes.size(), 1u);
    ASSERT_FALSE(form.cmdOK.enabled);
    // submit goes through even with O.K. off, so the same code is scored again on row 14 and
    // reported as guess 2.
    submit({3, 0, 6, 2, 4});
    ASSERT_EQ(rt.boxes.size(), 2u);
    EXPECT_EQ(rt.boxes[1].text, "You guessed right in  2 tries.\r\n");
    EXPECT_EQ(form.lblBr[15].caption, "5p 0c");
    EXPECT_EQ(form.lblBr[14].caption, "5p 0c");
    EXPECT_TRUE(invariantsHold(form));
}

TEST_F(StartedGame, FiveEmptyTilesAreWonWithAnUntouchedRow)
{
    start();
    rt.answerNext({Answer::Yes});
    rt.scriptDraws({0, 0, 0, 0, 0});
    form.mnuLevel_Click(1);
    // The drawn code is five empty tiles, and untouched row 15 holds five empty tiles, so this
    // first O.K. scores 5 black.
    form.cmdOK_Click(); // the first row of a round can go without a click
    EXPECT_EQ(form.lblBr[15].caption, "5p 0c");
    ASSERT_EQ(rt.boxes.size(), 2u); // the question, then the win
    EXPECT_EQ(rt.boxes[1].title, "Right");
    EXPECT_TRUE(form.imgFind[0].visible);
}

} // namespace
} // namespace testing
} // namespace tessaro
