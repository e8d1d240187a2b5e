// The keys that help a player, in the real window: L puts each brick's number
// on it, H shows how many hidden rows still fit. Run at scales 1, 2 and 1.5
// (QT_SCALE_FACTOR).

#include "BrickDesign.h"
#include "BrickPictures.h"
#include "Contrast.h"
#include "Hint.h"
#include "ScaledPicture.h"
#include "WindowFixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QPainter>

using namespace tessaro;
using namespace tessaro::testing;

namespace {

// Each brick's number as the player should read it: 3 x 5 pixels in the
// middle of the brick, rows separated by slashes, # ink.
const IndexedArray<const char*, kBrickKinds> kDigits{{
    "###/#.#/#.#/#.#/###",
    ".#./##./.#./.#./###",
    "###/..#/###/#../###",
    "###/..#/###/..#/###",
    "#.#/#.#/###/..#/..#",
    "###/#../###/..#/###",
    "###/#../###/#.#/###",
    "###/..#/..#/.#./.#.",
}};
constexpr int kDigitLeft = 7;
constexpr int kDigitTop = 6;

bool inDigit(int brick, int x, int y)
{
    const int dx = x - kDigitLeft;
    const int dy = y - kDigitTop;
    return dx >= 0 && dx < 3 && dy >= 0 && dy < 5 && kDigits[brick][dy * 4 + dx] == '#';
}

// The numbered picture of `brick` at picture pixel (x, y), given the ink.
QRgb numberedPixel(int brick, int x, int y, QRgb ink)
{
    return inDigit(brick, x, y) ? ink : expectedPixel(brick, x, y);
}

void press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(target, key, modifiers);
}

// Everything the player sees of the window, as pixels.
QImage look(const MainWindow& window)
{
    return window.controls().client->grab().toImage();
}

// The same without the two buttons, whose focus and state a round moves on.
QImage board(const MainWindow& window)
{
    QImage image = look(window);
    QPainter painter(&image);
    for (const QWidget* button :
         {static_cast<QWidget*>(window.controls().cmdOK), static_cast<QWidget*>(window.controls().cmdNy)})
        painter.fillRect(button->geometry(), Qt::black);
    return image;
}

} // namespace

class HelpKeysTest : public WindowTestCase {
    Q_OBJECT
private slots:
    void eachBrickCarriesItsNumber_data();
    void eachBrickCarriesItsNumber();
    void numbersGoEverywhereButTheHiddenRow();
    void keysWithModifiersDoNothing_data();
    void keysWithModifiersDoNothing();
    void hintShowsTheRowsThatFit();
    void hintChangesNothing();
    void keysDoNothingWhileABoxIsOpen();
    void aMenuKeepsItsOwnKeys();
};

void HelpKeysTest::eachBrickCarriesItsNumber_data()
{
    QTest::addColumn<int>("brick");
    for (int k = 0; k < kBrickKinds; ++k)
        QTest::addRow("brick %d", k) << k;
}

void HelpKeysTest::eachBrickCarriesItsNumber()
{
    QFETCH(int, brick);
    BrickButton* palette = c().ImgBriker[brick];
    QVERIFY(!w().brickNumbersShown());

    key(Qt::Key_L);
    QVERIFY(w().brickNumbersShown());
    // The ink is black or white, whichever reads at 4.5:1 or better on the
    // colour behind the digit: the disc, or the empty tile's face.
    const QRgb behind = expectedPixel(brick, 8, 8);
    QPoint inked;
    while (!inDigit(brick, kDigitLeft + inked.x(), kDigitTop + inked.y()))
        inked = inked.x() < 2 ? inked + QPoint(1, 0) : QPoint(0, inked.y() + 1);
    const QRgb ink = palette->picture().pixel(QPoint(kDigitLeft, kDigitTop) + inked) | 0xFF000000;
    QVERIFY2(ink == qRgb(0, 0, 0) || ink == qRgb(255, 255, 255), qPrintable(QString::number(ink, 16)));
    const double reached = contrast(QColor(ink), QColor(behind));
    QVERIFY2(reached >= 4.5, qPrintable(QStringLiteral("contrast %1:1").arg(reached)));
    for (int y = 0; y < kBrickPixels; ++y)
        for (int x = 0; x < kBrickPixels; ++x)
            if (inDigit(brick, x, y))
                QVERIFY2(expectedPixel(brick, x, y) == behind, "the digit stands wholly on the one colour");
    // The digit's pixels there, every other pixel as designed, and crisp at the screen's scale.
    QString wrong = shownAs(palette, [&](int x, int y) { return numberedPixel(brick, x, y, ink); });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    key(Qt::Key_L);
    QVERIFY(!w().brickNumbersShown());
    wrong = shownAs(palette, [&](int x, int y) { return expectedPixel(brick, x, y); });
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("off again: ") + wrong));
    QCOMPARE(palette->picture().cacheKey(), brickPicture(brick).cacheKey());
}

