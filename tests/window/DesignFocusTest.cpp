// The keyboard focus as designed, for every player who uses no screen
// reader: only O.K. and New Game take it, Tab goes from one to the other
// skipping a disabled one, Space presses the one in focus, and nothing else
// the game adds moves it or draws it. Each sequence runs in the real window,
// in the styles that draw the focus (Fusion and Windows for keyboard users,
// Adwaita for mouse users too).

#include "WindowFixture.h"

#include <QStyle>
#include <QStyleFactory>

using namespace tessaro;
using namespace tessaro::testing;

namespace {

QImage look(const MainWindow& window)
{
    return window.controls().client->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class DesignFocusTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { defaultStyle_ = QApplication::style()->name(); }
    void cleanup() { QApplication::setStyle(QStyleFactory::create(defaultStyle_)); }

    void sequences_data();
    void sequences();

private:
    QString defaultStyle_;
};

// Each row: the style, the steps, then where the focus is at the end (OK,
// New, or none), the try in play, and whether the last step changed no pixel
// (a first Tab may: some styles draw the focus only once the keyboard moved it).
// Steps: tab, space (keys); row (a brick placed by mouse), ok, new (buttons
// clicked by mouse); menuNew (Settings, New Game); hard (Difficulty, Hard,
// answered Yes); win (the code placed and O.K. clicked, by mouse).
void DesignFocusTest::sequences_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("tries");
    QTest::addColumn<bool>("lastStepDrawsNothing");
    for (const char* style : {"Fusion", "Windows", "Adwaita"}) {
        auto row = [style](const char* name) -> QTestData& {
            return QTest::addRow("%s: %s", style, name) << QString::fromLatin1(style);
        };
        row("Tab with New Game off") << QStringList{"tab"} << "OK" << 1 << false;
        row("Tab twice with New Game off") << QStringList{"tab", "tab"} << "OK" << 1 << true;
        row("Tab, Space submits") << QStringList{"tab", "space"} << "none" << 2 << false;
        row("Tab, Tab, Space submits") << QStringList{"tab", "tab", "space"} << "none" << 2 << false;
        row("bricks by mouse, Space submits, Space again does nothing")
            << QStringList{"row", "space", "space"} << "none" << 2 << true;
        row("O.K. off and nothing in focus: Tab, Space do nothing")
            << QStringList{"row", "ok", "tab", "space"} << "none" << 2 << true;
        row("a win puts New Game in focus") << QStringList{"win"} << "New" << 2 << false;
        row("after a win Tab stays on New Game") << QStringList{"win", "tab", "tab"} << "New" << 2 << true;
        row("after a win Space starts a new round")
            << QStringList{"win", "tab", "space"} << "OK" << 1 << false;
        row("New Game by mouse puts O.K. in focus") << QStringList{"win", "new"} << "OK" << 1 << false;
        row("New Game from the menu puts O.K. in focus")
            << QStringList{"win", "menuNew"} << "OK" << 1 << false;
        row("a change of difficulty puts O.K. in focus") << QStringList{"win", "hard"} << "OK" << 1 << false;
    }
}

void DesignFocusTest::sequences()
{
    QFETCH(QString, style);
    QFETCH(QStringList, steps);
    QFETCH(QString, focus);
    QFETCH(int, tries);
    QFETCH(bool, lastStepDrawsNothing);
    QStyle* chosen = QStyleFactory::create(style);
    if (!chosen)
        QSKIP(qPrintable(style + QStringLiteral(" style not installed")));
    QApplication::setStyle(chosen);

    ShownWindow shown;
    QVERIFY(activate(&shown.window));
    const WindowControls& c = shown.controls();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c.cmdOK));

    BoxAnswerer answerer({QMessageBox::Yes});
    QImage before;
    for (const QString& step : steps) {
        before = look(shown.window);
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &shown.window;
        if (step == QStringLiteral("tab")) {
            QTest::keyClick(target, Qt::Key_Tab);
        } else if (step == QStringLiteral("space")) {
            QTest::keyClick(target, Qt::Key_Space);
        } else if (step == QStringLiteral("row")) {
            click(c.ImgBriker[kRed]);
            click(c.imgBrix[cellIndex(shown.form().CurRow, 0)]);
        } else if (step == QStringLiteral("ok")) {
            click(c.cmdOK);
        } else if (step == QStringLiteral("new")) {
            click(c.cmdNy);
        } else if (step == QStringLiteral("menuNew")) {
            c.mnuNytSpil->trigger();
        } else if (step == QStringLiteral("hard")) {
            c.mnuLevel[1]->trigger();
        } else if (step == QStringLiteral("win")) {
            shown.fillRow(shown.secret());
            click(c.cmdOK);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
        // As a window manager does when a box closes, and so that the
        // window takes the next key.
        QVERIFY(activate(&shown.window));
    }

    QWidget* expected = focus == QStringLiteral("OK")    ? static_cast<QWidget*>(c.cmdOK)
                        : focus == QStringLiteral("New") ? static_cast<QWidget*>(c.cmdNy)
                                                         : nullptr;
    QCOMPARE(QApplication::focusWidget(), expected);
    QCOMPARE(shown.form().Tries, tries);
    // No box but those the steps asked for: the win, the difficulty question.
    const bool boxesAsked = steps.contains(QStringLiteral("win")) || steps.contains(QStringLiteral("hard"));
    QCOMPARE(answerer.seen.empty(), !boxesAsked);
    for (const SeenBox& box : answerer.seen)
        QVERIFY2(!box.title.startsWith(QStringLiteral("What does it mean")), qPrintable(box.title));
    if (lastStepDrawsNothing)
        QVERIFY(look(shown.window) == before);
}

QTEST_MAIN(DesignFocusTest)
#include "DesignFocusTest.moc"
