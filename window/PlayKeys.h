#pragma once

// Play from the keyboard, and the keyboard focus that follows play.
//
// For every player: the digits 0..7 type bricks into the row in play,
// Backspace steps back a cell, Return and Enter press O.K. (see
// KeyboardPlay). They work anywhere in the window, and move no focus.
//
// For a player with a screen reader, the focus follows play, so that the
// reader, which speaks the control that takes the focus, reads the game as
// it goes: the brick just typed and its cell, the result just scored (read
// out as it appears) and the row that comes next. The arrow keys move the
// focus over the board (cells and results), Space clicks the cell or result
// in focus (a result explains itself), and Tab goes round the row in play,
// O.K. and New Game, skipping a disabled button. The board draws no focus:
// the window looks the same.
//
// All of that only while assistive technology listens (Qt's accessibility is
// active). Otherwise the focus is the window's own, as designed: only O.K.
// and New Game take it, Tab goes from one to the other, and Space presses
// the one in focus.

#include "Form1.h"
#include "KeyboardPlay.h"
#include "WindowControls.h"

#include <QAccessible>
#include <QObject>
#include <QPointer>

#include <functional>

namespace tessaro {

class PlayKeys : public QObject, private QAccessible::ActivationObserver {
    Q_OBJECT
public:
    // `played` runs after every key that played: it shows what changed and
    // calls sync().
    PlayKeys(QWidget* window, const WindowControls& controls, Form1& form,
             const std::function<void()>& played);
    ~PlayKeys() override;
    PlayKeys(const PlayKeys&) = delete;
    PlayKeys& operator=(const PlayKeys&) = delete;

    // Whether the focus follows play: while assistive technology listens.
    bool following() const { return following_; }

    // Brings the accessible descriptions and the focus in line with the game
    // after any change, by key or by mouse, before the buttons are enabled or
    // disabled, so that the focus never rests on one that goes off.
    void sync();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void accessibilityActiveChanged(bool active) override;
    void describeResults();
    // The focus goes to this board cell or result label at the next sync().
    void follow(QWidget* widget);
    QWidget* nextCell() const;
    // Board position of a cell or result label: row, and column 0..4 for a
    // cell, 5 for the result; false for anything else.
    bool boardPosition(const QObject* object, int& row, int& column) const;
    QWidget* boardWidget(int row, int column) const;
    void tab(bool forward);

    const WindowControls& c_;
    const Form1& form_;
    KeyboardPlay keys_;
    bool following_;
    QPointer<QWidget> pending_;
};

} // namespace tessaro
