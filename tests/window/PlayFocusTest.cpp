// The keyboard focus following play while a screen reader listens: the
// cell just typed, the result just scored, the board under the arrow keys,
// Tab round the row in play and the enabled buttons, and what each result
// label tells beside its caption.

#include "AccessibleEvents.h"
#include "Descriptions.h"
#include "Frame.h"
#include "PlayKeys.h"
#include "WindowFixture.h"

#include <QAccessible>

using namespace tessaro;
using namespace tessaro::testing;

namespace {

QString description(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

QImage grabbed(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class PlayFocusTest : public WindowTestCase {
    Q_OBJECT
private slots:
    void init()
    {
        WindowTestCase::init();
        screenReaderOn();
    }

    void opensWithOKInFocus();
    void typingFocusesTheCellJustTyped();
    void aCellTypedAgainInFocusIsToldAgain();
    void scoringFocusesTheResult();
    void aNewRoundFocusesTheFirstCell();
    void resultLabelsDescribeTheirRows();
    void arrowKeysMoveOverTheBoard_data();
    void arrowKeysMoveOverTheBoard();
    void tabGoesRoundTheRowInPlayAndEnabledButtons_data();
    void tabGoesRoundTheRowInPlayAndEnabledButtons();
    void spaceExplainsAResultAndClicksACell();
    void theBoardDrawsNoFocus();
    void whenTheReaderStopsTheFocusIsTheDesigns();

private:
    void digit(int brick) { digits({brick}); }
};

void PlayFocusTest::opensWithOKInFocus()
{
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c().cmdOK));
}

void PlayFocusTest::typingFocusesTheCellJustTyped()
{
    for (int cell = 0; cell < kCellsPerRow; ++cell) {
        digit(kRed + cell);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c().imgBrix[cellIndex(15, cell)]));
    }
    // Backspace steps back to the cell the next digit goes to.
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c().imgBrix[cellIndex(15, 3)]));
    // A sixth digit starts again at the left.
    digit(kWhite);
    digit(kWhite);
    digit(kBlack);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c().imgBrix[cellIndex(15, 0)]));
    QCOMPARE(form().Board[0][15], kBlack);
    // A digit typed while the board is read elsewhere goes to the row in play.
    c().lblBr[3]->setFocus();
    digit(kGreen);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c().imgBrix[cellIndex(15, 1)]));
}

// The cell in focus typed over again: the focus does not move, so it is
// told anew, as a new accessible object; a move of the focus is not.
void PlayFocusTest::aCellTypedAgainInFocusIsToldAgain()
{
    for (int cell = 0; cell < kCellsPerRow; ++cell)
        digit(kRed + cell);
    AccessibleEvents events{QAccessible::Focus};
    QWidget* last = c().imgBrix[cellIndex(15, 4)];
    const QAccessible::Id before = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(last));
    key(Qt::Key_Backspace);
    digit(kMagenta);
    QCOMPARE(events.seen.size(), std::size_t{2});
    for (const auto& seen : events.seen)
        QCOMPARE(seen.object, static_cast<QObject*>(last));
    QVERIFY(events.seen[0].id != before);
    QVERIFY(events.seen[1].id != events.seen[0].id);
    QCOMPARE(QAccessible::queryAccessibleInterface(last)->text(QAccessible::Name),
             QStringLiteral("row 1, cell 5: magenta"));
    digit(kBlue);
    QCOMPARE(events.seen.size(), std::size_t{2});
}

void PlayFocusTest::scoringFocusesTheResult()
{
    digit(kRed);
    key(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c().lblBr[15]));
    // By mouse too: the focus leaves O.K. as it goes off.
    digit(kRed);
    c().cmdOK->setFocus();
    click(c().cmdOK);
    QVERIFY(!c().cmdOK->isEnabled());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c().lblBr[14]));
}

