// Every caption and count the window can show is drawn whole, in the fonts
// the desktops give the game: judged by its ink, the pixels the caption
// really puts on the screen, not by the line box its font reserves.
//
// Each widget is drawn three times through its own paint code: as the
// player sees it; with its captions drawn with nothing cut off, on a canvas
// reaching well beyond the widget; and with its captions left out. Where the
// last two differ is the caption's whole ink. It must lie inside the widget,
// and the player's picture must show every pixel of it.

#include "WindowFixture.h"

#include "Frame.h"

#include <QFontInfo>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include <cstdlib>
#include <cstring>

using namespace tessaro;
using namespace tessaro::testing;

namespace {

// Draws exactly as the style it wraps, except that captions can be drawn
// with every clip lifted, or left out. Captions reach the screen through
// drawItemText, and a menu item's through its CE_MenuItem as well.
class CaptionStyle : public QProxyStyle {
public:
    enum class Captions { AsDrawn, Uncut, LeftOut };

    using QProxyStyle::QProxyStyle;

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override
    {
        switch (captions) {
        case Captions::AsDrawn:
            QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
            break;
        case Captions::Uncut:
            painter->save();
            painter->setClipping(false);
            QProxyStyle::drawItemText(painter, rect, flags | Qt::TextDontClip, palette, enabled, text,
                                      textRole);
            painter->restore();
            break;
        case Captions::LeftOut:
            break;
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuItem || !item || captions == Captions::AsDrawn) {
            QProxyStyle::drawControl(element, option, painter, widget);
        } else if (captions == Captions::Uncut) {
            // The menu clips each item to its own row.
            painter->save();
            painter->setClipping(false);
            QProxyStyle::drawControl(element, option, painter, widget);
            painter->restore();
        } else {
            QStyleOptionMenuItem without = *item;
            without.text.clear();
            QProxyStyle::drawControl(element, &without, painter, widget);
        }
    }

    Captions captions = Captions::AsDrawn;
};

// How far beyond a widget an uncut caption may reach and still be seen.
constexpr int kReach = 48;

// An antialiasing fringe fainter than this in every colour channel (3 %) is
// no ink a player can see.
constexpr int kFaintest = 8;

bool inked(QRgb drawn, QRgb beneath)
{
    return std::abs(qRed(drawn) - qRed(beneath)) > kFaintest ||
           std::abs(qGreen(drawn) - qGreen(beneath)) > kFaintest ||
           std::abs(qBlue(drawn) - qBlue(beneath)) > kFaintest;
}

} // namespace

class WholeCaptionsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void drawnWhole_data();
    void drawnWhole();

private:
    // Empty when every caption `widget` draws now is whole, else what is cut.
    QString cut(QWidget* widget, const QString& what) const;
    QImage drawn(QWidget* widget, CaptionStyle::Captions captions) const;

    CaptionStyle* style_ = nullptr;
};

void WholeCaptionsTest::initTestCase()
{
    // The platform's own style, watched; the application owns it from here.
    style_ = new CaptionStyle(QApplication::style()->name());
    QApplication::setStyle(style_);
}

// The widget drawn by its paint code alone (no children), its captions drawn
// as asked, on a canvas reaching kReach pixels beyond it on every side.
QImage WholeCaptionsTest::drawn(QWidget* widget, CaptionStyle::Captions captions) const
{
    const QRect around = widget->rect().adjusted(-kReach, -kReach, kReach, kReach);
    QImage canvas(around.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    style_->captions = captions;
    widget->render(&canvas, QPoint(), QRegion(around), QWidget::DrawWindowBackground);
    style_->captions = CaptionStyle::Captions::AsDrawn;
    return canvas;
}

QString WholeCaptionsTest::cut(QWidget* widget, const QString& what) const
{
    // As the player sees it: the widget and whatever lies on top of it.
    const QImage seen = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage uncut = drawn(widget, CaptionStyle::Captions::Uncut);
    const QImage without = drawn(widget, CaptionStyle::Captions::LeftOut);

    int ink = 0;
    int outside = 0;
    int hidden = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < uncut.height(); ++y) {
        if (std::memcmp(uncut.constScanLine(y), without.constScanLine(y),
                        static_cast<std::size_t>(uncut.bytesPerLine())) == 0)
            continue; // no ink in this row
        for (int x = 0; x < uncut.width(); ++x) {
            if (!inked(uncut.pixel(x, y), without.pixel(x, y)))
                continue;
            ++ink;
            const QPoint at(x - kReach, y - kReach);
            if (!seen.rect().contains(at))
                ++outside;
            else if (inked(seen.pixel(at), uncut.pixel(x, y)))
                ++hidden;
            else
                continue;
            if (first.x() < 0)
                first = at;
        }
    }
    if (ink == 0)
        return QStringLiteral("%1: no ink at all").arg(what);
    if (outside == 0 && hidden == 0)
        return {};
    return QStringLiteral(
               "%1: of %2 ink pixels, %3 beyond the %4 x %5 widget and %6 cut inside it, the first at "
               "%7, %8")
        .arg(what)
        .arg(ink)
        .arg(outside)
        .arg(widget->width())
        .arg(widget->height())
        .arg(hidden)
        .arg(first.x())
        .arg(first.y());
}

