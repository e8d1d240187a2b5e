#pragma once

// The game's one window. It builds the controls at their design positions,
// shows the control properties that Form1 holds, and forwards every click to
// Form1's handler for it. It decides nothing of its own.

#include "Form1.h"
#include "Hint.h"
#include "QtRuntime.h"
#include "WindowControls.h"

#include <QMainWindow>

#include <functional>

namespace tessaro {

class PlayKeys;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    const Form1& form() const { return form_; }

    // The controls by their names in the game.
    const WindowControls& controls() const { return c_; }

    // Whether the bricks carry their numbers (key L); off at every start.
    bool brickNumbersShown() const { return brickNumbers_; }

private:
    void placeOnScreen();
    void buildMenu();
    void buildControls();
    void buildKeyboard();
    // Runs one of Form1's handlers, then shows what it changed.
    void run(const std::function<void()>& handler);
    // Brings every widget in line with the control properties of Form1.
    void mirror();

    QtRuntime runtime_;
    Form1 form_;
    Hint hint_{form_, runtime_};
    bool brickNumbers_ = false;
    WindowControls c_;
    PlayKeys* keys_ = nullptr;
};

} // namespace tessaro
