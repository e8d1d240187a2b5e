/*
 * Binds the game's keys to play and, while a screen reader listens, steers the focus after it.
 * Each key action queues a target with follow(); the caller's played callback then runs sync(),
 * which refreshes the result descriptions, moves the focus and announces a scored row. The event
 * filter handles Tab and the arrow keys in that mode.
 */
#include "PlayKeys.h"

#include "Announce.h"
#include "BrickButton.h"
#include "ClickLabel.h"
#include "Descriptions.h"
#include "WindowKeys.h"
#include "WrapButton.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace tessaro {
namespace {

// The result label sits one column past the board's last cell column.
constexpr int kResultColumn = kCellsPerRow;

void setDescription(QWidget* widget, const QString& description)
{
    // describeResults runs on every sync, so a label whose description is unchanged is left alone.
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

} // namespace

PlayKeys::PlayKeys(QWidget* window, const WindowControls& controls, Form1& form,
                   const std::function<void()>& played)
    : QObject(window),
      c_(controls),
      form_(form),
      keys_(form),
      following_(QAccessible::isActive())
{
    // Window-wide keys, not focus targets.
    auto onKey = [window, played](QKeyCombination key, const std::function<void()>& action) {
        // The action runs first, so played shows and syncs a board that already holds the key's
        // effect.
        onWindowKey(window, key, [action, played] {
            action();
            played();
        });
    };
    for (int k = 0; k < kBrickKinds; ++k) {
        const auto digit = Qt::Key(Qt::Key_0 + k);
        // Each digit is bound both bare and with the keypad modifier, so the top row and the
        // keypad both type.
        for (Qt::KeyboardModifiers pad :
             {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::KeypadModifier)})
            onKey(QKeyCombination(pad, digit), [this, k] {
                // No cell back means the digit typed nothing, and the focus stays put.
                if (const std::optional<int> cell = keys_.digit(k))
                    follow(c_.imgBrix[*cell]);
            });
    }
    onKey(QKeyCombination(Qt::Key_Backspace), [this] { follow(c_.imgBrix[keys_.backspace()]); });
    for (QKeyCombination enter : {QKeyCombination(Qt::Key_Return), QKeyCombination(Qt::Key_Enter),
                                  QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter)})
        onKey(enter, [this] { keys_.enter(); });

    for (BrickButton* cell : c_.imgBrix)
        cell->installEventFilter(this);
    for (ClickLabel* label : c_.lblBr)
        label->installEventFilter(this);
    c_.cmdOK->installEventFilter(this);
    c_.cmdNy->installEventFilter(this);
    // Where keys go while nothing has the focus.
    window->installEventFilter(this);

    // Registered whether or not accessibility is active now, so a later switch still reaches
    // accessibilityActiveChanged.
    QAccessible::installActivationObserver(this);
    if (following_) {
        // The window opens with O.K. in focus, as designed.
        c_.cmdOK->setFocus(Qt::OtherFocusReason);
        describeResults();
    }
}

PlayKeys::~PlayKeys()
{
    QAccessible::removeActivationObserver(this);
}

void PlayKeys::accessibilityActiveChanged(bool active)
{
    following_ = active;
    pending_ = nullptr;
    if (active)
        describeResults();
}

void PlayKeys::describeResults()
{
    for (int r = 0; r < kRows; ++r)
        setDescription(c_.lblBr[r], resultDescription(form_, r));
}

void PlayKeys::follow(QWidget* widget)
{
    if (following_)
        pending_ = widget;
}

QWidget* PlayKeys::nextCell() const
{
    return c_.imgBrix[keys_.nextCellIndex()];
}

void PlayKeys::sync()
{
    // This runs before the check, so the row in play is tracked even when no screen reader
    // listens.
    const KeyboardPlay::RowChange change = keys_.followRowInPlay();
    if (!following_)
        return;
    describeResults();
    // A row scored: its result, as a sighted player sees it appear. A new
    // round: play goes on at the bottom row's first cell.
    if (change.rowScored)
        pending_ = c_.lblBr[*change.rowScored];
    else if (change.newRound && !pending_)
        pending_ = nextCell();
    // A button that goes off hands the focus to the row in play.
    const QWidget* focus = QApplication::focusWidget();
    // This applies only when nothing is queued, because a focus already headed for the board
    // leaves the button anyway.
    if (!pending_ &&
        ((focus == c_.cmdOK && !form_.cmdOK.enabled) || (focus == c_.cmdNy && !form_.cmdNy.enabled)))
        pending_ = nextCell();
    if (pending_) {
        focusAfresh(pending_);
        pending_ = nullptr;
    }
    if (change.rowScored)
        announce(c_.lblBr[*change.rowScored]);
}

bool PlayKeys::boardPosition(const QObject* object, int& row, int& column) const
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

QWidget* PlayKeys::boardWidget(int row, int column) const
{
    if (column == kResultColumn)
        return c_.lblBr[row];
    return c_.imgBrix[cellIndex(row, column)];
}

void PlayKeys::tab(bool forward)
{
    // The stops in order: the board (at the row in play), O.K., New Game.
    QWidget* const stops[] = {nullptr, c_.cmdOK, c_.cmdNy};
    constexpr int kStops = 3;
    const QWidget* focus = QApplication::focusWidget();
    // at stays 0 when the focus is on the board or elsewhere, so Tab counts from the board stop.
    int at = 0;
    for (int s = 1; s < kStops; ++s)
        if (focus == stops[s])
            at = s;
    for (int step = 1; step <= kStops; ++step) {
        // Backward adds kStops - step, one step back modulo 3. From O.K. (at 1), forward tries New
        // Game (2) and then the board (0), while backward reaches the board at once. The board
        // always takes the focus, so the loop ends within three steps.
        const int s = (at + (forward ? step : kStops - step)) % kStops;
        if (s == 0) {
            focusAfresh(nextCell());
            return;
        }
        if (stops[s]->isEnabled()) {
            stops[s]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

bool PlayKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (!following_ || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is dropped so that keypad arrows count as plain ones.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier) || key->key() == Qt::Key_Backtab) {
        tab(key->key() == Qt::Key_Tab);
        return true;
    }
    int row = 0;
    int column = 0;
    // Arrows move only from a board cell or result. Elsewhere, or with another modifier, the key
    // passes on.
    if (modifiers != Qt::NoModifier || !boardPosition(watched, row, column))
        return QObject::eventFilter(watched, event);
    switch (key->key()) {
    case Qt::Key_Up: // towards row 16, at the top
        // Each arrow stops at the board's edge: Up on row 0 stays on row 0.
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
    default:
        // Other keys, such as Space, reach the widget itself.
        return QObject::eventFilter(watched, event);
    }
    focusAfresh(boardWidget(row, column));
    return true;
}

} // namespace tessaro
