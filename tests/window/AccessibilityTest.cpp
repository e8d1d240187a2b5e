// What assistive technology sees of the window.

#include "ClickLabel.h"
#include "WindowFixture.h"
#include "WrapButton.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

using namespace tessaro;
using namespace tessaro::testing;

namespace {

QString nameOf(QObject* object)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
    return a ? a->text(QAccessible::Name) : QStringLiteral("<none>");
}

QAccessible::Role roleOf(QObject* object)
{
    // Expects the object to have an accessible interface.
    return QAccessible::queryAccessibleInterface(object)->role();
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void boardCellsNameRowCellAndBrick();
    void paletteAndSelection();
    void labelsAndButtonsByCaption();
    void theCodeStaysSecretUntilAWin();
    void pressingACellIsAClick();
    void pressingAResultExplainsIt();
    void noPressBehindAModalBox_data();
    void noPressBehindAModalBox();
    void brickNamesOnHover();
};

void AccessibilityTest::boardCellsNameRowCellAndBrick()
{
    ShownWindow shown;
    const auto& c = shown.controls();
    // Row index 15 is the first row in play, named row 1, and column 2 is cell 3; index 0 is row
    // 16, as checked below.
    QCOMPARE(nameOf(c.imgBrix[cellIndex(15, 2)]), QStringLiteral("row 1, cell 3: empty tile"));
    // Selecting green and then clicking the cell places green there, which renames the cell.
    click(c.ImgBriker[kGreen]);
    click(c.imgBrix[cellIndex(15, 2)]);
    QCOMPARE(nameOf(c.imgBrix[cellIndex(15, 2)]), QStringLiteral("row 1, cell 3: green"));
    QCOMPARE(nameOf(c.imgBrix[0]), QStringLiteral("row 16, cell 1: empty tile"));
    QCOMPARE(roleOf(c.imgBrix[0]), QAccessible::Button);
    // No description: the tooltip would only repeat the brick's name.
    QCOMPARE(
        QAccessible::queryAccessibleInterface(c.imgBrix[cellIndex(15, 2)])->text(QAccessible::Description),
        QString());
    // The brick's name lives in the tooltip, which is why the description above stays empty.
    QCOMPARE(c.imgBrix[cellIndex(15, 2)]->toolTip(), QStringLiteral("green"));
}

void AccessibilityTest::paletteAndSelection()
{
    ShownWindow shown;
    const auto& c = shown.controls();
    // The names in brick-kind order, so names[k] is the name of brick kind k, starting with the
    // empty tile at 0.
    const char* names[] = {"empty tile", "red", "blue", "green", "yellow", "black", "white", "magenta"};
    for (int k = 0; k < kBrickKinds; ++k)
        QCOMPARE(nameOf(c.ImgBriker[k]), QString::fromLatin1(names[k]));
    click(c.ImgBriker[kWhite]);
    QCOMPARE(nameOf(c.imgValgt), QStringLiteral("white"));
    // The selection display is a Graphic, while board cells are Buttons.
    QCOMPARE(roleOf(c.imgValgt), QAccessible::Graphic);
}

void AccessibilityTest::labelsAndButtonsByCaption()
{
    ShownWindow shown;
    ScreenReaderOn reader;
    const auto& c = shown.controls();
    QCOMPARE(nameOf(c.lblBr[15]), QStringLiteral("Next"));
    // lblBr[0] belongs to row 16, not yet played, while lblBr[15] belongs to the row in play and
    // reads "Next".
    QCOMPARE(nameOf(c.lblBr[0]), QStringLiteral("0p 0c"));
    QCOMPARE(QAccessible::queryAccessibleInterface(c.lblBr[15])->text(QAccessible::Description),
             QStringLiteral("row 1, in play"));
    // lblAntal shows the number of the try in play, 1 at the start of a round.
    QCOMPARE(nameOf(c.lblAntal), QStringLiteral("1"));
    QCOMPARE(nameOf(c.cmdOK), QStringLiteral("O.K."));
    QCOMPARE(nameOf(c.cmdNy), QStringLiteral("New Game"));
    QCOMPARE(nameOf(&shown.window), QStringLiteral("Tessaro"));
}

