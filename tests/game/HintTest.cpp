// The hint: how many hidden rows fit what the player has seen, and one of them.

#include "Hint.h"
#include "GameFixture.h"
#include "KeyboardPlay.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace tessaro::testing {
namespace {

// Packs up to five bricks into a Code, in order. Positions that are not given keep their
// value-initialised zero.
Code code(std::initializer_list<int> bricks)
{
    Code row{};
    int p = 0;
    for (int brick : bricks)
        row[p++] = static_cast<Byte>(brick);
    return row;
}

// The result a row got, written as the player reads it: black, white.
ScoredRow scored(std::initializer_list<int> guess, int black, int white)
{
    return {code(guess), Score{static_cast<Byte>(black), static_cast<Byte>(white)}};
}

// Worked examples, counted by hand for rows scored at the start of a round.
struct Counted {
    const char* what;
    std::vector<ScoredRow> rows;
    // The expected count on Easy, where a drawn row holds five different bricks. With nothing
    // scored, that gives 8·7·6·5·4 = 6720.
    std::size_t easy;
    // The expected count on Hard, where bricks may repeat. With nothing scored, that gives 8^5 =
    // 32768.
    std::size_t hard;
};

class HintCount : public ::testing::TestWithParam<Counted> {};

TEST_P(HintCount, CountsTheRowsTheDifficultyCanDrawThatFitEveryResult)
{
    const Counted& c = GetParam();
    EXPECT_EQ(fittingRows(true, c.rows).size(), c.easy) << c.what << ", Easy";
    EXPECT_EQ(fittingRows(false, c.rows).size(), c.hard) << c.what << ", Hard";
}

// For "0 1 2 3 4 scored 0p 5c", the hidden row must be those five bricks with none in its own
// place, which gives 44 on either difficulty. For 2p 0c on Easy, there are 10 ways to keep two
// places, times 3! orders of bricks 5, 6 and 7 in the rest, which gives 60. The last case asks for
// five placed and five misplaced at once, so no row fits.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, HintCount,
    ::testing::Values(Counted{"nothing scored yet", {}, 6720, 32768},
                      Counted{"0 1 2 3 4 scored 2p 0c", {scored({0, 1, 2, 3, 4}, 2, 0)}, 60, 1250},
                      Counted{"0 1 2 3 4 scored 0p 5c", {scored({0, 1, 2, 3, 4}, 0, 5)}, 44, 44},
                      Counted{"0 1 2 3 4 scored 5p 0c", {scored({0, 1, 2, 3, 4}, 5, 0)}, 1, 1},
                      Counted{"0 0 1 1 2 scored 1p 1c", {scored({0, 0, 1, 1, 2}, 1, 1)}, 1440, 5504},
                      Counted{"results no hidden row can give",
                              {scored({0, 1, 2, 3, 4}, 5, 0), scored({0, 1, 2, 3, 4}, 0, 5)},
                              0,
                              0}));

TEST(FittingRows, EachFitsEveryResultAndTheyComeInOrderWithoutRepeats)
{
    // The second guess leaves several permutations open, so the order check below has more than
    // one row to compare.
    const std::vector<ScoredRow> rows{scored({0, 1, 2, 3, 4}, 0, 5), scored({1, 0, 3, 4, 2}, 1, 4)};
    for (bool easy : {true, false}) {
        const std::vector<Code> all = fittingRows(easy, rows);
        ASSERT_GT(all.size(), 1U);
        for (std::size_t n = 0; n < all.size(); ++n) {
            for (const ScoredRow& row : rows)
                EXPECT_EQ(score(all[n], row.guess), row.result) << "fitting row " << n;
            if (n > 0) {
                // Strictly increasing order also rules out any repeated row.
                EXPECT_LT(all[n - 1], all[n]) << "fitting rows " << n - 1 << " and " << n;
            }
        }
    }
}

