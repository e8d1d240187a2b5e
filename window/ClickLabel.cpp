#include "ClickLabel.h"

#include <QPainter>
#include <QStyle>

namespace tessaro {

ClickLabel::ClickLabel(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // A label's colours: its text in the window's text colour, on the window.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
}

void ClickLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()) | Qt::TextForceLeftToRight,
                          palette(), isEnabled(), text(), foregroundRole());
}

} // namespace tessaro
