#include "AccessibleParts.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace {

using Parts = std::function<QList<AccessiblePart>()>;

QHash<const QObject *, Parts> &registered()
{
    static QHash<const QObject *, Parts> parts;
    return parts;
}

class PaintedWidget;

// One painted control: part `index` of its widget, read anew at every question.
class PaintedPart : public QAccessibleInterface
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

private:
    AccessiblePart part() const;

    PaintedWidget &m_widget;
    const int m_index;
};

// The widget that paints the parts: its children are the parts.
class PaintedWidget : public QAccessibleWidget
{
public:
    PaintedWidget(QWidget *widget, Parts parts) : QAccessibleWidget(widget), m_parts(std::move(parts)) {}
    ~PaintedWidget() override
    {
        for (const QAccessible::Id id : std::as_const(m_children))
            QAccessible::deleteAccessibleInterface(id);
    }

    QList<AccessiblePart> parts() const { return m_parts(); }
    QWidget *paintingWidget() const { return widget(); }

    int childCount() const override { return int(parts().size()); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        while (m_children.size() <= index) {
            auto *made = new PaintedPart(*const_cast<PaintedWidget *>(this), int(m_children.size()));
            m_children.append(QAccessible::registerAccessibleInterface(made));
        }
        return QAccessible::accessibleInterface(m_children[index]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int index = 0; index < m_children.size(); ++index) {
            if (QAccessible::accessibleInterface(m_children[index]) == child)
                return index < childCount() ? index : -1;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        const QList<AccessiblePart> all = parts();
        for (int index = 0; index < all.size(); ++index) {
            if (all[index].rect.contains(at))
                return child(index);
        }
        return nullptr;
    }

private:
    Parts m_parts;
    mutable QList<QAccessible::Id> m_children;
};

bool PaintedPart::isValid() const
{
    return m_index < m_widget.childCount();
}

QWindow *PaintedPart::window() const
{
    return m_widget.window();
}

QAccessibleInterface *PaintedPart::parent() const
{
    return &m_widget;
}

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

QAccessibleInterface *paintedWidgets(const QString &, QObject *object)
{
    const auto found = registered().constFind(object);
    if (found == registered().constEnd())
        return nullptr;
    return new PaintedWidget(static_cast<QWidget *>(object), *found);
}

} // namespace

void setAccessibleParts(QWidget &widget, std::function<QList<AccessiblePart>()> parts)
{
    static const bool installed = [] {
        QAccessible::installFactory(paintedWidgets);
        return true;
    }();
    Q_UNUSED(installed);
    registered().insert(&widget, std::move(parts));
    QObject::connect(&widget, &QObject::destroyed, [key = static_cast<const QObject *>(&widget)] {
        registered().remove(key);
    });
}