TEST(HintText, TwoLinesWithTheCountAndOneRowAsDigitsAndNames)
{
    EXPECT_EQ(hintText(44, code({1, 2, 3, 0, 6})),
              "44 hidden rows fit every result of this round.\r\n"
              "One of them: 1 2 3 0 6 (red, blue, green, empty tile, white)");
    EXPECT_EQ(hintText(1, code({7, 5, 4, 0, 0})),
              "1 hidden row fits every result of this round.\r\n"
              "One of them: 7 5 4 0 0 (magenta, black, yellow, empty tile, empty tile)");
    // Only the first 49 characters are compared, which is exactly the count line.
    EXPECT_EQ(hintText(32768, code({0, 0, 0, 0, 0})).substr(0, 49),
              "32768 hidden rows fit every result of this round.");
    // A count of zero prints the count line alone, with no row named.
    EXPECT_EQ(hintText(0, code({})), "0 hidden rows fit every result of this round.");
}

// A started game with the hint key.
class HintGame : public StartedGame {
protected:
    // The hint box's two lines: the count and the row named.
    struct Shown {
        std::size_t count = 0;
        Code row{};
    };
    // Shows the hint once and checks that exactly one OkOnly box titled Hint appeared. std::stoul
    // reads the count from the leading digits. The row comes from the nine characters after the
    // 15-character marker "\r\nOne of them: ", with a digit at every second character.
    Shown pressHint()
    {
        const std::size_t before = rt.boxes.size();
        hint.show();
        EXPECT_EQ(rt.boxes.size(), before + 1);
        const ShownBox& box = rt.boxes.back();
        EXPECT_EQ(box.title, "Hint");
        EXPECT_EQ(box.style, BoxStyle::OkOnly);
        Shown shown;
        shown.count = std::stoul(box.text);
        const std::size_t at = box.text.find("\r\nOne of them: ");
        EXPECT_NE(at, std::string::npos) << box.text;
        if (at == std::string::npos)
            return shown;
        const std::string digits = box.text.substr(at + 15, 9);
        for (int p = 0; p < kCodeLength; ++p)
            shown.row[p] = static_cast<Byte>(digits[static_cast<std::size_t>(2 * p)] - '0');
        // Rebuilding the whole text from the parsed count and row checks that the brick names
        // match the digits.
        EXPECT_EQ(box.text, hintText(shown.count, shown.row)) << "the names follow the digits";
        return shown;
    }

    // Copies just the drawn positions of Secret, since Secret holds more slots than a Code.
    Code hidden() const
    {
        Code row{};
        for (int p = 0; p < kCodeLength; ++p)
            row[p] = form.Secret[p];
        return row;
    }

    // A fixed seed makes the hint's picks repeat from run to run, which the same-seed comparison
    // below relies on.
    Hint hint{form, rt, 20261212};
};

TEST_F(HintGame, CountsFromEveryRowScoredThisRound)
{
    start({1, 2, 3, 4, 5}); // Easy
    EXPECT_EQ(pressHint().count, 6720U);
    submit({0, 1, 2, 3, 4}); // 0p 4c
    std::vector<ScoredRow> seen{scored({0, 1, 2, 3, 4}, 0, 4)};
    // The expected count comes from fittingRows over the same single result, so the test checks
    // the hint, not the arithmetic.
    EXPECT_EQ(pressHint().count, fittingRows(true, seen).size());

    // Bricks placed in the row in play but not submitted count for nothing.
    fillRow({1, 2, 3, 4, 5});
    EXPECT_EQ(pressHint().count, fittingRows(true, seen).size());

    // Rows whose results have left the board, after play wrapped past the top, still count.
    KeyboardPlay keys(form);
    // Plays kRows more guesses so that play wraps past the top row. Each result is read back from
    // the label of the row just scored and appended to seen.
    for (int guess = 0; guess < kRows; ++guess) {
        const IndexedArray<int, kCodeLength> row{guess % 8, (guess + 3) % 8, 6, 7, 0};
        form.imgBrix_Click(cellIndex(form.CurRow, 0)); // O.K. wants a touch of the board
        const int scoredRow = form.CurRow;
        fillRow(row);
        ASSERT_TRUE(keys.enter());
        int black = 0;
        int white = 0;
        ASSERT_TRUE(parseResult(form.lblBr[scoredRow].caption, black, white));
        seen.push_back(scored({row[0], row[1], row[2], row[3], row[4]}, black, white));
    }
    // If dropping the first row did not change the count, a hint that forgot rows which had left
    // the board would pass unnoticed.
    ASSERT_NE(fittingRows(true, seen).size(), fittingRows(true, {seen.begin() + 1, seen.end()}).size())
        << "the first row must matter for this test to mean anything";
    EXPECT_EQ(pressHint().count, fittingRows(true, seen).size());
    EXPECT_TRUE(invariantsHold(form));
}

