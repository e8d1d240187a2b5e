// The player's clicks, without a window.

#include "GameFixture.h"

#include <optional>

namespace tessaro::testing {
namespace {

// O.K. is turned off first, to show that a palette click does not turn it back on.
TEST_F(StartedGame, APaletteClickSelectsTheBrickAndBeeps)
{
    start();
    form.cmdOK.enabled = false;
    form.ImgBriker_Click(kGreen);
    EXPECT_EQ(form.SelColor, kGreen);
    EXPECT_EQ(form.imgValgt.picture, kGreen);
    EXPECT_EQ(rt.beeps, 1);
    EXPECT_FALSE(form.cmdOK.enabled) << "the palette leaves O.K. alone";
}

TEST_F(StartedGame, ACellOfTheRowInPlayTakesTheSelectedBrick)
{
    start();
    form.ImgBriker_Click(kGreen);
    form.imgBrix_Click(cellIndex(15, 2));
    EXPECT_EQ(form.Board[2][15], kGreen);
    EXPECT_EQ(form.imgBrix[cellIndex(15, 2)].picture, kGreen);
    EXPECT_TRUE(invariantsHold(form));

    // Placing kEmptyTile is how a player clears a cell already filled.
    form.ImgBriker_Click(kEmptyTile);
    form.imgBrix_Click(cellIndex(15, 2));
    EXPECT_EQ(form.Board[2][15], kEmptyTile) << "the empty tile empties a cell";
    EXPECT_EQ(form.imgBrix[cellIndex(15, 2)].picture, kEmptyTile);
    EXPECT_TRUE(invariantsHold(form));
}

TEST_F(StartedGame, ACellOfAnotherRowIsPickedUpSilently)
{
    start({1, 2, 3, 4, 5});
    submit({6, 7, 4, 0, 0}); // row 15 scored; row 14 in play
    const auto board = form.Board;
    const int beeps = rt.beeps;
    ASSERT_FALSE(form.cmdOK.enabled);

    // Row 15 was guessed 6 7 4 0 0, so its cell 1 holds brick 7. The click selects that brick
    // instead of placing one.
    form.imgBrix_Click(cellIndex(15, 1));
    EXPECT_EQ(form.SelColor, kMagenta);
    EXPECT_EQ(form.imgValgt.picture, kMagenta);
    EXPECT_TRUE(form.cmdOK.enabled) << "picking still makes the row submittable";

    form.imgBrix_Click(cellIndex(0, 4)); // a row not yet played holds empty tiles
    EXPECT_EQ(form.SelColor, kEmptyTile);
    // Picking up a brick changes no board cell and makes no beep, unlike the palette.
    EXPECT_EQ(form.Board, board);
    EXPECT_EQ(rt.beeps, beeps);
    EXPECT_TRUE(invariantsHold(form));
}

TEST_F(StartedGame, OKNeedsACellClickAfterTheFirstRow)
{
    start({1, 2, 3, 4, 5});
    // O.K. is on at the start; once a row is submitted, it stays off until some board cell is
    // clicked.
    EXPECT_TRUE(form.cmdOK.enabled);
    form.cmdOK_Click();
    EXPECT_FALSE(form.cmdOK.enabled);
    form.imgBrix_Click(cellIndex(3, 3)); // any cell, any row
    EXPECT_TRUE(form.cmdOK.enabled);
}

// After the win, O.K. is off and New Game is on. One cell click turns O.K. back on and picks up
// the empty tile from that cell.
TEST_F(StartedGame, AfterAWinOneCellClickReopensTheRound)
{
    start({5, 6, 7, 1, 2});
    submit({5, 6, 7, 1, 2});
    EXPECT_FALSE(form.cmdOK.enabled);
    EXPECT_TRUE(form.cmdNy.enabled);
    form.imgBrix_Click(0);
    EXPECT_TRUE(form.cmdOK.enabled);
    EXPECT_EQ(form.SelColor, kEmptyTile);
}

TEST_F(StartedGame, NewGameFromTheButtonAndTheMenuDropTheRoundWithoutAQuestion)
{
    start();
    // Each New Game handler is called through a member pointer after one submit. Each must reseed
    // once, reset Tries to 1 and CurRow to 15, and show no box.
    for (auto newGame : {&Form1::cmdNy_Click, &Form1::mnuNytSpil_Click}) {
        submit({1, 1, 1, 1, 1});
        const int reseeds = rt.reseeds;
        (form.*newGame)();
        EXPECT_EQ(rt.reseeds, reseeds + 1);
        EXPECT_EQ(form.Tries, 1);
        EXPECT_EQ(form.CurRow, 15);
        EXPECT_TRUE(rt.boxes.empty());
        EXPECT_TRUE(invariantsHold(form));
    }
}

// The difficulty items: which item, the answer, and what follows.
struct LevelChoice {
    Byte from;                    // Level before the click
    int item;                     // the item clicked
    std::optional<Answer> answer; // the scripted answer; none when no box may appear
    Byte level;                   // Level afterwards
    // When true, a reseed and Tries of 1 are expected; otherwise Tries stays 2 after the one
    // submitted row.
    bool newRound;
};

void PrintTo(const LevelChoice& c, std::ostream* out)
{
    *out << "level " << static_cast<int>(c.from) << " item " << c.item;
    if (c.answer) {
        *out << " answer ";
        PrintTo(*c.answer, out);
    } else {
        *out << " no box";
    }
}

class Difficulty : public StartedGame, public ::testing::WithParamInterface<LevelChoice> {};

TEST_P(Difficulty, QuestionCheckMarksAndRound)
{
    const LevelChoice& choice = GetParam();
    start();
    // Starting from Hard needs a confirmed change first, made before the submit so that Tries
    // counts only that row.
    if (choice.from == 1) {
        rt.answerNext({Answer::Yes});
        form.mnuLevel_Click(1);
    }
    submit({1, 2, 3, 4, 5});
    const std::size_t boxes = rt.boxes.size();
    const int reseeds = rt.reseeds;
    if (choice.answer)
        rt.answerNext({*choice.answer});

    form.mnuLevel_Click(choice.item);

    // Without a scripted answer, clicking the item already checked must not ask anything.
    if (!choice.answer) {
        EXPECT_EQ(rt.boxes.size(), boxes) << "the checked item asks nothing";
    } else {
        ASSERT_EQ(rt.boxes.size(), boxes + 1);
        const ShownBox& box = rt.boxes.back();
        EXPECT_EQ(box.title, "New Game ?");
        EXPECT_EQ(box.text, "If you chance level, you have to restart.\r\nAre you sure ?");
        EXPECT_EQ(box.style, BoxStyle::YesNo);
    }
    EXPECT_EQ(form.Level, choice.level);
    EXPECT_EQ(form.mnuLevel[choice.level].checked, true);
    EXPECT_EQ(form.mnuLevel[1 - choice.level].checked, false);
    EXPECT_EQ(rt.reseeds, reseeds + (choice.newRound ? 1 : 0));
    EXPECT_EQ(form.Tries, choice.newRound ? 1 : 2);
    EXPECT_TRUE(invariantsHold(form));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Difficulty,
    ::testing::Values(LevelChoice{0, 0, std::nullopt, 0, false}, LevelChoice{1, 1, std::nullopt, 1, false},
                      LevelChoice{0, 1, Answer::No, 0, false}, LevelChoice{0, 1, Answer::None, 0, false},
                      LevelChoice{0, 1, Answer::Yes, 1, true}, LevelChoice{1, 0, Answer::Yes, 0, true},
                      LevelChoice{1, 0, Answer::No, 1, false}));

TEST_F(StartedGame, AConfirmedChangeDrawsByTheNewDifficulty)
{
    start();
    rt.answerNext({Answer::Yes});
    // On Hard, the first five draws become the hidden row as drawn, repeats included.
    rt.scriptDraws({2, 2, 2, 2, 2});
    form.mnuLevel_Click(1);
    EXPECT_EQ(secret(), (std::array<int, 5>{2, 2, 2, 2, 2}));

    rt.answerNext({Answer::Yes});
    // On Easy, repeated draws are skipped: from 2 2 2 3 3 4 5 6 the row keeps 2, 3, 4, 5, 6.
    rt.scriptDraws({2, 2, 2, 3, 3, 4, 5, 6});
    form.mnuLevel_Click(0);
    EXPECT_EQ(secret(), (std::array<int, 5>{2, 3, 4, 5, 6}));
}

struct Explanation {
    const char* caption;
    const char* text;
};

void PrintTo(const Explanation& e, std::ostream* out)
{
    *out << '"' << e.caption << '"';
}

class Explanations : public StartedGame, public ::testing::WithParamInterface<Explanation> {};

TEST_P(Explanations, ReadTheCaptionBack)
{
    start();
    // The caption is written directly, so the explanation must come from parsing the label text.
    // "Next" is explained as zero of each.
    form.lblBr[4].caption = GetParam().caption;
    form.lblBr_Click(4);
    ASSERT_EQ(rt.boxes.size(), 1u);
    EXPECT_EQ(rt.boxes[0].title, std::string("What does it mean : ") + GetParam().caption);
    EXPECT_EQ(rt.boxes[0].text, GetParam().text);
    EXPECT_EQ(rt.boxes[0].style, BoxStyle::OkOnly);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Explanations,
    ::testing::Values(
        Explanation{"2p 1c", "There is 2 correct Placed bricks with the correct color.\r\n"
                             "And of the rest there is 1 correct Colored brick(s) places wrong"},
        Explanation{"Next", "There is 0 correct Placed bricks with the correct color.\r\n"
                            "And of the rest there is 0 correct Colored brick(s) places wrong"},
        Explanation{"0p 0c", "There is 0 correct Placed bricks with the correct color.\r\n"
                             "And of the rest there is 0 correct Colored brick(s) places wrong"},
        Explanation{"5p 0c", "There is 5 correct Placed bricks with the correct color.\r\n"
                             "And of the rest there is 0 correct Colored brick(s) places wrong"}));

TEST_F(StartedGame, TheExplanationReadsTheLabelTheGameWrote)
{
    start({1, 2, 3, 4, 5});
    // Guess 2 1 3 6 6 against 1 2 3 4 5: the 3 is in place and the 1 and 2 are swapped, which
    // gives 1p 2c. Row 14, now in play, reads Next.
    submit({2, 1, 3, 6, 6});
    form.lblBr_Click(15);
    ASSERT_EQ(rt.boxes.size(), 1u);
    EXPECT_EQ(rt.boxes[0].title, "What does it mean : 1p 2c");
    form.lblBr_Click(14);
    EXPECT_EQ(rt.boxes[1].title, "What does it mean : Next");
}

TEST_F(StartedGame, TheAboutBoxSeparatesItsFourLinesWithACarriageReturnAlone)
{
    start();
    form.mnuAbout_Click();
    ASSERT_EQ(rt.boxes.size(), 1u);
    EXPECT_EQ(rt.boxes[0].title, "About Tessaro");
    EXPECT_EQ(rt.boxes[0].style, BoxStyle::Information);
    // Unlike the hint and the explanations, which use "\r\n", these lines are joined by "\r"
    // alone.
    EXPECT_EQ(rt.boxes[0].text, "Tessaro 1.0\rMade by the Tessaro developers\r"
                                "Email : tessaro@example.org\rHomepage : https://tessaro.example.org");
}

TEST(AboutInfo, TheBuiltInContactsComeFromTheBuild)
{
    const AboutInfo about = builtInAboutInfo();
    // rfind with position 0 tests for the prefix only; the contact values themselves are not
    // checked.
    EXPECT_EQ(about.nameAndVersion.rfind("Tessaro ", 0), 0u);
    EXPECT_FALSE(about.email.empty());
    EXPECT_FALSE(about.homepage.empty());
}

// An index that no control delivers: caught in debug builds, and never a
// write outside the arrays in release builds.
TEST_F(StartedGame, IndicesOutsideTheControlsAreRefused)
{
    start();
    const auto board = form.Board;
    const Byte selected = form.SelColor;
    // Each index lies just outside its control array: 8 palette bricks, 80 cells, 16 labels and 2
    // level items. EXPECT_DEBUG_DEATH needs a death only in debug builds and otherwise just runs
    // the call, after which nothing may have changed.
    EXPECT_DEBUG_DEATH(form.ImgBriker_Click(8), "out of range");
    EXPECT_DEBUG_DEATH(form.ImgBriker_Click(-1), "out of range");
    EXPECT_DEBUG_DEATH(form.imgBrix_Click(80), "out of range");
    EXPECT_DEBUG_DEATH(form.lblBr_Click(16), "out of range");
    EXPECT_DEBUG_DEATH(form.mnuLevel_Click(2), "out of range");
    EXPECT_EQ(form.Board, board);
    EXPECT_EQ(form.SelColor, selected);
    EXPECT_TRUE(rt.boxes.empty());
    EXPECT_TRUE(invariantsHold(form));
}

} // namespace
} // namespace tessaro::testing
