#include "FixedSizeWindow.h"

#include <QEvent>
#include <QObject>
#include <QWindow>

namespace tessaro {

namespace {

constexpr Qt::WindowStates kGrown = Qt::WindowMaximized | Qt::WindowFullScreen;

// Watches the states the window system reports, not those the game sets.
class FixedSizeKeeper : public QObject {
public:
    explicit FixedSizeKeeper(QWindow& window) : QObject(&window), window_(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::WindowStateChange && event->spontaneous())
            reported(window_.windowStates());
        return false;
    }

private:
    void reported(Qt::WindowStates states)
    {
        if (!(states & kGrown)) {
            askedBack_ = false;
            return;
        }
        if ((states & Qt::WindowMinimized) || askedBack_)
            return;
        askedBack_ = true;
        window_.setWindowStates(states & ~kGrown);
    }

    QWindow& window_;
    bool askedBack_ = false; // asked for the normal state, not yet given it
};

} // namespace

void keepFixedSize(QWindow& window)
{
    new FixedSizeKeeper(window); // owned by the window
}

} // namespace tessaro
