#pragma once

// The game's runtime services on Qt: QMessageBox for the boxes, the
// desktop's bell for the beep, ClockRandom for the random numbers.

#include "ClockRandom.h"
#include "Runtime.h"

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace tessaro {

class SystemBell;

class QtRuntime : public Runtime {
public:
    // Boxes open modal over `parent`. `beforeBox` runs just before each box
    // opens, so the window can show everything the game has written so far.
    explicit QtRuntime(QWidget* parent = nullptr, std::function<void()> beforeBox = {});
    ~QtRuntime() override;
    QtRuntime(const QtRuntime&) = delete;
    QtRuntime& operator=(const QtRuntime&) = delete;

    // An unknown style is a programming error: it ends the program, in every
    // build, before any box opens.
    Answer messageBox(const std::string& text, BoxStyle style, const std::string& title) override;
    // On X11 the X server's bell, which the desktop turns into its own bell
    // (its sound, a visual bell or nothing, as the player has set it up). On
    // Wayland, which has no bell request, the desktop's bell sound played by
    // SystemBell. Elsewhere the platform's beep. Never waits for the sound.
    void beep() override;
    void reseed() override;
    double nextRandom() override;

    // The game's text with its line breaks (CR LF, or CR alone) as Qt's "\n".
    static QString boxText(const std::string& text);

private:
    QWidget* parent_;
    std::function<void()> beforeBox_;
    ClockRandom random_;
    std::unique_ptr<SystemBell> bell_; // made at the first beep on Wayland
};

} // namespace tessaro
