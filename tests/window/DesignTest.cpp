// The window as designed: positions, sizes, captions, menu, focus order and
// legible captions.

#include "ClickLabel.h"
#include "WindowFixture.h"
#include "WrapButton.h"

#include "Frame.h"
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

using namespace tessaro;
using namespace tessaro::testing;

// Registers QWidget* with the meta-type system, which QTest::addColumn needs before geometry_data
// can carry widgets as data.
Q_DECLARE_METATYPE(QWidget*)

class DesignTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the font before building the one window that every test function shares; the expected
    // rectangles and the legibility checks hold only for the tests' own font.
    void initTestCase()
    {
        // The design's pixels and extents are those of DejaVu Sans, the font
        // the tests choose, whatever the machine prefers.
        QVERIFY2(QFontInfo(QApplication::font()).family() == QStringLiteral("DejaVu Sans"),
                 "runs with the tests' own fonts: FONTCONFIG_FILE names tests/fonts/fonts.conf");
        shown_ = std::make_unique<ShownWindow>();
    }
    // Destroys the shared window once the last test function has run.
    void cleanupTestCase() { shown_.reset(); }

    void geometry_data();
    void geometry();
    void window();
    void captions();
    void menu();
    void focusOrder();
    void captionsAreLegible_data();
    void captionsAreLegible();

private:
    // Dereferences shown_, so it works only after initTestCase; the data functions run later, so
    // geometry_data captures live widget pointers.
    const WindowControls& c() const { return shown_->controls(); }
    std::unique_ptr<ShownWindow> shown_;
};

void DesignTest::geometry_data()
{
    QTest::addColumn<QWidget*>("widget");
    QTest::addColumn<QWidget*>("container");
    QTest::addColumn<QRect>("pixels");

    // Pixels at 100 %, from the top-left of the container.
    QTest::newRow("Frame2") << static_cast<QWidget*>(c().Frame2) << c().client << QRect(4, 0, 41, 41);
    QTest::newRow("imgValgt") << static_cast<QWidget*>(c().imgValgt) << static_cast<QWidget*>(c().Frame2)
                              << QRect(12, 16, 17, 17);
    QTest::newRow("Frame3") << static_cast<QWidget*>(c().Frame3) << c().client << QRect(56, 0, 177, 41);
    QTest::newRow("lblAntal") << static_cast<QWidget*>(c().lblAntal) << static_cast<QWidget*>(c().Frame3)
                              << QRect(124, 12, 49, 25);
    QTest::newRow("Frame1") << static_cast<QWidget*>(c().Frame1) << c().client << QRect(56, 40, 177, 401);
    QTest::newRow("cmdOK") << static_cast<QWidget*>(c().cmdOK) << c().client << QRect(4, 328, 45, 49);
    QTest::newRow("cmdNy") << static_cast<QWidget*>(c().cmdNy) << c().client << QRect(4, 384, 45, 49);
    // For row 3, cell 2 the rectangle is (8 + 48, 16 + 72) = (56, 88), 17 by 17. The row's result
    // label sits to the right of the five cells at x 128, on the same line.
    for (int r = 0; r < kRows; ++r) {
        for (int cell = 0; cell < kCellsPerRow; ++cell) {
            const int i = cellIndex(r, cell);
            QTest::addRow("imgBrix(%d)", i)
                << static_cast<QWidget*>(c().imgBrix[i]) << static_cast<QWidget*>(c().Frame1)
                << QRect(8 + 24 * cell, 16 + 24 * r, 17, 17);
        }
        QTest::addRow("lblBr(%d)", r) << static_cast<QWidget*>(c().lblBr[r])
                                      << static_cast<QWidget*>(c().Frame1) << QRect(128, 16 + 24 * r, 41, 17);
    }
    // The code pictures use the board's column spacing along Frame3's single line at y 16.
    for (int p = 0; p < kCodeLength; ++p)
        QTest::addRow("imgFind(%d)", p) << static_cast<QWidget*>(c().imgFind[p])
                                        << static_cast<QWidget*>(c().Frame3) << QRect(8 + 24 * p, 16, 17, 17);
    // The brick palette runs down the client area in steps of 24; kind 7 sits at y 88 + 168 = 256.
    for (int k = 0; k < kBrickKinds; ++k)
        QTest::addRow("ImgBriker(%d)", k)
            << static_cast<QWidget*>(c().ImgBriker[k]) << c().client << QRect(16, 88 + 24 * k, 17, 17);
}

