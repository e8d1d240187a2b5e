#pragma once

// Helpers for driving the real window headless: clicks where a player would
// click, and answering the modal boxes the game opens.

#include "BrickButton.h"
#include "BrickView.h"
#include "ClickLabel.h"
#include "MainWindow.h"
#include "Rows.h"
#include "WrapButton.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace tessaro::testing {

// The bound on every wait for the window: each wait ends as soon as its
// condition holds, and a busy machine may take its time.
inline constexpr int kPatienceMs = 60000;

inline void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Gives the window the keyboard and waits until it has it, as a window
// manager does when a window opens or its box closes: the offscreen platform
// does not hand activation back once a box has closed.
inline bool activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, kPatienceMs);
}

// Assistive technology listening, as while a screen reader runs: Qt tells
// the window that its accessibility came on, and off again at the end. Made
// after the window, which looks at Qt's accessibility when it is built.
class ScreenReaderOn {
public:
    ScreenReaderOn() { QAccessible::setActive(true); }
    ~ScreenReaderOn() { QAccessible::setActive(false); }
    ScreenReaderOn(const ScreenReaderOn&) = delete;
    ScreenReaderOn& operator=(const ScreenReaderOn&) = delete;
};

// What a box showed, as the player saw it.
struct SeenBox {
    QString title;
    QString text;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Closes every box that opens while it lives, pressing the scripted buttons
// in order (OK, or No, once the script has run out), and records each box.
// `onOpen` runs while a box is open, to look at the window behind it.
class BoxAnswerer {
public:
    explicit BoxAnswerer(std::vector<QMessageBox::StandardButton> presses = {}) : presses_(std::move(presses))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

    std::function<void()> onOpen;
    std::vector<SeenBox> seen;

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        SeenBox record{box->windowTitle(), box->text(), {}, box->icon()};
        for (QAbstractButton* button : box->buttons())
            record.buttons << button->text().remove(QLatin1Char('&'));
        seen.push_back(record);
        if (onOpen)
            onOpen();
        QAbstractButton* button =
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok) : box->button(QMessageBox::No);
        // A scripted press goes to the next box that has that button.
        if (next_ < presses_.size() && box->button(presses_[next_]))
            button = box->button(presses_[next_++]);
        button->click();
    }

    std::vector<QMessageBox::StandardButton> presses_;
    std::size_t next_ = 0;
    QTimer timer_;
};

// Empty when every widget shows what the game holds, else what differs.
inline QString mirrorMismatch(const MainWindow& window)
{
    const Form1& f = window.form();
    const WindowControls& c = window.controls();
    auto picture = [&](const Image& image) {
        return image.picture ? c.ImgBriker[*image.picture]->picture().cacheKey() : QImage().cacheKey();
    };
    for (int i = 0; i < kBoardCells; ++i)
        if (c.imgBrix[i]->picture().cacheKey() != picture(f.imgBrix[i]))
            return QStringLiteral("board cell %1").arg(i);
    for (int p = 0; p < kCodeLength; ++p)
        if (c.imgFind[p]->picture().cacheKey() != picture(f.imgFind[p]) ||
            c.imgFind[p]->isHidden() == f.imgFind[p].visible)
            return QStringLiteral("hidden brick %1").arg(p);
    if (c.imgValgt->picture().cacheKey() != picture(f.imgValgt))
        return QStringLiteral("selected brick");
    auto labelDiffers = [](const auto* widget, const Label& label) {
        if (widget->text() != QString::fromStdString(label.caption))
            return true;
        const QColor colour = widget->palette().color(QPalette::WindowText);
        return label.foreColor &&
               colour != QColor(label.foreColor->r, label.foreColor->g, label.foreColor->b);
    };
    for (int r = 0; r < kRows; ++r)
        if (labelDiffers(c.lblBr[r], f.lblBr[r]))
            return QStringLiteral("result label %1").arg(r);
    if (labelDiffers(c.lblAntal, f.lblAntal))
        return QStringLiteral("tries label");
    if (c.cmdOK->isEnabled() != f.cmdOK.enabled || c.cmdNy->isEnabled() != f.cmdNy.enabled)
        return QStringLiteral("a button");
    for (int k = 0; k < kLevels; ++k)
        if (c.mnuLevel[k]->isChecked() != f.mnuLevel[k].checked)
            return QStringLiteral("difficulty item %1").arg(k);
    return {};
}

// A shown game window.
class ShownWindow {
public:
    ShownWindow()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window, kPatienceMs))
            qFatal("the game window never showed");
    }

    const Form1& form() const { return window.form(); }
    const WindowControls& controls() const { return window.controls(); }

    // Fills the row in play with the palette and the board, by mouse.
    void fillRow(const Row& bricks)
    {
        testing::fillRow(
            form(), bricks, [this](int k) { click(controls().ImgBriker[k]); },
            [this](int i) { click(controls().imgBrix[i]); });
    }

    Row secret() const { return secretOf(form()); }

    MainWindow window;
};

// A test case on a window shown afresh for each test function and given the
// keyboard, with a player's keys and, where a test asks, a screen reader.
class WindowTestCase : public QObject {
    Q_OBJECT
protected slots:
    void init()
    {
        shown_ = std::make_unique<ShownWindow>();
        QVERIFY(activate(&w()));
    }
    void cleanup()
    {
        reader_.reset();
        shown_.reset();
    }

protected:
    MainWindow& w() { return shown_->window; }
    ShownWindow& shown() { return *shown_; }
    const WindowControls& c() { return shown_->controls(); }
    const Form1& form() { return shown_->form(); }

    void screenReaderOn() { reader_ = std::make_unique<ScreenReaderOn>(); }
    void screenReaderOff() { reader_.reset(); }

    // A key as the player presses it: to the widget in focus, or the window.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w();
        QTest::keyClick(target, k, modifiers);
    }
    void digits(std::initializer_list<int> bricks)
    {
        for (int brick : bricks)
            key(Qt::Key(Qt::Key_0 + brick));
    }
    // Plays n rows by keyboard, none of them the code: each an empty row but
    // for one brick that is not in the code.
    void playRows(int n)
    {
        const int other = brickNotIn(shown_->secret());
        for (int i = 0; i < n; ++i) {
            digits({other});
            key(Qt::Key_Return);
        }
    }

private:
    std::unique_ptr<ShownWindow> shown_;
    std::unique_ptr<ScreenReaderOn> reader_;
};

} // namespace tessaro::testing