void HelpKeysTest::numbersGoEverywhereButTheHiddenRow()
{
    const QImage before = board(w());
    const int cell = cellIndex(15, 2);
    click(c().ImgBriker[kGreen]);
    click(c().imgBrix[cell]);
    const QString cellName = c().imgBrix[cell]->accessibleName();

    key(Qt::Key_L);
    const QImage numbered = brickPicture(kGreen, true);
    QCOMPARE(c().imgBrix[cell]->picture().cacheKey(), numbered.cacheKey());
    QCOMPARE(c().imgValgt->picture().cacheKey(), numbered.cacheKey());
    QCOMPARE(c().imgBrix[cellIndex(15, 0)]->picture().cacheKey(), brickPicture(kEmptyTile, true).cacheKey());
    QVERIFY(mirrorMismatch(w()).isEmpty());
    // Names for screen readers and tooltips stay as they are.
    QCOMPARE(c().imgBrix[cell]->accessibleName(), cellName);
    QCOMPARE(c().imgBrix[cell]->toolTip(), QStringLiteral("green"));
    // The hidden row gives nothing away while it is hidden.
    for (int p = 0; p < kCodeLength; ++p) {
        QVERIFY(c().imgFind[p]->isHidden());
        QCOMPARE(c().imgFind[p]->accessibleName(), QStringLiteral("hidden brick %1").arg(p + 1));
        QVERIFY(c().imgFind[p]->toolTip().isEmpty());
    }

    // Once a win shows it, the hidden row carries its numbers too.
    {
        BoxAnswerer answerer;
        for (int k = 0; k < kCodeLength; ++k)
            key(Qt::Key(Qt::Key_0 + form().Secret[k]));
        key(Qt::Key_Return);
        QCOMPARE(answerer.seen.size(), std::size_t{1});
    }
    QVERIFY(activate(&w()));
    for (int p = 0; p < kCodeLength; ++p) {
        QVERIFY(c().imgFind[p]->isVisible());
        QCOMPARE(c().imgFind[p]->picture().cacheKey(), brickPicture(form().Secret[p], true).cacheKey());
    }

    // Off again, and a new round: exactly the design again.
    key(Qt::Key_L);
    click(c().cmdNy);
    click(c().ImgBriker[kEmptyTile]);
    QCOMPARE(board(w()), before);
}

void HelpKeysTest::keysWithModifiersDoNothing_data()
{
    QTest::addColumn<Qt::Key>("pressed");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("works");
    for (Qt::Key key : {Qt::Key_H, Qt::Key_L}) {
        const char* name = key == Qt::Key_H ? "H" : "L";
        QTest::addRow("%s", name) << key << Qt::KeyboardModifiers() << true;
        QTest::addRow("Shift+%s", name) << key << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
        QTest::addRow("Ctrl+%s", name) << key << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
        QTest::addRow("Alt+%s", name) << key << Qt::KeyboardModifiers(Qt::AltModifier) << false;
        QTest::addRow("Meta+%s", name) << key << Qt::KeyboardModifiers(Qt::MetaModifier) << false;
        QTest::addRow("Ctrl+Shift+%s", name) << key << (Qt::ControlModifier | Qt::ShiftModifier) << false;
    }
}

void HelpKeysTest::keysWithModifiersDoNothing()
{
    QFETCH(Qt::Key, pressed);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, works);
    BoxAnswerer answerer;
    key(pressed, modifiers);
    if (pressed == Qt::Key_H) {
        QCOMPARE(answerer.seen.size(), std::size_t{works ? 1U : 0U});
        if (works)
            QCOMPARE(answerer.seen[0].title, QStringLiteral("Hint"));
    } else {
        QCOMPARE(answerer.seen.size(), std::size_t{0});
        QCOMPARE(w().brickNumbersShown(), works);
    }
}