void DesignTest::geometry()
{
    QFETCH(QWidget*, widget);
    QFETCH(QWidget*, container);
    QFETCH(QRect, pixels);
    // Checks the parent first, because geometry() is only meaningful relative to the expected
    // container.
    QCOMPARE(widget->parentWidget(), container);
    QCOMPARE(widget->geometry(), pixels);
}

void DesignTest::window()
{
    MainWindow& w = shown_->window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Tessaro"));
    QCOMPARE(w.accessibleName(), QStringLiteral("Tessaro"));
    QCOMPARE(c().client->size(), QSize(235, 443));
    // The client area starts at the window's left edge, directly below the menu bar.
    QCOMPARE(c().client->mapTo(&w, QPoint(0, 0)), QPoint(0, w.menuBar()->height()));
    // Equal minimum and maximum sizes keep the window at a fixed size.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    const QList<QSize> sizes = w.windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(32, 32)));
    QVERIFY(sizes.contains(QSize(16, 16)));
    // The frame-level contents as laid out from the client area.
    QCOMPARE(c().imgBrix[cellIndex(15, 4)]->mapTo(c().client, QPoint(0, 0)),
             QPoint(64 + 24 * 4, 56 + 24 * 15));
    // Frame3 and Frame1 both sit at x 56 and space their pictures alike, so the hidden code lines
    // up with a board column. Example: the bottom-right cell maps to (56 + 8 + 96, 40 + 16 + 360)
    // = (160, 416).
    QCOMPARE(c().imgFind[3]->mapTo(c().client, QPoint(0, 0)).x(),
             c().imgBrix[3]->mapTo(c().client, QPoint(0, 0)).x());
    // Frame2 at (4, 0) plus imgValgt at (12, 16) gives (16, 16).
    QCOMPARE(c().imgValgt->mapTo(c().client, QPoint(0, 0)), QPoint(16, 16));
}

