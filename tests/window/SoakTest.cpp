// Random clicks of every kind through the real widgets, with the window
// checked against the game after each one; and a long game from the
// keyboard, whose memory stays where it stood after the first rows.

#include "WindowFixture.h"

#include <QMenu>

#include <malloc.h>
#include <random>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's own count, as it keeps the heap itself (its header is
// not installed with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace tessaro;
using namespace tessaro::testing;

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void randomClicksKeepTheWindowInStep();
    void memoryStaysFlatThroughALongGame_data();
    void memoryStaysFlatThroughALongGame();
};

void SoakTest::randomClicksKeepTheWindowInStep()
{
    ShownWindow shown;
    const auto& c = shown.controls();
    std::mt19937 random(1211);
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    std::vector<QMessageBox::StandardButton> presses;
    for (int i = 0; i < 4000; ++i)
        presses.push_back(below(2) ? QMessageBox::Yes : QMessageBox::No);
    BoxAnswerer answerer(presses);

    for (int step = 0; step < 2500; ++step) {
        switch (below(9)) {
        case 0:
        case 1:
            click(c.ImgBriker[below(8)]);
            break;
        case 2:
        case 3:
            click(c.imgBrix[below(2) ? cellIndex(shown.form().CurRow, below(kCellsPerRow))
                                     : below(kBoardCells)]);
            break;
        case 4:
            click(c.cmdOK); // does nothing while disabled
            break;
        case 5:
            if (below(10) == 0)
                shown.fillRow(shown.secret());
            else
                click(c.cmdNy);
            break;
        case 6:
            if (below(4) == 0)
                c.mnuNytSpil->trigger();
            else
                c.mnuLevel[below(2)]->trigger();
            break;
        case 7:
            click(c.lblBr[below(16)]);
            break;
        default:
            if (below(10) == 0)
                c.mnuAbout->trigger();
            break;
        }
        const QString wrong = mirrorMismatch(shown.window);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(step).arg(wrong)));
    }
    QVERIFY(answerer.seen.size() > 100);
}

namespace {

// The bytes the program holds on its heap now, once deferred deletions ran.
std::size_t liveHeap()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

} // namespace

void SoakTest::memoryStaysFlatThroughALongGame_data()
{
    QTest::addColumn<bool>("screenReader");
    QTest::newRow("no screen reader") << false;
    QTest::newRow("screen reader") << true;
}

// Rows typed, stepped back in, looked round with the arrow keys and Tab,
// and submitted, past the top row and round again: a few hundred kilobytes
// of the toolkit's caches at most, not a little more with every key.
void SoakTest::memoryStaysFlatThroughALongGame()
{
    QFETCH(bool, screenReader);
    ShownWindow shown;
    QVERIFY(activate(&shown.window));
    std::optional<ScreenReaderOn> reader;
    if (screenReader)
        reader.emplace();
    auto key = [&](Qt::Key k) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &shown.window;
        QTest::keyClick(target, k, k == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    };
    // Five of one brick are never an Easy code: no row wins.
    auto playRows = [&](int rows) {
        for (int row = 0; row < rows; ++row) {
            const auto digit = Qt::Key(Qt::Key_0 + row % kBrickKinds);
            for (Qt::Key k :
                 {digit, digit, digit, digit, digit, Qt::Key_Backspace, digit, Qt::Key_Up, Qt::Key_Right,
                  Qt::Key_Down, Qt::Key_Left, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return})
                key(k);
        }
    };
    playRows(100);
    const std::size_t before = liveHeap();
    playRows(500); // 7,000 keys
    const std::size_t after = liveHeap();
    QCOMPARE(shown.form().Tries, 601);
    const auto grown = static_cast<qint64>(after) - static_cast<qint64>(before);
    qInfo("the heap grew %lld bytes over 7,000 keys", grown);
    QVERIFY2(grown < 256 * 1024, qPrintable(QStringLiteral("grew %1 bytes").arg(grown)));
}

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
