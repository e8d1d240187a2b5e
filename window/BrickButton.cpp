/*
 * A button that paints its held picture and never takes keyboard focus; setting a picture repaints
 * only when the store reports true.
 */
#include "BrickButton.h"

namespace tessaro {

BrickButton::BrickButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

bool BrickButton::setPicture(const QImage& picture)
{
    if (!picture_.set(picture))
        return false;
    update();
    return true;
}

void BrickButton::paintEvent(QPaintEvent*)
{
    picture_.paint(this);
}

} // namespace tessaro
