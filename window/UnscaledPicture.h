#pragma once

// A brick picture as an image control shows it: unscaled, with no border of
// its own, each picture pixel a crisp block on high-density screens. A null
// image shows nothing.

#include <QImage>

class QWidget;

namespace tessaro {

class UnscaledPicture {
public:
    const QImage& image() const { return image_; }
    // Returns whether the picture changed. The pictures are shared, so an
    // unchanged picture costs no repaint.
    bool set(const QImage& image);
    // Paints the picture at the top-left of the widget, from its paintEvent.
    void paint(QWidget* widget) const;

private:
    QImage image_;
};

} // namespace tessaro
