// On a dark desktop the window keeps the light face it was designed in, so
// that the black "Next" and the light red results stay legible. The dark
// look is applied before the window is built, as a desktop does.

#include "Contrast.h"
#include "WindowFixture.h"

#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>

using namespace tessaro;
using namespace tessaro::testing;

namespace {

// The colour behind a caption (the top-left pixel of the area it is set in,
// which no caption reaches) and the contrast of its strongest pixel against it.
struct Legibility {
    QColor face;
    double contrast = 1.0;
};

Legibility legibility(QWidget* widget, QRect area)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Legibility result{QColor(image.pixel(area.topLeft())), 1.0};
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            result.contrast = std::max(result.contrast, contrast(result.face, QColor(image.pixel(x, y))));
    return result;
}

// A label's caption against the whole label.
Legibility legibility(QWidget* label)
{
    return legibility(label, label->rect());
}

// A button's caption against the button's own face, within its contents.
Legibility legibility(WrapButton* button)
{
    return legibility(button, button->captionRect());
}

QPalette darkDesktopPalette()
{
    QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
    dark.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    dark.setColor(QPalette::Text, QColor(238, 238, 236));
    dark.setColor(QPalette::Base, QColor(45, 45, 45));
    return dark;
}

} // namespace

class DarkDesktopTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theFaceStaysLight_data();
    void theFaceStaysLight();

private:
    QString defaultStyle_;
    QPalette defaultPalette_;
};

void DarkDesktopTest::init()
{
    defaultStyle_ = QApplication::style()->name();
    defaultPalette_ = QApplication::palette();
}

void DarkDesktopTest::cleanup()
{
    QApplication::setStyle(defaultStyle_);
    QApplication::setPalette(defaultPalette_);
}

void DarkDesktopTest::theFaceStaysLight_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("darkPalette");
    QTest::newRow("default look") << QString() << false;
    QTest::newRow("Fusion with a dark palette") << QStringLiteral("Fusion") << true;
    // Debian's adwaita-qt6, as GNOME's dark preference sets it for Qt programs.
    QTest::newRow("Adwaita-Dark") << QStringLiteral("Adwaita-Dark") << false;
}

void DarkDesktopTest::theFaceStaysLight()
{
    QFETCH(QString, style);
    QFETCH(bool, darkPalette);
    if (!style.isEmpty()) {
        QVERIFY2(QStyleFactory::keys().contains(style, Qt::CaseInsensitive),
                 qPrintable(QStringLiteral("style %1 is not installed (./dev installs it)").arg(style)));
        QApplication::setStyle(style);
        QVERIFY(QApplication::style()->name().compare(style, Qt::CaseInsensitive) == 0);
    }
    if (darkPalette)
        QApplication::setPalette(darkDesktopPalette());
    if (!style.isEmpty() || darkPalette)
        QVERIFY2(luminance(QApplication::palette().color(QPalette::Window)) < 0.1, "the desktop is dark");

    ShownWindow shown;
    const auto& c = shown.controls();
    const QColor designFace(239, 239, 239);
    const QImage client = c.client->grab().toImage();
    QCOMPARE(QColor(client.pixel(2, 2)), designFace);

    // The row in play: black on the face.
    const Legibility next = legibility(c.lblBr[15]);
    QCOMPARE(next.face, designFace);
    QVERIFY2(next.contrast >= 7.0, qPrintable(QStringLiteral("\"Next\" at %1:1").arg(next.contrast)));
    // A result: light red on the face.
    const Legibility result = legibility(c.lblBr[0]);
    QCOMPARE(result.face, designFace);
    QVERIFY2(result.contrast >= 3.0, qPrintable(QStringLiteral("a result at %1:1").arg(result.contrast)));
    // The try counter is black too.
    QVERIFY(legibility(c.lblAntal).contrast >= 7.0);

    // The buttons: black captions on a light button, O.K. from the start and
    // New Game once a row has won.
    auto checkButton = [](WrapButton* button) {
        QVERIFY(button->isEnabled());
        const Legibility caption = legibility(button);
        QVERIFY2(
            caption.face.lightness() > 200 && caption.contrast >= 7.0,
            qPrintable(QStringLiteral("%1 at %2:1 on %3")
                           .arg(button->text(), QString::number(caption.contrast), caption.face.name())));
    };
    checkButton(c.cmdOK);
    BoxAnswerer answerer;
    shown.fillRow(shown.secret());
    click(c.cmdOK);
    checkButton(c.cmdNy);
}

QTEST_MAIN(DarkDesktopTest)
#include "DarkDesktopTest.moc"