void AccessibilityTest::theCodeStaysSecretUntilAWin()
{
    ShownWindow shown;
    const auto& c = shown.controls();
    const auto code = shown.secret();
    for (int p = 0; p < kCodeLength; ++p) {
        QCOMPARE(nameOf(c.imgFind[p]), QStringLiteral("hidden brick %1").arg(p + 1));
        // Before a win each hidden brick is named only by its position, with no colour, and
        // reports itself as invisible.
        QVERIFY(QAccessible::queryAccessibleInterface(c.imgFind[p])->state().invisible);
    }
    BoxAnswerer answerer;
    // Filling the row with the secret code and pressing O.K. wins, and the answerer handles the
    // win's box.
    shown.fillRow(code);
    click(c.cmdOK);
    const char* names[] = {"empty tile", "red", "blue", "green", "yellow", "black", "white", "magenta"};
    for (int p = 0; p < kCodeLength; ++p)
        QCOMPARE(nameOf(c.imgFind[p]), QStringLiteral("hidden brick %1: %2").arg(p + 1).arg(names[code[p]]));
}

void AccessibilityTest::pressingACellIsAClick()
{
    ShownWindow shown;
    const auto& c = shown.controls();
    QAccessibleInterface* palette = QAccessible::queryAccessibleInterface(c.ImgBriker[kRed]);
    QVERIFY(palette->actionInterface());
    // A press through the action interface does what a click does: red becomes the selection, and
    // the cell press below places it.
    palette->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QAccessible::queryAccessibleInterface(c.imgBrix[cellIndex(15, 0)])
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // Board is indexed by cell, then row, so Board[0][15] is cell 1 of row 1, the same cell as
    // cellIndex(15, 0).
    QCOMPARE(shown.form().Board[0][15], kRed);
    QCOMPARE(nameOf(c.imgBrix[cellIndex(15, 0)]), QStringLiteral("row 1, cell 1: red"));
}

// Requires the widget to offer exactly one action, press, and then performs it; a failing check
// returns from this helper only, and the failure is still recorded for the test.
void press(QWidget* widget)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(a && a->actionInterface());
    QCOMPARE(a->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

void AccessibilityTest::pressingAResultExplainsIt()
{
    ShownWindow shown;
    BoxAnswerer answerer;
    // Pressing the result label of the row in play opens one explanation box, titled with the
    // label's caption.
    press(shown.controls().lblBr[15]);
    QCOMPARE(answerer.seen.size(), std::size_t{1});
    QCOMPARE(answerer.seen[0].title, QStringLiteral("What does it mean : Next"));
    QCOMPARE(roleOf(shown.controls().lblBr[15]), QAccessible::Button);
}

// A press from assistive technology while a box is open (the explanation,
// the difficulty question, the win) changes nothing, as a click cannot reach
// the window then.
void AccessibilityTest::noPressBehindAModalBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("explanation") << QStringLiteral("explanation");
    QTest::newRow("difficulty question") << QStringLiteral("difficulty");
    QTest::newRow("win") << QStringLiteral("win");
}

