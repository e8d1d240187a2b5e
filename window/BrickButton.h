#pragma once

// An image control that reports clicks (the board's cells and the palette):
// it looks like its picture alone, and is clicked as any button is, by the
// mouse, by Space while it has the focus, and by assistive technology.
// Only a screen reader's focus reaches it; a click leaves the focus where
// it is.

#include "UnscaledPicture.h"

#include <QAbstractButton>

namespace tessaro {

class BrickButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit BrickButton(QWidget* parent);

    const QImage& picture() const { return picture_.image(); }
    // Returns whether the picture changed.
    bool setPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    UnscaledPicture picture_;
};

} // namespace tessaro
