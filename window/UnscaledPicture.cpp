#include "UnscaledPicture.h"

#include <QPainter>
#include <QWidget>

namespace tessaro {

bool UnscaledPicture::set(const QImage& image)
{
    if (image.cacheKey() == image_.cacheKey())
        return false;
    image_ = image;
    return true;
}

void UnscaledPicture::paint(QWidget* widget) const
{
    if (image_.isNull())
        return;
    QPainter painter(widget);
    // No smoothing: on a 2x screen each picture pixel becomes a sharp 2 x 2 block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(QPoint(0, 0), image_.size()), image_);
}

} // namespace tessaro
