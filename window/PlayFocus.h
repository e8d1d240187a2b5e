#pragma once

// For a player with a screen reader, the keyboard focus follows play, so that
// the reader, which speaks the control that takes the focus, reads the game
// as it goes: the brick just typed and its cell, the result just scored and
// the row that comes next. The arrow keys move the focus over the board
// (cells and results), Space clicks the cell or result in focus (a result
// explains itself), and Tab goes round the row in play, O.K. and New Game,
// skipping a disabled button. The board draws no focus: the window looks the
// same.
//
// All of this only while assistive technology listens (Qt's accessibility is
// active). Otherwise the focus is the window's own, as designed: only O.K.
// and New Game take it, Tab goes from one to the other, and Space presses
// the one in focus.

#include "Form1.h"
#include "KeyboardPlay.h"
#include "WindowControls.h"

#include <QAccessible>
#include <QObject>
#include <QPointer>

#include <cstdint>

namespace tessaro {

class PlayFocus : public QObject, private QAccessible::ActivationObserver {
    Q_OBJECT
public:
    PlayFocus(const WindowControls& controls, const Form1& form, const KeyboardPlay& keys, QObject* parent);
    ~PlayFocus() override;
    PlayFocus(const PlayFocus&) = delete;
    PlayFocus& operator=(const PlayFocus&) = delete;

    // Whether the focus follows play: while assistive technology listens.
    bool following() const { return following_; }
    // The focus goes to this board cell or result label at the next sync().
    void follow(QWidget* widget)
    {
        if (following_)
            pending_ = widget;
    }
    // The cell of the row in play that the next digit goes to.
    QWidget* nextCell() const;
    // Brings the accessible descriptions and the focus in line with the game,
    // before the buttons are enabled or disabled, so that the focus never
    // rests on one that goes off.
    void sync();

    // What a result label tells beside its caption: the row, and whether it
    // is in play, scored this round (the last one scored says which row
    // comes next) or not played yet.
    static QString resultDescription(const Form1& form, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void accessibilityActiveChanged(bool active) override;
    void describeResults();
    // Board position of a cell or result label: row, and column 0..4 for a
    // cell, 5 for the result; false for anything else.
    bool boardPosition(const QObject* object, int& row, int& column) const;
    QWidget* boardWidget(int row, int column) const;
    void tab(bool forward);

    const WindowControls& c_;
    const Form1& form_;
    const KeyboardPlay& keys_;
    bool following_;
    QPointer<QWidget> pending_;
    std::uint64_t rowsSeen_;
};

} // namespace tessaro