void HelpKeysTest::hintShowsTheRowsThatFit()
{
    BoxAnswerer answerer;
    key(Qt::Key_H);
    QCOMPARE(answerer.seen.size(), std::size_t{1});
    const SeenBox& first = answerer.seen[0];
    QCOMPARE(first.title, QStringLiteral("Hint"));
    QCOMPARE(first.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(first.icon, QMessageBox::NoIcon);
    const QStringList lines = first.text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("6720 hidden rows fit every result of this round."));
    QVERIFY2(lines[1].startsWith(QStringLiteral("One of them: ")), qPrintable(lines[1]));
    QVERIFY(activate(&w()));

    // Rows scored by mouse and by keyboard both count; after a win the one
    // row left is the hidden row.
    shown().fillRow({0, 1, 2, 3, 4});
    click(c().cmdOK);
    for (int k = 0; k < kCodeLength; ++k)
        key(Qt::Key(Qt::Key_0 + form().Secret[k]));
    key(Qt::Key_Return);
    QVERIFY(activate(&w()));
    key(Qt::Key_H);
    QCOMPARE(answerer.seen.size(), std::size_t{3});
    QCOMPARE(answerer.seen[1].title, QStringLiteral("Right"));
    Code hidden{};
    for (int p = 0; p < kCodeLength; ++p)
        hidden[p] = form().Secret[p];
    QCOMPARE(
        answerer.seen[2].text,
        QString::fromStdString(hintText(1, hidden)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void HelpKeysTest::hintChangesNothing()
{
    shown().fillRow({1, 2, 0, 0, 0});
    click(c().cmdOK);
    key(Qt::Key_5); // cell 0 of the row in play; the next digit goes to cell 1
    const QImage before = look(w());
    const int row = form().CurRow;
    const bool okEnabled = c().cmdOK->isEnabled();
    {
        BoxAnswerer answerer;
        key(Qt::Key_H);
        QVERIFY(activate(&w()));
        key(Qt::Key_H, Qt::ShiftModifier);
        QVERIFY(activate(&w()));
        QCOMPARE(answerer.seen.size(), std::size_t{2});
    }
    QCOMPARE(look(w()), before);
    QVERIFY(mirrorMismatch(w()).isEmpty());
    QCOMPARE(c().cmdOK->isEnabled(), okEnabled);
    QCOMPARE(int{form().CurRow}, row);
    key(Qt::Key_6);
    QCOMPARE(form().Board[0][row], kBlack);
    QCOMPARE(form().Board[1][row], kWhite);
}

void HelpKeysTest::keysDoNothingWhileABoxIsOpen()
{
    BoxAnswerer answerer;
    int boxesOpenAtOnce = 0;
    answerer.onOpen = [&] {
        // Keys go to the box, where the player's keyboard is; and to the window behind it.
        QWidget* box = QApplication::activeModalWidget();
        for (QWidget* target : {box, static_cast<QWidget*>(&w())}) {
            press(target, Qt::Key_H);
            press(target, Qt::Key_L);
        }
        boxesOpenAtOnce = std::max(boxesOpenAtOnce, static_cast<int>(answerer.seen.size()));
    };
    click(c().lblBr[15]); // the explanation box
    QCOMPARE(answerer.seen.size(), std::size_t{1});
    QCOMPARE(answerer.seen[0].title, QStringLiteral("What does it mean : Next"));
    QVERIFY(!w().brickNumbersShown());

    QVERIFY(activate(&w()));
    key(Qt::Key_H); // the hint box itself
    QCOMPARE(answerer.seen.size(), std::size_t{2});
    QVERIFY(!w().brickNumbersShown());
    QCOMPARE(boxesOpenAtOnce, 2);
}

void HelpKeysTest::aMenuKeepsItsOwnKeys()
{
    BoxAnswerer answerer; // No to the question
    // Settings, then Difficulty, by their access keys; H there is Hard.
    key(Qt::Key_S, Qt::AltModifier);
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == c().mnuInds; }, kPatienceMs));
    press(QApplication::activePopupWidget(), Qt::Key_D);
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == c().mnuSv; }, kPatienceMs));
    press(QApplication::activePopupWidget(), Qt::Key_L);
    QVERIFY(!w().brickNumbersShown());
    press(QApplication::activePopupWidget(), Qt::Key_H);
    QVERIFY(QTest::qWaitFor([&] { return !answerer.seen.empty(); }, kPatienceMs));
    QCOMPARE(answerer.seen.size(), std::size_t{1});
    QCOMPARE(answerer.seen[0].title, QStringLiteral("New Game ?"));
    QVERIFY(!w().brickNumbersShown());
}

QTEST_MAIN(HelpKeysTest)
#include "HelpKeysTest.moc"
