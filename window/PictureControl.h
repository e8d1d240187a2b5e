#pragma once

// An image control of either kind, plain or clickable: it shows a 17 x 17
// brick picture unscaled, with no border of its own, each picture pixel a
// crisp block on high-density screens. A null image shows nothing.

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace tessaro {

template <typename Control>
class PictureControl : public Control {
public:
    using Control::Control;

    const QImage& picture() const { return picture_; }
    // Returns whether the picture changed. The pictures are shared, so an
    // unchanged picture costs no repaint.
    bool setPicture(const QImage& picture)
    {
        if (picture.cacheKey() == picture_.cacheKey())
            return false;
        picture_ = picture;
        this->update();
        return true;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (picture_.isNull())
            return;
        QPainter painter(this);
        // No smoothing: on a 2x screen each picture pixel becomes a sharp 2 x 2 block.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRect(QPoint(0, 0), picture_.size()), picture_);
    }

private:
    QImage picture_;
};

} // namespace tessaro
