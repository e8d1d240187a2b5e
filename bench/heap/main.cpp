// The live heap through a long game from the keyboard: digits, Backspace,
// Return, the arrow keys and Tab, row after row, past the top row and round
// again, in the real window. Prints the live heap after the warm-up and how
// much it grows per 1,000 key events after that, with no assistive
// technology and with a listener that reads every accessibility event as a
// screen reader does.
//
//   heap_bench [--listener] [--events N]

#include "MainWindow.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QTest>

#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using tessaro::MainWindow;

std::size_t liveHeap()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return mallinfo2().uordblks;
}

// Reads what a screen reader reads of each event's object.
void readAloud(QAccessibleEvent* event)
{
    if (QAccessibleInterface* a = event->accessibleInterface()) {
        const QString said = a->text(QAccessible::Name) + a->text(QAccessible::Description);
        static volatile qsizetype spoken = 0;
        spoken = spoken + said.size() + a->role();
    }
}

// One row: five of the same brick (never an Easy code, so never a win), a
// step back and the last brick again, a look round the board, Tab and back,
// then Return: 14 key events.
const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>& rowOfKeys(int brick)
{
    static std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    keys.clear();
    const auto digit = Qt::Key(Qt::Key_0 + brick);
    for (int i = 0; i < 5; ++i)
        keys.emplace_back(digit, Qt::NoModifier);
    keys.emplace_back(Qt::Key_Backspace, Qt::NoModifier);
    keys.emplace_back(digit, Qt::NoModifier);
    for (Qt::Key arrow : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left})
        keys.emplace_back(arrow, Qt::NoModifier);
    keys.emplace_back(Qt::Key_Tab, Qt::NoModifier);
    keys.emplace_back(Qt::Key_Backtab, Qt::ShiftModifier);
    keys.emplace_back(Qt::Key_Return, Qt::NoModifier);
    return keys;
}

} // namespace

int main(int argc, char** argv)
{
    bool listener = false;
    int events = 30000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--listener") == 0)
            listener = true;
        else if (std::strcmp(argv[i], "--events") == 0 && i + 1 < argc)
            events = std::atoi(argv[++i]);
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    MainWindow window;
    window.show();
    // Keys go to the active window; without a window manager, ask for it.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "the window never became active\n");
        return 1;
    }
    if (listener) {
        QAccessible::installUpdateHandler(readAloud);
        QAccessible::setActive(true);
    }

    constexpr int kWarmUp = 1000;
    constexpr int kStep = 1000;
    std::vector<std::pair<int, std::size_t>> samples;
    int sent = 0;
    int brick = 0;
    while (sent < events) {
        for (const auto& [key, modifiers] : rowOfKeys(brick)) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
            QTest::keyClick(target, key, modifiers);
            if (++sent % kStep == 0 && sent >= kWarmUp)
                samples.emplace_back(sent, liveHeap());
            if (sent == events)
                break;
        }
        brick = (brick + 1) % 8;
    }

    // The growth per 1,000 key events after the warm-up: the least-squares slope.
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [x, y] : samples) {
        const double kx = x / 1000.0;
        const double ky = static_cast<double>(y);
        n += 1;
        sx += kx;
        sy += ky;
        sxx += kx * kx;
        sxy += kx * ky;
    }
    const double slope = n > 1 ? (n * sxy - sx * sy) / (n * sxx - sx * sx) : 0;
    const char* mode = listener ? "listener" : "none";
    std::printf("heap %s events %d after_warmup_kib %.1f at_end_kib %.1f per_1000_bytes %.0f\n", mode, sent,
                static_cast<double>(samples.front().second) / 1024.0,
                static_cast<double>(samples.back().second) / 1024.0, slope);
    return 0;
}
