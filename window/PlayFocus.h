#pragma once

// The keyboard focus follows play, so that a screen reader, which speaks the
// control that takes the focus, reads the game as it goes: the brick just
// typed and its cell, the result just scored and the row that comes next.
// The arrow keys move the focus over the board (cells and results), Space
// clicks the cell or result in focus (a result explains itself), and Tab goes
// round the row in play, O.K. and New Game, skipping a disabled button. The
// board draws no focus: the window looks the same.

#include "MainWindow.h"

#include <QObject>
#include <QPointer>

#include <cstdint>

namespace tessaro {

class PlayFocus : public QObject {
    Q_OBJECT
public:
    PlayFocus(const MainWindow::Controls& controls, const Form1& form, const KeyboardPlay& keys,
              QObject* parent);

    // The focus goes to this board cell or result label at the next sync().
    void follow(QWidget* widget) { pending_ = widget; }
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
    // Board position of a cell or result label: row, and column 0..4 for a
    // cell, 5 for the result; false for anything else.
    bool boardPosition(const QObject* object, int& row, int& column) const;
    QWidget* boardWidget(int row, int column) const;
    void tab(bool forward);

    const MainWindow::Controls& c_;
    const Form1& form_;
    const KeyboardPlay& keys_;
    QPointer<QWidget> pending_;
    std::uint64_t rowsSeen_;
};

} // namespace tessaro
