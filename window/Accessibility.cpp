#include "Accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>

namespace tessaro {
namespace {

// A picture, or a control that assistive technology presses as a player
// clicks it. A result label is a button, as it opens the result's
// explanation; a screen reader also speaks a button's description (the row
// and whether it was played), where it says only the caption of a text.
class BoardAccessible : public QAccessibleWidget {
public:
    BoardAccessible(QWidget* widget, QAbstractButton* button)
        : QAccessibleWidget(widget, button ? QAccessible::Button : QAccessible::Graphic),
          button_(button)
    {
    }

    // The description is the one set, never the tooltip in its place: a
    // board cell's tooltip repeats the brick its name already tells.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return button_ ? QStringList{pressAction()} : QStringList{}; }

    void doAction(const QString& action) override
    {
        if (!button_ || action != pressAction())
            return;
        // A message box open over the window takes the window's clicks away;
        // presses from assistive technology go the same way.
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != widget()->window())
            return;
        button_->click();
    }

private:
    QAbstractButton* button_;
};

QAccessibleInterface* boardFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("tessaro::BrickButton") ||
        className == QLatin1String("tessaro::ClickLabel"))
        return new BoardAccessible(widget, static_cast<QAbstractButton*>(widget));
    if (className == QLatin1String("tessaro::BrickView"))
        return new BoardAccessible(widget, nullptr);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(boardFactory);
        return true;
    }();
    (void)installed;
}

} // namespace tessaro
