/*
 * Moves the keyboard focus over the board for screen-reader users, only while assistive technology
 * is active. It filters key presses on the board cells, result labels, both buttons and the
 * window: Tab and Backtab cycle among the row in play, O.K. and New Game, and the arrows and Space
 * move over and click cells and result labels. sync refreshes the result labels' descriptions and
 * sends the focus to the next cell when a new round starts or the focused button goes off.
 * pending_ holds that target until sync focuses it through focusAfresh.
 */
#include "PlayFocus.h"

#include "Announce.h"
#include "BrickView.h"
#include "ClickLabel.h"
#include "WrapButton.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace tessaro {
namespace {

// The result labels act as one column past the last cell, so Right from the last cell reaches a
// row's label.
constexpr int kResultColumn = kCellsPerRow;

void setDescription(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

} // namespace

PlayFocus::PlayFocus(const WindowControls& controls, const Form1& form, const KeyboardPlay& keys,
                     QObject* parent)
    : QObject(parent),
      c_(controls),
      form_(form),
      keys_(keys),
      following_(QAccessible::isActive()),
      rowsSeen_(form.rowsBroughtIntoPlay())
{
    // From here Qt calls accessibilityActiveChanged whenever assistive technology turns on or off.
    QAccessible::installActivationObserver(this);
    for (BrickView* cell : c_.imgBrix)
        cell->installEventFilter(this);
    for (ClickLabel* label : c_.lblBr)
        label->installEventFilter(this);
    c_.cmdOK->installEventFilter(this);
    c_.cmdNy->installEventFilter(this);
    // Where keys go while nothing has the focus.
    c_.client->window()->installEventFilter(this);
    // The focus is placed only when assistive technology is already active at start.
    if (following_) {
        // The window opens with O.K. in focus, as designed.
        c_.cmdOK->setFocus(Qt::OtherFocusReason);
        sync();
    }
}

PlayFocus::~PlayFocus()
{
    QAccessible::removeActivationObserver(this);
}

void PlayFocus::accessibilityActiveChanged(bool active)
{
    following_ = active;
    // Dropped, so that a target set before assistive technology went off is not focused when it
    // comes back.
    pending_ = nullptr;
    if (active)
        describeResults();
}

void PlayFocus::describeResults()
{
    for (int r = 0; r < kRows; ++r)
        setDescription(c_.lblBr[r], resultDescription(form_, r));
}

QString PlayFocus::resultDescription(const Form1& form, int row)
{
    const int n = playerRow(row);
    if (row == form.CurRow)
        return QStringLiteral("row %1, in play").arg(n);
    // Rows are played upwards, so the rows scored this round are the ones
    // just below the row in play, as many as the tries so far.
    const int below = (row - form.CurRow + kRows) % kRows;
    // With CurRow 5 and row 7, below is 2: scored when Tries is 3, as 2 > 2 fails, but not played
    // yet when Tries is 2.
    if (below > std::max(form.Tries - 1, 0))
        return QStringLiteral("row %1, not played yet").arg(n);
    if (below == 1)
        return QStringLiteral("result of row %1, next row %2").arg(n).arg(playerRow(form.CurRow));
    return QStringLiteral("result of row %1").arg(n);
}

QWidget* PlayFocus::nextCell() const
{
    // The cell that keyboard play fills next, in the row in play.
    return c_.imgBrix[cellIndex(form_.CurRow, keys_.nextCell())];
}

void PlayFocus::sync()
{
    // A new round: play goes on at the bottom row's first cell.
    const bool newRound = form_.rowsBroughtIntoPlay() != rowsSeen_ && form_.Tries == 1;
    // Kept up to date even when not following, so turning assistive technology on later finds no
    // stale round.
    rowsSeen_ = form_.rowsBroughtIntoPlay();
    if (!following_)
        return;
    describeResults();
    // A target already pending wins over the new round's.
    if (newRound && !pending_)
        pending_ = nextCell();
    // A button that goes off hands the focus to the row in play.
    const QWidget* focus = QApplication::focusWidget();
    // The focus would otherwise stay on a button that can no longer be pressed.
    if (!pending_ &&
        ((focus == c_.cmdOK && !form_.cmdOK.enabled) || (focus == c_.cmdNy && !form_.cmdNy.enabled)))
        pending_ = nextCell();
    if (pending_) {
        focusAfresh(pending_);
        pending_ = nullptr;
    }
}

bool PlayFocus::boardPosition(const QObject* object, int& row, int& column) const
{
    for (int i = 0; i < kBoardCells; ++i)
        if (object == c_.imgBrix[i]) {
            row = rowOf(i);
            column = cellOf(i);
            return true;
        }
    for (int r = 0; r < kRows; ++r)
        if (object == c_.lblBr[r]) {
            row = r;
            column = kResultColumn;
            return true;
        }
    return false;
}

QWidget* PlayFocus::boardWidget(int row, int column) const
{
    if (column == kResultColumn)
        return c_.lblBr[row];
    return c_.imgBrix[cellIndex(row, column)];
}

void PlayFocus::tab(bool forward)
{
    // The stops in order: the board (at the row in play), O.K., New Game.
    QWidget* const stops[] = {nullptr, c_.cmdOK, c_.cmdNy};
    constexpr int kStops = 3;
    const QWidget* focus = QApplication::focusWidget();
    int at = 0;
    // at stays 0 when the focus is on the board or anywhere else outside the buttons.
    for (int s = 1; s < kStops; ++s)
        if (focus == stops[s])
            at = s;
    for (int step = 1; step <= kStops; ++step) {
        // Backwards adds kStops - step, which is step back modulo 3: from O.K. (1), (1 + 2) % 3 =
        // 0, the board.
        const int s = (at + (forward ? step : kStops - step)) % kStops;
        if (s == 0) {
            focusAfresh(nextCell());
            return;
        }
        // Disabled buttons are skipped; stop 0 comes up within three steps, so the loop always
        // returns.
        if (stops[s]->isEnabled()) {
            stops[s]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

bool PlayFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (!following_ || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is ignored, so keypad arrows act as the plain ones.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    // Shift+Tab arrives as Backtab; Tab with any other modifier passes through.
    if ((key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier) || key->key() == Qt::Key_Backtab) {
        tab(key->key() == Qt::Key_Tab);
        return true;
    }
    int row = 0;
    int column = 0;
    // Arrows and Space act only on board widgets and only without modifiers.
    if (modifiers != Qt::NoModifier || !boardPosition(watched, row, column))
        return QObject::eventFilter(watched, event);
    switch (key->key()) {
    case Qt::Key_Up: // towards row 16, at the top
        // Clamped at the edges: moving stops there and never wraps.
        row = std::max(row - 1, 0);
        break;
    case Qt::Key_Down:
        row = std::min(row + 1, kRows - 1);
        break;
    case Qt::Key_Left:
        column = std::max(column - 1, 0);
        break;
    case Qt::Key_Right:
        column = std::min(column + 1, kResultColumn);
        break;
    case Qt::Key_Space:
        // Space clicks, as the mouse would, and leaves the focus where it is.
        if (column == kResultColumn)
            c_.lblBr[row]->click();
        else
            c_.imgBrix[cellIndex(row, column)]->click();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
    // Refocused even when clamping left the position unchanged.
    focusAfresh(boardWidget(row, column));
    return true;
}

} // namespace tessaro
