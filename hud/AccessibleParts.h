#pragma once

#include <QAccessible>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// One control that a widget paints itself, as assistive technology sees it.
struct AccessiblePart
{
    QString name;
    QString description;
    QRect rect; // in the widget's coordinates
    QAccessible::Role role = QAccessible::Button;
    bool enabled = true;
    std::optional<bool> checked; // set for a control that can be checked
};

// Gives the controls that `widget` paints itself to assistive technology, as
// the children of the widget's accessible object, so that a screen reader
// can name them. `parts` is asked anew whenever the reader looks. Call it
// before anything asks for the widget's accessible object.
void setAccessibleParts(QWidget &widget, std::function<QList<AccessiblePart>()> parts);
