// Playing from the keyboard in the real window.

#include "AccessibleEvents.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QLabel>

using namespace tessaro;
using namespace tessaro::testing;

class KeyboardTest : public WindowTestCase {
    Q_OBJECT
private slots:
    void digitsFillTheRowAndEnterSubmits();
    void keysWithModifiersAndOtherDigitsDoNothing_data();
    void keysWithModifiersAndOtherDigitsDoNothing();
    void keypadDigitsAndEnter();
    void enterWhileOKIsOffDoesNothing();
    void theScoredRowAnnouncesItsResult();
    void accessKeysStillWork();
};

// The secret is typed with detours: after five digits, three Backspaces go back to cell 2, so
// code[2] to code[4] land in cells 2 to 4. Five more Backspaces go back to cell 0, and only cells
// 0 and 1 are typed again. The final check needs cells 2 to 4 to still hold code[2] to code[4], so
// Backspace moves the typing position and leaves each brick where it is.
void KeyboardTest::digitsFillTheRowAndEnterSubmits()
{
    const auto code = shown().secret();
    digits({code[4], code[3], 7, 7, 7});
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    digits({code[2], code[3], code[4]});
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    digits({code[0], code[1]});
    for (int c = 0; c < kCellsPerRow; ++c)
        QCOMPARE(static_cast<int>(form().Board[c][15]), code[c]);
    // A typed cell shares its picture with the palette brick, as a clicked one does.
    QCOMPARE(c().imgBrix[cellIndex(15, 2)]->picture().cacheKey(),
             c().ImgBriker[code[2]]->picture().cacheKey());

    // A right row opens the "Right" box; the answerer takes it and records it in seen.
    BoxAnswerer answerer;
    key(Qt::Key_Return);
    QCOMPARE(answerer.seen.size(), std::size_t{1});
    QCOMPARE(answerer.seen[0].title, QStringLiteral("Right"));
    // A scored row moves play up one row, from 15 to 14, and counts a try.
    QCOMPARE(form().Tries, 2);
    QCOMPARE(form().CurRow, 14);
}

// Only digits 0 to 7 name a brick, so 8 and 9 are ignored; Shift+3 is refused here, unlike Shift+H
// and Shift+L.
void KeyboardTest::keysWithModifiersAndOtherDigitsDoNothing_data()
{
    QTest::addColumn<Qt::Key>("pressed");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Ctrl+3") << Qt::Key_3 << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Alt+3") << Qt::Key_3 << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("Shift+3") << Qt::Key_3 << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Meta+3") << Qt::Key_3 << Qt::KeyboardModifiers(Qt::MetaModifier);
    QTest::newRow("8") << Qt::Key_8 << Qt::KeyboardModifiers();
    QTest::newRow("9") << Qt::Key_9 << Qt::KeyboardModifiers();
    QTest::newRow("Ctrl+Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void KeyboardTest::keysWithModifiersAndOtherDigitsDoNothing()
{
    QFETCH(Qt::Key, pressed);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    // The whole board is copied so that any changed cell shows in the comparison; no brick is
    // selected and no try is counted.
    const auto board = form().Board;
    key(pressed, modifiers);
    QVERIFY(form().Board == board);
    QCOMPARE(static_cast<int>(form().SelColor), 0);
    QCOMPARE(form().Tries, 1);
}

void KeyboardTest::keypadDigitsAndEnter()
{
    // Keypad digits count as plain digits, and keypad Enter scores a row with only cell 0 filled.
    key(Qt::Key_6, Qt::KeypadModifier);
    QCOMPARE(static_cast<int>(form().Board[0][15]), 6);
    BoxAnswerer answerer;
    key(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(form().Tries, 2);
}

void KeyboardTest::enterWhileOKIsOffDoesNothing()
{
    BoxAnswerer answerer;
    // Return on the untouched row still scores it, and O.K. then stays off until a cell is set.
    key(Qt::Key_Return);
    QCOMPARE(form().Tries, 2);
    QVERIFY(!form().cmdOK.enabled);
    key(Qt::Key_Return);
    key(Qt::Key_Enter);
    QCOMPARE(form().Tries, 2);
    key(Qt::Key_2); // a digit is a cell click: O.K. is on again
    key(Qt::Key_Enter);
    QCOMPARE(form().Tries, 3);

    // A refused Enter leaves the typing position where it was.
    key(Qt::Key_Backspace); // to the rightmost cell
    key(Qt::Key_Return);
    QCOMPARE(form().Tries, 3);
    key(Qt::Key_4);
    QCOMPARE(static_cast<int>(form().Board[4][13]), 4);
}

// While a screen reader listens.
void KeyboardTest::theScoredRowAnnouncesItsResult()
{
    screenReaderOn();
    // `other` is in no place of the secret, so the row scores one right place and no right colour:
    // "1p 0c".
    const auto code = shown().secret();
    const int other = brickNotIn(code);
    digits({code[0], other, other, other, other});
    // Events are gathered only from here on, so the typing makes none and exactly one alert
    // follows the scoring.
    AccessibleEvents events;
    key(Qt::Key_Return);
    ClickLabel* scored = c().lblBr[15];
    QCOMPARE(scored->text(), QStringLiteral("1p 0c"));
    const bool announced = std::any_of(events.seen.begin(), events.seen.end(), [&](const auto& e) {
        return e.object == scored && e.type == QAccessible::Alert && e.name == QStringLiteral("1p 0c");
    });
    QVERIFY(announced);
    QCOMPARE(events.seen.size(), std::size_t{1});

    // By mouse too; and a press of a disabled O.K. announces nothing.
    digits({other});
    click(c().cmdOK);
    QCOMPARE(events.seen.size(), std::size_t{2});
    QCOMPARE(events.seen[1].object, static_cast<QObject*>(c().lblBr[14]));
    QCOMPARE(events.seen[1].name, c().lblBr[14]->text());
    // O.K. is off again after scoring, so Return adds no event.
    key(Qt::Key_Return);
    QCOMPARE(events.seen.size(), std::size_t{2});
}

void KeyboardTest::accessKeysStillWork()
{
    const auto code = shown().secret();
    for (int brick : code)
        digits({brick});
    BoxAnswerer answerer;
    key(Qt::Key_Return);
    // A win turns New Game on, both in the form's state and on the button.
    QVERIFY(form().cmdNy.enabled);
    QVERIFY(c().cmdNy->isEnabled());
    // The window must be active again after the box before it gets keys.
    QVERIFY(activate(&w()));
    QTest::keySequence(&w(), QKeySequence(QStringLiteral("Alt+N"))); // "&New Game"
    // An access key presses its button with a short animation.
    QVERIFY2(QTest::qWaitFor([&] { return form().Tries == 1; }, kPatienceMs),
             qPrintable(QStringLiteral("Tries is %1").arg(form().Tries)));
    QVERIFY(!form().cmdNy.enabled);
    // And the next row typed starts at its left again.
    key(Qt::Key_5);
    QCOMPARE(static_cast<int>(form().Board[0][15]), 5);
}

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
