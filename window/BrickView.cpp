/*
 * Stores a brick picture, repaints only when setting reports a change, and paints through
 * picture_.
 */
#include "BrickView.h"

namespace tessaro {

bool BrickView::setPicture(const QImage& picture)
{
    if (!picture_.set(picture))
        return false;
    update();
    return true;
}

void BrickView::paintEvent(QPaintEvent*)
{
    picture_.paint(this);
}

} // namespace tessaro
