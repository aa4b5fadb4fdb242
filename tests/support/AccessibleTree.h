#pragma once

#include <QAccessible>
#include <QList>
#include <QStringList>
#include <QWidget>

// Every object below an accessible object, depth first, with the objects
// that do not name it as their parent or do not stand where it says.
struct AccessibleTree
{
    explicit AccessibleTree(QWidget *top) { walk(QAccessible::queryAccessibleInterface(top)); }

    QAccessibleInterface *find(QAccessible::Role role, const QString &name) const
    {
        for (QAccessibleInterface *object : all) {
            if (object->role() == role && object->text(QAccessible::Name) == name)
                return object;
        }
        return nullptr;
    }

    QList<QAccessibleInterface *> all;
    QStringList misplaced;

private:
    void walk(QAccessibleInterface *parent)
    {
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface *child = parent->child(i);
            const QString where = QStringLiteral("child %1 of %2").arg(i).arg(parent->text(QAccessible::Name));
            if (!child) {
                misplaced.append(where);
                continue;
            }
            if (child->parent() != parent || parent->indexOfChild(child) != i)
                misplaced.append(where + QLatin1Char(' ') + child->text(QAccessible::Name));
            all.append(child);
            walk(child);
        }
    }
};

// Presses `object` as assistive technology does: its first action.
inline bool pressAccessible(QAccessibleInterface *object)
{
    QAccessibleActionInterface *actions = object ? object->actionInterface() : nullptr;
    if (!actions || actions->actionNames().isEmpty())
        return false;
    actions->doAction(actions->actionNames().first());
    return true;
}
