#include "Descriptions.h"

#include "BrickPictures.h"

#include <algorithm>

namespace tessaro {

QString boardCellName(int index, std::optional<Byte> brick)
{
    QString name = QStringLiteral("row %1, cell %2").arg(playerRow(rowOf(index))).arg(cellOf(index) + 1);
    if (brick)
        name += QStringLiteral(": ") + brickName(*brick);
    return name;
}

QString resultDescription(const Form1& form, int row)
{
    const int n = playerRow(row);
    if (row == form.CurRow)
        return QStringLiteral("row %1, in play").arg(n);
    // Rows are played upwards, so the rows scored this round are the ones
    // just below the row in play, as many as the tries so far.
    const int below = (row - form.CurRow + kRows) % kRows;
    if (below > std::max(form.Tries - 1, 0))
        return QStringLiteral("row %1, not played yet").arg(n);
    if (below == 1)
        return QStringLiteral("result of row %1, next row %2").arg(n).arg(playerRow(form.CurRow));
    return QStringLiteral("result of row %1").arg(n);
}

} // namespace tessaro
