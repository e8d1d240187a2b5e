#include "Accessibility.h"

#include "BrickView.h"
#include "ClickLabel.h"

#include <QAccessibleWidget>
#include <QApplication>

#include <functional>

namespace tessaro {
namespace {

// A control that assistive technology can press as a player clicks it: the
// clickable images and the result labels.
class PressableAccessible : public QAccessibleWidget {
public:
    PressableAccessible(QWidget* widget, QAccessible::Role role, bool pressable, std::function<void()> press)
        : QAccessibleWidget(widget, role),
          pressable_(pressable),
          press_(std::move(press))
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

    QStringList actionNames() const override
    {
        return pressable_ ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& action) override
    {
        if (!pressable_ || action != pressAction())
            return;
        // A message box open over the window takes the window's clicks away;
        // presses from assistive technology go the same way.
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != widget()->window())
            return;
        press_();
    }

private:
    bool pressable_;
    std::function<void()> press_;
};

QAccessibleInterface* pressableFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("tessaro::BrickView")) {
        auto* view = static_cast<BrickView*>(object);
        return new PressableAccessible(view, view->isClickable() ? QAccessible::Button : QAccessible::Graphic,
                                       view->isClickable(), [view] { view->click(); });
    }
    if (className == QLatin1String("tessaro::ClickLabel")) {
        auto* label = static_cast<ClickLabel*>(object);
        // A button, as it opens the result's explanation; a screen reader also
        // speaks a button's description (the row and whether it was played),
        // where it says only the caption of a text.
        return new PressableAccessible(label, QAccessible::Button, true, [label] { label->click(); });
    }
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(pressableFactory);
        return true;
    }();
    (void)installed;
}

} // namespace tessaro