void DesignTest::captions()
{
    QCOMPARE(c().Frame1->title(), QStringLiteral("Zorvik"));
    QVERIFY(c().Frame2->title().isEmpty());
    QVERIFY(c().Frame3->title().isEmpty());
    QCOMPARE(c().cmdOK->text(), QStringLiteral("O.K."));
    QCOMPARE(c().cmdNy->text(), QStringLiteral("&New Game"));
    // After Load: the first round is on.
    QVERIFY(c().cmdOK->isEnabled());
    QVERIFY(!c().cmdNy->isEnabled());
    // The try counter starts at 1 after Load.
    QCOMPARE(c().lblAntal->text(), QStringLiteral("1"));
    QCOMPARE(c().lblAntal->font().pointSize(), 15);
    QVERIFY(c().lblAntal->alignment() & Qt::AlignHCenter);
    // Index 15 is the bottom row (y 16 + 24 × 15), the row in play, with its caption in black. The
    // 15 rows above it show an empty result in red.
    QCOMPARE(c().lblBr[15]->text(), QStringLiteral("Next"));
    QCOMPARE(c().lblBr[15]->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    for (int r = 0; r < 15; ++r) {
        QCOMPARE(c().lblBr[r]->text(), QStringLiteral("0p 0c"));
        QCOMPARE(c().lblBr[r]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(c().lblBr[r]->alignment() & Qt::AlignLeft);
    }
    // The code pictures stay hidden while a round is on.
    for (BrickView* hidden : c().imgFind)
        QVERIFY(!hidden->isVisible());
}

void DesignTest::menu()
{
    MainWindow& w = shown_->window;
    const QList<QAction*> bar = w.menuBar()->actions();
    // The menu bar holds only the Settings menu.
    QCOMPARE(bar.size(), 1);
    QCOMPARE(bar[0]->text(), QStringLiteral("&Settings"));
    QStringList items;
    for (QAction* action : c().mnuInds->actions()) {
        QVERIFY(!action->isSeparator());
        QVERIFY(action->shortcut().isEmpty());
        QVERIFY(action->isEnabled());
        items << action->text();
    }
    QCOMPARE(items, (QStringList{"&New Game", "&Difficulty", "About  Tessaro ..."}));
    // Difficulty is the submenu's own action, second in Settings.
    QCOMPARE(c().mnuSv->menuAction(), c().mnuInds->actions()[1]);
    QStringList levels;
    for (QAction* action : c().mnuSv->actions())
        levels << action->text();
    QCOMPARE(levels,
             (QStringList{"&Easy (All bricks have different colors)", "&Hard (Bricks can have same color)"}));
    // Easy is checked at the start, Hard is not.
    QVERIFY(c().mnuLevel[0]->isChecked());
    QVERIFY(!c().mnuLevel[1]->isChecked());
}

void DesignTest::focusOrder()
{
    QList<QWidget*> focusable;
    // findChildren searches recursively, so this counts every widget under the client area that
    // takes Tab focus, and only the two buttons may.
    for (QWidget* widget : c().client->findChildren<QWidget*>())
        if (widget->focusPolicy() & Qt::TabFocus)
            focusable << widget;
    QCOMPARE(focusable.size(), 2);
    QVERIFY(focusable.contains(c().cmdOK));
    QVERIFY(focusable.contains(c().cmdNy));
    // Tab order runs from O.K. to New Game.
    QCOMPARE(c().cmdOK->nextInFocusChain(), static_cast<QWidget*>(c().cmdNy));
    for (QPushButton* button : {static_cast<QPushButton*>(c().cmdOK), static_cast<QPushButton*>(c().cmdNy)}) {
        // Neither button is marked default or auto-default.
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
}

void DesignTest::captionsAreLegible_data()
{
    QTest::addColumn<QString>("caption");
    // Sample result captions plus "Next", each measured in turn.
    for (const char* caption : {"0p 0c", "Next", "5p 0c", "2p 3c", "0p 5c"})
        QTest::newRow(caption) << QString::fromLatin1(caption);
}

void DesignTest::captionsAreLegible()
{
    QFETCH(QString, caption);
    // lblBr[0] stands for every result label; geometry gives all of them the same 41 by 17 size.
    ClickLabel* label = c().lblBr[0];
    const QRect room = label->contentsRect();
    // Measures the caption with the label's own alignment inside its contents rectangle. If the
    // text's bounding box fits in that rectangle, nothing is clipped.
    const QRect needed =
        label->fontMetrics().boundingRect(room, static_cast<int>(label->alignment()), caption);
    QVERIFY2(room.contains(needed),
             qPrintable(QStringLiteral("needs %1 x %2").arg(needed.width()).arg(needed.height())));

    // The tries label at its 15 points, up to three digits.
    QLabel* tries = c().lblAntal;
    const QRect triesNeeded =
        tries->fontMetrics().boundingRect(tries->contentsRect(), static_cast<int>(tries->alignment()), "888");
    QVERIFY(tries->contentsRect().contains(triesNeeded));

    // The buttons: wrapped where needed, never clipped.
    for (WrapButton* button : {c().cmdOK, c().cmdNy}) {
        // The button's own caption rectangle and wrap flags are used, so the text is measured the
        // way the button lays it out, wrapped lines included.
        const QRect captionRoom = button->captionRect();
        const QRect captionNeeded =
            button->fontMetrics().boundingRect(captionRoom, button->captionFlags(), button->text());
        QVERIFY2(captionRoom.contains(captionNeeded), qPrintable(button->text()));
    }
}

QTEST_MAIN(DesignTest)
#include "DesignTest.moc"
