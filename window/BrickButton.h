#pragma once

// An image control that reports clicks (the board's cells and the palette):
// it looks like its picture alone, and is clicked as any button is, by the
// mouse, by Space while it has the focus, and by assistive technology.
// Only a screen reader's focus reaches it; a click leaves the focus where
// it is.

#include "PictureControl.h"

#include <QAbstractButton>

namespace tessaro {

class BrickButton : public PictureControl<QAbstractButton> {
    Q_OBJECT
public:
    explicit BrickButton(QWidget* parent) : PictureControl(parent) { setFocusPolicy(Qt::NoFocus); }
};

} // namespace tessaro
