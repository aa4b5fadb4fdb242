/*
 * Registers a factory with Qt that wraps each PressTrackingControl in an accessible object. The
 * wrapper holds no state: it reads name, check state and enabled state from the control at each
 * question, and passes an action on to Press().
 */
#include "AccessibleControl.h"

#include "PressTrackingControl.h"

#include <QAccessibleWidget>

namespace {

class AccessibleControl : public QAccessibleWidget
{
public:
    explicit AccessibleControl(PressTrackingControl *control)
        : QAccessibleWidget(control, control->accessibleRole())
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // A name set on the widget wins; the painted caption is only the fallback.
        if (t == QAccessible::Name && control()->accessibleName().isEmpty())
            return control()->accessibleCaption();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // The painted controls take no keyboard focus.
        state.focusable = false;
        if (const std::optional<bool> checked = control()->accessibleChecked()) {
            state.checkable = true;
            state.checked = *checked;
        }
        return state;
    }

    // A control that can be checked is toggled by its press.
    QStringList actionNames() const override
    {
        if (!control()->isEnabled())
            return {};
        return {control()->accessibleChecked() ? toggleAction() : pressAction()};
    }

    void doAction(const QString &actionName) override
    {
        // Going through actionNames() also refuses a disabled control, whose list is empty.
        if (actionNames().contains(actionName))
            control()->Press();
    }

private:
    // The cast holds because the factory below builds this wrapper only for a
    // PressTrackingControl.
    PressTrackingControl *control() const { return static_cast<PressTrackingControl *>(widget()); }
};

QAccessibleInterface *controls(const QString &, QObject *object)
{
    if (auto *control = qobject_cast<PressTrackingControl *>(object))
        return new AccessibleControl(control);
    // Null lets Qt try its other factories.
    return nullptr;
}

} // namespace

void installControlAccessibility()
{
    // The static's initialiser runs once, so repeated calls install one factory.
    static const bool installed = [] {
        QAccessible::installFactory(controls);
        return true;
    }();
    Q_UNUSED(installed);
}