void PlayFocusTest::aNewRoundFocusesTheFirstCell()
{
    // Win, so that New Game is on; then press it from the keyboard.
    const auto code = shown().secret();
    BoxAnswerer answerer;
    for (int brick : code)
        digit(brick);
    key(Qt::Key_Return);
    QCOMPARE(answerer.seen.size(), std::size_t{1});
    QVERIFY(activate(&w()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c().lblBr[15]));
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c().cmdNy));
    key(Qt::Key_Space);
    QVERIFY(QTest::qWaitFor([&] { return form().Tries == 1; }, kPatienceMs));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c().imgBrix[cellIndex(15, 0)]));
}

// Each result label tells its row and how it stands (worked out and tested
// without a window), as rows are scored and a new round begins.
void PlayFocusTest::resultLabelsDescribeTheirRows()
{
    auto eachLabelTellsItsRow = [&] {
        for (int r = 0; r < kRows; ++r) {
            ClickLabel* label = c().lblBr[r];
            QCOMPARE(description(label), resultDescription(form(), r));
            // The caption is the game's own, whatever the label tells besides.
            QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), label->text());
        }
    };
    eachLabelTellsItsRow();
    playRows(17);
    QCOMPARE(description(c().lblBr[15]), QStringLiteral("result of row 1, next row 2"));
    eachLabelTellsItsRow();
    c().mnuNytSpil->trigger();
    QCOMPARE(description(c().lblBr[14]), QStringLiteral("row 2, not played yet"));
    eachLabelTellsItsRow();
}

void PlayFocusTest::arrowKeysMoveOverTheBoard_data()
{
    // Rows and columns as designed: row 0 at the top, column 5 the result.
    QTest::addColumn<int>("fromRow");
    QTest::addColumn<int>("fromColumn");
    QTest::addColumn<Qt::Key>("arrow");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<int>("toColumn");
    QTest::newRow("up a row") << 15 << 2 << Qt::Key_Up << 14 << 2;
    QTest::newRow("down a row") << 8 << 0 << Qt::Key_Down << 9 << 0;
    QTest::newRow("right to the next cell") << 15 << 0 << Qt::Key_Right << 15 << 1;
    QTest::newRow("right to the result") << 15 << 4 << Qt::Key_Right << 15 << 5;
    QTest::newRow("left from the result") << 7 << 5 << Qt::Key_Left << 7 << 4;
    QTest::newRow("up from a result") << 7 << 5 << Qt::Key_Up << 6 << 5;
    QTest::newRow("not above the top") << 0 << 3 << Qt::Key_Up << 0 << 3;
    QTest::newRow("not below the bottom") << 15 << 5 << Qt::Key_Down << 15 << 5;
    QTest::newRow("not left of the first cell") << 4 << 0 << Qt::Key_Left << 4 << 0;
    QTest::newRow("not right of the result") << 4 << 5 << Qt::Key_Right << 4 << 5;
}

void PlayFocusTest::arrowKeysMoveOverTheBoard()
{
    QFETCH(int, fromRow);
    QFETCH(int, fromColumn);
    QFETCH(Qt::Key, arrow);
    QFETCH(int, toRow);
    QFETCH(int, toColumn);
    auto at = [&](int row, int column) -> QWidget* {
        return column == kCellsPerRow ? static_cast<QWidget*>(c().lblBr[row])
                                      : c().imgBrix[cellIndex(row, column)];
    };
    at(fromRow, fromColumn)->setFocus();
    const auto board = form().Board;
    key(arrow);
    QCOMPARE(QApplication::focusWidget(), at(toRow, toColumn));
    QVERIFY(form().Board == board);
    QCOMPARE(form().SelColor, Byte{0});
}

// The stops of Tab in order: the row in play (at the cell the next digit
// goes to), O.K., New Game; a disabled button is no stop.
void PlayFocusTest::tabGoesRoundTheRowInPlayAndEnabledButtons_data()
{
    QTest::addColumn<bool>("won");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QStringList>("stops");
    QTest::newRow("playing, O.K. on") << false << true << false << QStringList{"OK", "row", "OK"};
    QTest::newRow("playing, O.K. on, backwards") << false << true << true << QStringList{"OK", "row", "OK"};
    QTest::newRow("playing, O.K. off") << false << false << false << QStringList{"row", "row"};
    QTest::newRow("won, O.K. off") << true << false << false << QStringList{"New", "row", "New"};
    QTest::newRow("won, both on") << true << true << false << QStringList{"OK", "New", "row", "OK"};
    QTest::newRow("won, both on, backwards")
        << true << true << true << QStringList{"New", "OK", "row", "New"};
}

