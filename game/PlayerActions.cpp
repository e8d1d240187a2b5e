// The player's clicks: palette, board, O.K., New Game, difficulty, result
// labels and About.

#include "Form1.h"

#include <algorithm>
#include <cassert>

namespace tessaro {
namespace {

// The window only delivers indices of its own controls; anything else is a
// programming error that must still never reach outside the arrays.
bool validIndex(int index, int count)
{
    // In builds with NDEBUG the assert is compiled out, and the check below still rejects the
    // index.
    assert(index >= 0 && index < count && "control index out of range");
    return index >= 0 && index < count;
}

// A result caption "Np Mc" ends in the white count and its "c".
constexpr std::size_t kWhitePartLength = 2;

Byte asByte(std::uint32_t value)
{
    // Counts above a byte are held at the largest value: 300 becomes 255.
    return static_cast<Byte>(std::min<std::uint32_t>(value, 255));
}

} // namespace

void Form1::ImgBriker_Click(int index)
{
    if (!validIndex(index, kBrickKinds))
        return;
    SelColor = static_cast<Byte>(index);
    showBrick(imgValgt, SelColor);
    rt_.beep();
}

void Form1::imgBrix_Click(int index)
{
    // The board is stored as Board[cell][row], the other way round from the control index.
    if (!validIndex(index, kBoardCells))
        return;
    const int row = rowOf(index);
    const int cell = cellOf(index);
    // A click in the row in play places the selected brick there. A click in any other row takes
    // that cell's brick as the new selection instead.
    if (row == CurRow) {
        showBrick(imgBrix[cellIndex(CurRow, cell)], SelColor);
        Board[cell][CurRow] = SelColor;
    } else {
        SelColor = Board[cell][row];
        showBrick(imgValgt, SelColor);
    }
    // O.K. is enabled after any board click, even one that only picked up a brick.
    cmdOK.enabled = true;
}

void Form1::cmdOK_Click()
{
    // Tjeck scores CurRow before ValgFarver moves CurRow up. In the other order, the freshly
    // emptied row would be scored.
    Tjeck();
    ValgFarver();
    cmdOK.enabled = false;
}

void Form1::cmdNy_Click()
{
    NytSpil();
}

void Form1::mnuNytSpil_Click()
{
    NytSpil();
}

void Form1::mnuLevel_Click(int index)
{
    if (!validIndex(index, kLevels))
        return;
    Answer answer = Answer::None;
    // When the chosen level is already the current one, no box is shown and the answer stays None,
    // so nothing is confirmed.
    if (index != Level)
        answer = rt_.messageBox("If you chance level, you have to restart.\r\nAre you sure ?",
                                BoxStyle::YesNo, "New Game ?");
    const bool confirmed = answer != Answer::No && answer != Answer::None;
    // Both check marks are cleared and only the current Level's mark is set again. So after a No,
    // the mark goes back to the old level.
    mnuLevel[0].checked = false;
    mnuLevel[1].checked = false;
    if (confirmed)
        Level = static_cast<Byte>(index);
    mnuLevel[Level].checked = true;
    if (confirmed)
        NytSpil();
}

void Form1::lblBr_Click(int index)
{
    if (!validIndex(index, kRows))
        return;
    const std::string caption = lblBr[index].caption;
    // For the caption "2p 1c", the leading number is 2, and the last two characters "1c" give the
    // white count 1.
    const Byte placed = asByte(Runtime::leadingNumber(caption));
    const Byte coloured = asByte(Runtime::leadingNumber(Runtime::lastCharacters(caption, kWhitePartLength)));
    rt_.messageBox("There is " + Runtime::decimalText(placed) +
                       " correct Placed bricks with the correct color.\r\n"
                       "And of the rest there is " +
                       Runtime::decimalText(coloured) + " correct Colored brick(s) places wrong",
                   BoxStyle::OkOnly, "What does it mean : " + caption);
}

void Form1::mnuAbout_Click()
{
    // The "\r" separators become line breaks in QtRuntime::boxText.
    rt_.messageBox(about_.nameAndVersion + "\r" + about_.authorship + "\r" + "Email : " + about_.email +
                       "\r" + "Homepage : " + about_.homepage,
                   BoxStyle::Information, "About Tessaro");
}

} // namespace tessaro
