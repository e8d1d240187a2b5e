#pragma once

// An image control that is never clicked (the hidden row, the selected
// brick): it shows its picture and nothing else.

#include "UnscaledPicture.h"

#include <QWidget>

namespace tessaro {

class BrickView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    const QImage& picture() const { return picture_.image(); }
    // Returns whether the picture changed.
    bool setPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    UnscaledPicture picture_;
};

} // namespace tessaro