TEST_F(HintGame, AfterAWinTheOneRowLeftIsTheHiddenRow)
{
    start({3, 1, 4, 0, 6});
    submit({3, 1, 4, 0, 6});
    // The "Right" box confirms that the submitted row won before the hint is asked.
    ASSERT_EQ(rt.boxes.back().title, "Right");
    Shown shown = pressHint();
    EXPECT_EQ(shown.count, 1U);
    EXPECT_EQ(shown.row, hidden());

    // Rows scored after the win count too, and change nothing of it.
    form.imgBrix_Click(cellIndex(form.CurRow, 0));
    submit({1, 2, 3, 4, 5});
    shown = pressHint();
    EXPECT_EQ(shown.count, 1U);
    EXPECT_EQ(shown.row, hidden());
}

TEST_F(HintGame, ANewRoundStartsWithNothingScored)
{
    start({1, 2, 3, 4, 5});
    submit({0, 1, 2, 3, 4});
    ASSERT_LT(pressHint().count, 6720U);

    form.cmdNy_Click();
    EXPECT_EQ(pressHint().count, 6720U) << "New Game";

    submit({0, 1, 2, 3, 4});
    form.mnuNytSpil_Click();
    EXPECT_EQ(pressHint().count, 6720U) << "the menu's New Game";

    submit({0, 1, 2, 3, 4});
    rt.answerNext({Answer::No});
    form.mnuLevel_Click(1);
    // With No, the round and its scored row stay, so fewer than 6720 rows fit.
    EXPECT_LT(pressHint().count, 6720U) << "a refused change of difficulty keeps the round";

    rt.answerNext({Answer::Yes});
    form.mnuLevel_Click(1);
    EXPECT_EQ(pressHint().count, 32768U) << "a confirmed change starts a Hard round";
    submit({0, 0, 1, 1, 2});
    EXPECT_LT(pressHint().count, 32768U);

    // The round keeps the difficulty it was drawn with.
    rt.answerNext({Answer::Yes});
    // The confirmed change back to Easy starts a fresh Easy round, so the count returns to 6720.
    form.mnuLevel_Click(0);
    EXPECT_EQ(pressHint().count, 6720U);
}

TEST_F(HintGame, DecidesFromTheResultsAloneNotFromTheHiddenRow)
{
    // Two hidden rows that give these guesses the same results.
    Form1Probe other{rt};
    // Both games share rt, so this script is used up by other's Form_Load before start scripts
    // this form's code. The two hidden rows differ only by their first two bricks swapped.
    rt.scriptDraws({2, 1, 3, 4, 5});
    other.Form_Load();
    start({1, 2, 3, 4, 5});
    for (const IndexedArray<int, kCodeLength>& row :
         {IndexedArray<int, kCodeLength>{6, 7, 0, 0, 0}, IndexedArray<int, kCodeLength>{3, 3, 3, 3, 3},
          IndexedArray<int, kCodeLength>{1, 1, 6, 6, 6}}) {
        // Each guess is entered on both games alike, and its result lands on rows 15, 14 and 13.
        for (Form1* game : {static_cast<Form1*>(&form), static_cast<Form1*>(&other)}) {
            for (int c = 0; c < kCellsPerRow; ++c) {
                game->ImgBriker_Click(row[c]);
                game->imgBrix_Click(cellIndex(game->CurRow, c));
            }
            game->cmdOK_Click();
        }
    }
    ASSERT_EQ(form.lblBr[13].caption, other.lblBr[13].caption);
    ASSERT_EQ(form.lblBr[14].caption, other.lblBr[14].caption);
    ASSERT_EQ(form.lblBr[15].caption, other.lblBr[15].caption);
    ASSERT_NE(form.Secret, other.Secret);

    // A second Hint with the same seed should print the same text. That shows the pick rests only
    // on the results and the seed.
    Hint otherHint{other, rt, 20261212};
    const Shown mine = pressHint();
    otherHint.show();
    EXPECT_EQ(mine.count, std::stoul(rt.boxes.back().text));
    EXPECT_EQ(rt.boxes.back().text, rt.boxes[rt.boxes.size() - 2].text) << "the same pick from the same seed";
}

