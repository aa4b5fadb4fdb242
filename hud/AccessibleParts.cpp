/*
 * Presents controls that exist only as paint as accessible children of their widget.
 * setAccessibleParts stores two callbacks per widget; when Qt asks for the widget's interface, the
 * factory copies them into a PaintedWidget, which makes a PaintedPart for an index when it is
 * first needed. A part stores only its index and asks the callback for the rest, so answers follow
 * the current painting. The PaintedWidget must outlive its parts, which refer back to it.
 */
#include "AccessibleParts.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace {

using Parts = std::function<QList<AccessiblePart>()>;
using PressAt = std::function<void(QPoint)>;

struct Painting
{
    Parts parts;
    PressAt pressAt;
};

// The callbacks by widget. The key is only compared and hashed, so an entry can be removed while
// its widget is being destroyed.
QHash<const QObject *, Painting> &registered()
{
    static QHash<const QObject *, Painting> paintings;
    return paintings;
}

class PaintedWidget;

// One painted control: part `index` of its widget, read anew at every question.
class PaintedPart : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    PaintedPart(PaintedWidget &widget, int index) : m_widget(widget), m_index(index) {}

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return part().role; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: with two base classes, the action base has its own address inside the
        // object, and the caller reads the void pointer as that base.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    AccessiblePart part() const;
    bool pressable(const AccessiblePart &shown) const;

    PaintedWidget &m_widget;
    const int m_index;
};

// The widget that paints the parts: its children are its child widgets,
// then the parts.
class PaintedWidget : public QAccessibleWidget
{
public:
    PaintedWidget(QWidget *widget, Painting painting) : QAccessibleWidget(widget), m_painting(std::move(painting)) {}
    // Qt's accessibility cache owns the registered parts. They are deleted here, because each
    // holds a reference to this object that would dangle afterwards.
    ~PaintedWidget() override
    {
        for (const QAccessible::Id id : std::as_const(m_parts))
            QAccessible::deleteAccessibleInterface(id);
    }

    QList<AccessiblePart> parts() const { return m_painting.parts(); }
    QWidget *paintingWidget() const { return widget(); }
    int partCount() const { return int(parts().size()); }
    const PressAt &pressAt() const { return m_painting.pressAt; }

    int childCount() const override { return widgetCount() + partCount(); }
    // With 2 child widgets, index 1 is a widget and index 3 is part 1.
    QAccessibleInterface *child(int index) const override
    {
        const int widgets = widgetCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        return part(index - widgets);
    }
    // Searches the parts made so far, as one never made cannot be asked about. A part beyond the
    // current count is no longer a child and gives -1.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int index = 0; index < m_parts.size(); ++index) {
            if (QAccessible::accessibleInterface(m_parts[index]) == child)
                return index < partCount() ? widgetCount() + index : -1;
        }
        return QAccessibleWidget::indexOfChild(child);
    }
    // The point comes in screen coordinates and the parts are in the widget's. Parts are tried
    // before child widgets, and where parts overlap the first in the list wins.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        const QList<AccessiblePart> all = parts();
        for (int index = 0; index < all.size(); ++index) {
            if (all[index].rect.contains(at))
                return part(index);
        }
        return QAccessibleWidget::childAt(x, y);
    }

private:
    int widgetCount() const { return QAccessibleWidget::childCount(); }
    // Gives the same interface for an index each time, so a reader can hold on to it. Interfaces
    // are made in order up to the one asked for: with none made yet, index 2 makes 0, 1 and 2.
    // When the list shrinks they are kept, and serve again if it grows back.
    QAccessibleInterface *part(int index) const
    {
        if (index < 0 || index >= partCount())
            return nullptr;
        while (m_parts.size() <= index) {
            auto *made = new PaintedPart(*const_cast<PaintedWidget *>(this), int(m_parts.size()));
            m_parts.append(QAccessible::registerAccessibleInterface(made));
        }
        return QAccessible::accessibleInterface(m_parts[index]);
    }

    Painting m_painting;
    mutable QList<QAccessible::Id> m_parts;
};

// A part turns invalid when the widget now paints fewer controls than its index needs.
bool PaintedPart::isValid() const
{
    return m_index < m_widget.partCount();
}

QWindow *PaintedPart::window() const
{
    return m_widget.window();
}

QAccessibleInterface *PaintedPart::parent() const
{
    return &m_widget;
}

// value() gives a default part for an index past the end, where operator[] would be out of range.
AccessiblePart PaintedPart::part() const
{
    return m_widget.parts().value(m_index);
}

QString PaintedPart::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return part().name;
    case QAccessible::Description:
        return part().description;
    default:
        return {};
    }
}

// Only the corner is mapped to the screen; the size carries over unchanged.
QRect PaintedPart::rect() const
{
    const QRect inWidget = part().rect;
    return QRect(m_widget.paintingWidget()->mapToGlobal(inWidget.topLeft()), inWidget.size());
}

QAccessible::State PaintedPart::state() const
{
    const AccessiblePart shown = part();
    QAccessible::State state;
    state.disabled = !shown.enabled;
    state.invisible = !m_widget.paintingWidget()->isVisible();
    if (shown.checked) {
        state.checkable = true;
        state.checked = *shown.checked;
    }
    return state;
}

// Without a pressAt callback no part is pressable, and calling the empty function would throw.
bool PaintedPart::pressable(const AccessiblePart &shown) const
{
    return m_widget.pressAt() && shown.enabled
        && (shown.role == QAccessible::Button || shown.role == QAccessible::RadioButton);
}

QStringList PaintedPart::actionNames() const
{
    return pressable(part()) ? QStringList{pressAction()} : QStringList();
}

void PaintedPart::doAction(const QString &actionName)
{
    // One snapshot serves both the test and the position, so they cannot disagree. A part at (10,
    // 20) sized 40 x 16 is pressed at (29, 27).
    const AccessiblePart shown = part();
    if (actionName == pressAction() && pressable(shown))
        m_widget.pressAt()(shown.rect.center());
}

// Answers only for widgets in the table; null leaves other objects to Qt's other factories. The
// entry is copied, so a later setAccessibleParts call does not reach an interface already made.
QAccessibleInterface *paintedWidgets(const QString &, QObject *object)
{
    const auto found = registered().constFind(object);
    if (found == registered().constEnd())
        return nullptr;
    return new PaintedWidget(static_cast<QWidget *>(object), *found);
}

} // namespace

void setAccessibleParts(QWidget &widget, std::function<QList<AccessiblePart>()> parts,
                        std::function<void(QPoint)> pressAt)
{
    static const bool installed = [] {
        QAccessible::installFactory(paintedWidgets);
        return true;
    }();
    Q_UNUSED(installed);
    // A second call for the same widget replaces its callbacks.
    registered().insert(&widget, {std::move(parts), std::move(pressAt)});
    // Without this removal, a new widget at the same address would inherit the old one's parts.
    QObject::connect(&widget, &QObject::destroyed, [key = static_cast<const QObject *>(&widget)] {
        registered().remove(key);
    });
}
