#include "AppIcon.h"

#include <QPainter>
#include <QPolygon>

#include <functional>

namespace tessaro {
namespace {

const QColor kBlack(0, 0, 0);
const QColor kShadow(128, 128, 128);

// The shadow lies this many pixels right of and below the triangle.
constexpr int kShadowOffset = 2;

// The corners of the triangle, in the order of its polygon.
enum Corner { kApex, kBaseRight, kBaseLeft };

// A triangle pointing up with its apex in the middle of the top of `body` and
// its base along the bottom of `body`.
QPolygon triangle(const QRect& body)
{
    return QPolygon({QPoint(body.center().x(), body.top()), body.bottomRight(), body.bottomLeft()});
}

void fill(QPainter& painter, const QPolygon& shape, const QColor& colour)
{
    painter.setPen(colour);
    painter.setBrush(colour);
    painter.drawPolygon(shape);
}

// What both sizes share: a warning triangle of the given colour pointing up
// in `body`, a grey shadow to its right and below, a black right edge and a
// black base line. `details` adds what the size has of its own.
QImage warningTriangle(int size, const QRect& body, const QColor& colour,
                       const std::function<void(QPainter&, const QPolygon&)>& details)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPolygon shape = triangle(body);
    fill(painter, shape.translated(kShadowOffset, kShadowOffset), kShadow);
    fill(painter, shape, colour);
    details(painter, shape);
    // The shifted polygon and the edge line are rasterised differently, and
    // on a few rows the black edge would cover all of the shadow beside it.
    // A grey copy of the edge one pixel to its right, over the rows the
    // shadow spans, keeps the shadow unbroken all the way down.
    painter.save();
    painter.setClipRect(QRect(QPoint(0, body.top() + kShadowOffset), QPoint(size - 1, body.bottom())));
    painter.setPen(kShadow);
    painter.drawLine(shape[kApex] + QPoint(1, 0), shape[kBaseRight] + QPoint(1, 0));
    painter.restore();
    painter.setPen(kBlack);
    painter.drawLine(shape[kApex], shape[kBaseRight]);     // the right edge
    painter.drawLine(shape[kBaseLeft], shape[kBaseRight]); // the base line
    return image;
}

// 32 x 32: cyan, edged dark olive on the left, with a black exclamation mark.
QImage drawLarge()
{
    return warningTriangle(32, QRect(QPoint(1, 1), QPoint(27, 26)), QColor(0, 255, 255),
                           [](QPainter& painter, const QPolygon& shape) {
                               painter.setPen(QColor(128, 128, 0));
                               painter.drawLine(shape[kApex], shape[kBaseLeft]);
                               painter.fillRect(13, 9, 3, 10, kBlack);
                               painter.fillRect(13, 21, 3, 3, kBlack);
                           });
}

// 16 x 16: yellow with a black tip, and a small diamond in the middle through
// which the background shows.
QImage drawSmall()
{
    // The tip is the top of the triangle itself, this many rows of it.
    constexpr int kTipRows = 2;
    // The diamond: its centre pixel and the four next to it.
    static const QPoint kDiamondCentre(7, 7);
    return warningTriangle(
        16, QRect(QPoint(0, 0), QPoint(14, 13)), QColor(255, 255, 0),
        [](QPainter& painter, const QPolygon& shape) {
            painter.save();
            const int top = shape[kApex].y();
            painter.setClipRect(QRect(0, top, painter.device()->width(), kTipRows));
            fill(painter, shape, kBlack);
            painter.restore();
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
            painter.fillRect(kDiamondCentre.x(), kDiamondCentre.y() - 1, 1, 3, Qt::transparent);
            painter.fillRect(kDiamondCentre.x() - 1, kDiamondCentre.y(), 3, 1, Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        });
}

} // namespace

QImage iconImage(int size)
{
    return size >= 32 ? drawLarge() : drawSmall();
}

QIcon appIcon()
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(iconImage(32)));
    icon.addPixmap(QPixmap::fromImage(iconImage(16)));
    return icon;
}

} // namespace tessaro
