#pragma once

// Form1, the game's one window, as the game sees it: the form-level
// variables, the control properties the game writes and reads back, the Load
// event, the three game procedures and one handler for each player action.
// The Qt window shows these properties and forwards clicks here; it decides
// nothing of its own.

#include "Controls.h"
#include "Runtime.h"
#include "Scoring.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessaro {

struct AboutInfo {
    std::string nameAndVersion;
    std::string authorship;
    std::string email;
    std::string homepage;
};

// The About box's contents as built into this program.
AboutInfo builtInAboutInfo();

class Form1 {
public:
    explicit Form1(Runtime& runtime, AboutInfo about = builtInAboutInfo());
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // --- Form-level variables. Larger than the part in use: only cells 0..4
    // of rows 0..15 and code positions 0..4 are ever touched.
    static constexpr int kBoardCellSlots = 6;
    static constexpr int kBoardRowSlots = 32;
    static constexpr int kSecretSlots = 7;
    // Board[cell][row], a brick index.
    IndexedArray<IndexedArray<Byte, kBoardRowSlots>, kBoardCellSlots> Board{};
    IndexedArray<Byte, kSecretSlots> Secret{}; // the hidden code, position 0..4
    Byte SelColor = 0;                         // the selected brick
    Byte CurRow = 0;                           // the row in play, 0..15
    Byte LastPos = 0;                          // the last position of the code
    std::int32_t Tries = 0;                    // the number of the guess in play
    Byte Level = 0;                            // 0 Easy, 1 Hard

    // --- Controls, at their design-time values until the Load event.
    IndexedArray<Image, kBoardCells> imgBrix;   // the board cells
    IndexedArray<Image, kCodeLength> imgFind;   // the hidden row
    IndexedArray<Image, kBrickKinds> ImgBriker; // the palette: element k shows brick k
    Image imgValgt;                             // the selected brick
    IndexedArray<Label, kRows> lblBr;           // the result label of each row
    Label lblAntal;                             // the number of the try
    Button cmdOK;
    Button cmdNy;                             // New Game
    IndexedArray<MenuItem, kLevels> mnuLevel; // Easy, Hard

    // --- Events. The index arguments are those of the clicked control; an
    // index outside the control array is a programming error (asserted in
    // debug builds, ignored in release builds).
    void Form_Load();
    void ImgBriker_Click(int index);
    void imgBrix_Click(int index);
    void cmdOK_Click();
    void cmdNy_Click();
    void mnuNytSpil_Click();
    void mnuLevel_Click(int index);
    void lblBr_Click(int index);
    void mnuAbout_Click();

    // How many rows have come into play since the window was made: raised by
    // every turn advance, a new round's included. Whoever follows the row in
    // play (keyboard play) compares it instead of being told.
    std::uint64_t rowsBroughtIntoPlay() const { return rowsBroughtIntoPlay_; }

    // What the player has been shown of this round: every row scored since
    // it began (a row submitted again adds nothing new), and whether its
    // hidden row was drawn the Easy way, five different bricks: the check
    // mark that drew it, which moves only together with a new round.
    const std::vector<ScoredRow>& rowsScoredThisRound() const { return rowsScored_; }
    bool roundIsEasy() const { return mnuLevel[0].checked; }

protected:
    void NytSpil();    // a new round
    void ValgFarver(); // move on to the next row
    void Tjeck();      // score the row in play

private:
    void showBrick(Image& image, Byte brick);
    Byte drawBrick();

    Runtime& rt_;
    AboutInfo about_;
    std::uint64_t rowsBroughtIntoPlay_ = 0;
    std::vector<ScoredRow> rowsScored_;
};

} // namespace tessaro
