#include "KeyboardPlay.h"

namespace tessaro {

KeyboardPlay::RowChange KeyboardPlay::followRowInPlay()
{
    if (rowSeen_ == form_.rowsBroughtIntoPlay())
        return {};
    rowSeen_ = form_.rowsBroughtIntoPlay();
    nextCell_ = 0;
    // A new round brings its first row in; O.K. the row above the one it
    // scored, as rows are played upwards and round from the top to the bottom.
    if (form_.Tries == 1)
        return {true, std::nullopt};
    return {false, (form_.CurRow + 1) % kRows};
}

std::optional<int> KeyboardPlay::digit(int brick)
{
    if (brick < 0 || brick >= kBrickKinds)
        return std::nullopt;
    followRowInPlay();
    const int cell = cellIndex(form_.CurRow, nextCell_);
    form_.ImgBriker_Click(brick);
    form_.imgBrix_Click(cell);
    nextCell_ = (nextCell_ + 1) % kCellsPerRow;
    return cell;
}

int KeyboardPlay::backspace()
{
    followRowInPlay();
    nextCell_ = (nextCell_ + kCellsPerRow - 1) % kCellsPerRow;
    return nextCellIndex();
}

std::optional<int> KeyboardPlay::enter()
{
    if (!form_.cmdOK.enabled)
        return std::nullopt;
    const int row = form_.CurRow;
    form_.cmdOK_Click();
    return row;
}

} // namespace tessaro
