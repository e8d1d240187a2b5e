// What the board tells a screen reader beside its pictures and captions,
// worked out from the game's state alone: no window.

#include "Descriptions.h"
#include "ScriptedRuntime.h"

#include <QTest>

using namespace tessaro;

class DescriptionsTest : public QObject {
    Q_OBJECT
private slots:
    void resultDescriptions_data();
    void resultDescriptions();
    void boardCellNames_data();
    void boardCellNames();
};

// Rows are counted from 1 at the bottom; the row in play is row 1 after a
// new round and goes up by one with each row scored, round to row 1 again
// after row 16.
void DescriptionsTest::resultDescriptions_data()
{
    QTest::addColumn<int>("scored");
    QTest::addColumn<int>("row"); // as the player counts
    QTest::addColumn<QString>("expected");
    QTest::newRow("none, the row in play") << 0 << 1 << "row 1, in play";
    QTest::newRow("none, another row") << 0 << 2 << "row 2, not played yet";
    QTest::newRow("none, the top row") << 0 << 16 << "row 16, not played yet";
    QTest::newRow("one, the row scored") << 1 << 1 << "result of row 1, next row 2";
    QTest::newRow("one, the row in play") << 1 << 2 << "row 2, in play";
    QTest::newRow("one, above") << 1 << 3 << "row 3, not played yet";
    QTest::newRow("three, the first") << 3 << 1 << "result of row 1";
    QTest::newRow("three, the last") << 3 << 3 << "result of row 3, next row 4";
    QTest::newRow("fifteen, the top row in play") << 15 << 16 << "row 16, in play";
    QTest::newRow("sixteen, the top row") << 16 << 16 << "result of row 16, next row 1";
    QTest::newRow("sixteen, row 1 again in play") << 16 << 1 << "row 1, in play";
    QTest::newRow("seventeen, row 1 scored twice") << 17 << 1 << "result of row 1, next row 2";
    QTest::newRow("seventeen, row 16") << 17 << 16 << "result of row 16";
}

void DescriptionsTest::resultDescriptions()
{
    QFETCH(int, scored);
    QFETCH(int, row);
    QFETCH(QString, expected);
    ScriptedRuntime rt;
    rt.scriptDraws({1, 2, 3, 4, 5}); // no empty tile in the code: an empty row never wins
    Form1 form(rt);
    form.Form_Load();
    for (int i = 0; i < scored; ++i)
        form.cmdOK_Click();
    QCOMPARE(form.Tries, scored + 1);
    QCOMPARE(resultDescription(form, kRows - row), expected);
}

void DescriptionsTest::boardCellNames_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<std::optional<Byte>>("brick");
    QTest::addColumn<QString>("expected");
    QTest::newRow("bottom left, empty")
        << cellIndex(15, 0) << std::optional<Byte>(kEmptyTile) << "row 1, cell 1: empty tile";
    QTest::newRow("bottom row, green")
        << cellIndex(15, 2) << std::optional<Byte>(kGreen) << "row 1, cell 3: green";
    QTest::newRow("top right, magenta")
        << cellIndex(0, 4) << std::optional<Byte>(kMagenta) << "row 16, cell 5: magenta";
    QTest::newRow("no picture yet") << cellIndex(7, 1) << std::optional<Byte>() << "row 9, cell 2";
}

void DescriptionsTest::boardCellNames()
{
    QFETCH(int, index);
    QFETCH(std::optional<Byte>, brick);
    QFETCH(QString, expected);
    QCOMPARE(boardCellName(index, brick), expected);
}

QTEST_APPLESS_MAIN(DescriptionsTest)
#include "DescriptionsTest.moc"
