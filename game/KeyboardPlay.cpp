#include "KeyboardPlay.h"

namespace tessaro {

void KeyboardPlay::followRowInPlay()
{
    if (followsRowInPlay())
        return;
    rowSeen_ = form_.rowsBroughtIntoPlay();
    nextCell_ = 0;
}

bool KeyboardPlay::digit(int brick)
{
    if (brick < 0 || brick >= kBrickKinds)
        return false;
    followRowInPlay();
    form_.ImgBriker_Click(brick);
    form_.imgBrix_Click(cellIndex(form_.CurRow, nextCell_));
    nextCell_ = (nextCell_ + 1) % kCellsPerRow;
    return true;
}

void KeyboardPlay::backspace()
{
    followRowInPlay();
    nextCell_ = (nextCell_ + kCellsPerRow - 1) % kCellsPerRow;
}

bool KeyboardPlay::enter()
{
    if (!form_.cmdOK.enabled)
        return false;
    form_.cmdOK_Click();
    return true;
}

} // namespace tessaro