void WholeCaptionsTest::drawnWhole_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    // Debian's default sans-serif at Qt's own size, which Qt keeps where the
    // desktop names no font, and at the 10 points of Xfce and MATE; Noto
    // Sans, fontconfig's default once installed, at Qt's size and at KDE
    // Plasma's; Cantarell at GNOME's 11 points.
    QTest::newRow("DejaVu Sans 9 pt") << QStringLiteral("DejaVu Sans") << 9;
    QTest::newRow("DejaVu Sans 10 pt") << QStringLiteral("DejaVu Sans") << 10;
    QTest::newRow("Noto Sans 9 pt") << QStringLiteral("Noto Sans") << 9;
    QTest::newRow("Noto Sans 10 pt") << QStringLiteral("Noto Sans") << 10;
    QTest::newRow("Cantarell 11 pt") << QStringLiteral("Cantarell") << 11;
}

void WholeCaptionsTest::drawnWhole()
{
    QFETCH(QString, family);
    QFETCH(int, points);
    const QFont font(family, points);
    if (QFontInfo(font).family() != family)
        QSKIP(qPrintable(family + QStringLiteral(" is not installed here")));
    QApplication::setFont(font);
    ShownWindow shown;
    const auto& c = shown.controls();
    QStringList cuts;
    auto check = [&](QWidget* widget, const QString& what) {
        const QString wrong = cut(widget, what);
        if (!wrong.isEmpty())
            cuts << wrong;
    };

    // Every result a row can show, in a result label.
    auto* result = c.lblBr[0];
    QStringList results{QStringLiteral("Next")};
    for (int placed = 0; placed <= kCodeLength; ++placed)
        for (int elsewhere = 0; placed + elsewhere <= kCodeLength; ++elsewhere)
            results << QStringLiteral("%1p %2c").arg(placed).arg(elsewhere);
    for (const QString& caption : results) {
        result->setText(caption);
        check(result, caption);
    }

    // The tries label at its 15 points, from the design's 0 up to three digits.
    QLabel* tries = c.lblAntal;
    QCOMPARE(tries->font().pointSize(), 15);
    for (int count = 0; count <= 999; ++count) {
        tries->setText(QString::number(count));
        check(tries, QStringLiteral("tries %1").arg(count));
    }

    // The buttons, enabled and disabled.
    for (WrapButton* button : {c.cmdOK, c.cmdNy})
        for (bool enabled : {true, false}) {
            button->setEnabled(enabled);
            check(button,
                  button->text() + (enabled ? QStringLiteral(" enabled") : QStringLiteral(" disabled")));
        }

    // The board's frame and its caption.
    check(c.Frame1, c.Frame1->title());

    // The menu bar and both menus, open.
    check(shown.window.menuBar(), QStringLiteral("the menu bar"));
    for (QMenu* menu : {c.mnuInds, c.mnuSv}) {
        menu->popup(shown.window.mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu, kPatienceMs));
        check(menu, menu->title());
        menu->hide();
    }

    for (const QString& wrong : cuts)
        qInfo("%s", qPrintable(wrong));
    QVERIFY2(cuts.isEmpty(),
             qPrintable(QStringLiteral("%1 captions cut, each named above").arg(cuts.size())));
}

QTEST_MAIN(WholeCaptionsTest)
#include "WholeCaptionsTest.moc"