void AccessibilityTest::noPressBehindAModalBox()
{
    QFETCH(QString, box);
    ShownWindow shown;
    const auto& c = shown.controls();
    const int cell = cellIndex(15, 0);
    // Blue becomes the selection so that a press of red in the palette would show as a change.
    click(c.ImgBriker[kBlue]);
    // For the win, the row in play holds the code, so that O.K. wins. Its
    // five bricks all differ: a press of red in the palette or of the cell
    // would change the selection or the cell.
    if (box == QStringLiteral("win"))
        shown.fillRow(shown.secret());
    const Byte cellBefore = shown.form().Board[0][15];
    const Byte selectedBefore = shown.form().SelColor;
    const std::optional<Byte> pictureBefore = shown.form().imgBrix[cell].picture;
    // No answers the difficulty question, so that box leaves the level as it was.
    BoxAnswerer answerer({QMessageBox::No});
    int pressesTried = 0;
    bool secondBox = false;
    answerer.onOpen = [&] {
        // The presses run only for the first box, so a box opened by a press does not start them
        // again.
        if (answerer.seen.size() != 1)
            return;
        press(c.ImgBriker[kRed]);
        press(c.imgBrix[cell]);
        // Should the label's press open a box over the box, close it.
        QWidget* open = QApplication::activeModalWidget();
        // The timer fires inside whichever modal loop is running after the label's press; a
        // message box other than the first one is recorded and rejected so the test does not hang.
        QTimer::singleShot(0, [&secondBox, open] {
            auto* over = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (over && over != open) {
                secondBox = true;
                over->reject();
            }
        });
        press(c.lblBr[14]);
        // Set only after all three presses, so the check below proves the handler ran to its end.
        pressesTried = 3;
    };
    // Opens the box under test: the Hard menu item asks the difficulty question, O.K. on the code
    // wins, and clicking a result label explains it.
    if (box == QStringLiteral("difficulty"))
        c.mnuLevel[1]->trigger();
    else if (box == QStringLiteral("win"))
        click(c.cmdOK);
    else
        click(c.lblBr[0]);
    QCOMPARE(pressesTried, 3);
    QVERIFY2(!secondBox, "the label's press opened a box over the box");
    QCOMPARE(answerer.seen.size(), std::size_t{1});
    QCOMPARE(shown.form().SelColor, selectedBefore);
    QCOMPARE(shown.form().Board[0][15], cellBefore);
    QCOMPARE(shown.form().imgBrix[cell].picture, pictureBefore);
    QCOMPARE(mirrorMismatch(shown.window), QString());
    // Once the box is closed, presses work again.
    const Byte other = selectedBefore == kGreen ? kYellow : kGreen;
    press(c.ImgBriker[other]);
    QCOMPARE(shown.form().SelColor, other);
}

// Some colours are hard to tell apart: hovering a brick names it. The hidden
// row names nothing until a win shows it.
void AccessibilityTest::brickNamesOnHover()
{
    ShownWindow shown;
    const auto& c = shown.controls();
    const char* names[] = {"empty tile", "red", "blue", "green", "yellow", "black", "white", "magenta"};
    for (int k = 0; k < kBrickKinds; ++k)
        QCOMPARE(c.ImgBriker[k]->toolTip(), QString::fromLatin1(names[k]));
    // Nothing is selected yet, so the selection display is named the empty tile.
    QCOMPARE(c.imgValgt->toolTip(), QStringLiteral("empty tile"));
    QCOMPARE(c.imgBrix[cellIndex(15, 2)]->toolTip(), QStringLiteral("empty tile"));
    click(c.ImgBriker[kMagenta]);
    click(c.imgBrix[cellIndex(15, 2)]);
    QCOMPARE(c.imgValgt->toolTip(), QStringLiteral("magenta"));
    QCOMPARE(c.imgBrix[cellIndex(15, 2)]->toolTip(), QStringLiteral("magenta"));
    for (int p = 0; p < kCodeLength; ++p)
        QCOMPARE(c.imgFind[p]->toolTip(), QString());
    // The result label has no tooltip.
    QCOMPARE(c.lblBr[15]->toolTip(), QString());

    // The tooltip a player sees on hover is the brick's name.
    QHelpEvent hover(QEvent::ToolTip, c.imgBrix[cellIndex(15, 2)]->rect().center(),
                     c.imgBrix[cellIndex(15, 2)]->mapToGlobal(c.imgBrix[cellIndex(15, 2)]->rect().center()));
    QApplication::sendEvent(c.imgBrix[cellIndex(15, 2)], &hover);
    QVERIFY(QTest::qWaitFor([] { return QToolTip::isVisible(); }, kPatienceMs));
    QCOMPARE(QToolTip::text(), QStringLiteral("magenta"));
    // Hides the tooltip so it does not remain for the steps that follow.
    QToolTip::hideText();

    const auto code = shown.secret();
    BoxAnswerer answerer;
    shown.fillRow(code);
    click(c.cmdOK);
    for (int p = 0; p < kCodeLength; ++p)
        QCOMPARE(c.imgFind[p]->toolTip(), QString::fromLatin1(names[code[p]]));
    // A new round hides the row and its names again.
    click(c.cmdNy);
    for (int p = 0; p < kCodeLength; ++p)
        QCOMPARE(c.imgFind[p]->toolTip(), QString());
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