TEST_F(HintGame, ChangesNothingAndDrawsNothingFromTheGame)
{
    start({1, 2, 3, 4, 5});
    submit({0, 1, 2, 3, 4});
    fillRow({7, 6, 0, 0, 0});
    KeyboardPlay keys(form);
    keys.digit(kRed); // the next cell is now cell 1
    // Snapshots everything the hint might touch, including the keyboard's next cell, before twenty
    // presses.
    const auto board = form.Board;
    const auto captions = form.lblBr;
    const auto cells = form.imgBrix;
    const int draws = rt.draws;
    const int beeps = rt.beeps;
    const int reseeds = rt.reseeds;
    const Byte selected = form.SelColor;
    const bool ok = form.cmdOK.enabled;
    const std::int32_t tries = form.Tries;

    for (int i = 0; i < 20; ++i)
        pressHint();

    EXPECT_EQ(form.Board, board);
    for (int r = 0; r < kRows; ++r)
        EXPECT_EQ(form.lblBr[r].caption, captions[r].caption);
    for (int i = 0; i < kBoardCells; ++i)
        EXPECT_EQ(form.imgBrix[i].picture, cells[i].picture);
    EXPECT_EQ(rt.draws, draws) << "the hint draws from a generator of its own";
    EXPECT_EQ(rt.beeps, beeps);
    EXPECT_EQ(rt.reseeds, reseeds);
    EXPECT_EQ(form.SelColor, selected);
    EXPECT_EQ(form.cmdOK.enabled, ok);
    EXPECT_EQ(form.Tries, tries);
    EXPECT_EQ(keys.nextCell(), 1);
    EXPECT_TRUE(invariantsHold(form));
}

TEST_F(HintGame, PicksEachFittingRowEquallyOften)
{
    start({1, 2, 3, 4, 0});
    // Hidden row 1 2 3 4 0 holds every guessed brick with none in its place: 0p 5c.
    submit({0, 1, 2, 3, 4}); // 0p 5c: 44 rows fit
    const std::vector<Code> fitting = fittingRows(true, form.rowsScoredThisRound());
    ASSERT_EQ(fitting.size(), 44U);
    constexpr double kEach = 100;
    std::map<Code, int> picked;
    // 4400 presses, so each of the 44 rows is expected 100 times.
    for (int i = 0; i < 44 * static_cast<int>(kEach); ++i)
        ++picked[pressHint().row];
    ASSERT_EQ(picked.size(), fitting.size()) << "every fitting row is picked now and then";
    // Chi-square with 43 degrees of freedom: its 99.99th percentile is about 86.5.
    double chi = 0;
    for (const auto& [row, times] : picked) {
        EXPECT_TRUE(std::binary_search(fitting.begin(), fitting.end(), row));
        // Adds (observed − 100)² / 100 for each row to form the chi-square statistic.
        chi += (times - kEach) * (times - kEach) / kEach;
    }
    EXPECT_LT(chi, 86.5);
}

} // namespace
} // namespace tessaro::testing