void PlayFocusTest::tabGoesRoundTheRowInPlayAndEnabledButtons()
{
    QFETCH(bool, won);
    QFETCH(bool, typed);
    QFETCH(bool, backwards);
    QFETCH(QStringList, stops);
    BoxAnswerer answerer;
    if (won)
        for (int brick : shown().secret())
            digit(brick);
    else
        digit(kRed);
    key(Qt::Key_Return);
    if (won)
        QVERIFY(activate(&w()));
    QCOMPARE(form().cmdNy.enabled, won);
    if (typed)
        digit(kBlue);
    QCOMPARE(form().cmdOK.enabled, typed);
    QWidget* rowStop = c().imgBrix[cellIndex(form().CurRow, typed ? 1 : 0)];
    // From the board, wherever on it the focus is.
    c().lblBr[0]->setFocus();
    for (const QString& stop : stops) {
        key(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* expected = stop == QStringLiteral("OK")    ? static_cast<QWidget*>(c().cmdOK)
                            : stop == QStringLiteral("New") ? static_cast<QWidget*>(c().cmdNy)
                                                            : rowStop;
        QCOMPARE(QApplication::focusWidget(), expected);
    }
}

void PlayFocusTest::spaceExplainsAResultAndClicksACell()
{
    digit(kRed);
    key(Qt::Key_Return);
    BoxAnswerer answerer;
    key(Qt::Key_Space); // on the result just scored
    QCOMPARE(answerer.seen.size(), std::size_t{1});
    QCOMPARE(answerer.seen[0].title, QStringLiteral("What does it mean : ") + c().lblBr[15]->text());
    QVERIFY(activate(&w()));
    // A cell of an earlier row: its brick becomes the selected one, as a click does.
    c().imgBrix[cellIndex(15, 0)]->setFocus();
    key(Qt::Key_Space);
    QCOMPARE(form().SelColor, kRed);
    // A cell of the row in play takes the selected brick.
    c().imgBrix[cellIndex(14, 3)]->setFocus();
    key(Qt::Key_Space);
    QCOMPARE(form().Board[3][14], kRed);
    QCOMPARE(answerer.seen.size(), std::size_t{1});
}

// The focus on the board draws nothing: the board looks the same whatever
// has the focus.
void PlayFocusTest::theBoardDrawsNoFocus()
{
    digit(kRed);
    key(Qt::Key_Return);
    c().client->setFocus();
    const QImage unfocused = grabbed(c().Frame1);
    for (QWidget* widget : {static_cast<QWidget*>(c().imgBrix[cellIndex(15, 0)]),
                            static_cast<QWidget*>(c().imgBrix[cellIndex(14, 2)]),
                            static_cast<QWidget*>(c().lblBr[15]), static_cast<QWidget*>(c().lblBr[14])}) {
        widget->setFocus();
        QCOMPARE(QApplication::focusWidget(), widget);
        QVERIFY(grabbed(c().Frame1) == unfocused);
    }
}

// A screen reader that stops mid-game hands the focus back to the design:
// typing and scoring leave it where it is, Tab stays on O.K. while New Game
// is off.
void PlayFocusTest::whenTheReaderStopsTheFocusIsTheDesigns()
{
    digit(kRed);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c().imgBrix[cellIndex(15, 0)]));
    c().cmdOK->setFocus();
    screenReaderOff();
    digit(kBlue);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c().cmdOK));
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c().cmdOK));
    key(Qt::Key_Space);
    QCOMPARE(form().Tries, 2);
    QVERIFY(QApplication::focusWidget() != static_cast<QWidget*>(c().lblBr[15]));
}

QTEST_MAIN(PlayFocusTest)
#include "PlayFocusTest.moc"
