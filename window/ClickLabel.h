#pragma once

// A text label that reports clicks.

#include <QLabel>
#include <QMouseEvent>

namespace tessaro {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // What a mouse click does; for assistive technology.
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    // The keyboard focus (which the board takes for a screen reader) changes
    // nothing drawn: a QLabel that takes it lays its text out anew, for
    // selecting, a pixel higher.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}
    void mousePressEvent(QMouseEvent* event) override
    {
        pressed_ = event->button() == Qt::LeftButton;
        QLabel::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const bool click =
            pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        pressed_ = false;
        QLabel::mouseReleaseEvent(event);
        if (click)
            emit clicked();
    }

private:
    bool pressed_ = false;
};

} // namespace tessaro
