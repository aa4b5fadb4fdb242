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
// children of the widget's accessible object after its child widgets, so
// that a screen reader can name them. `parts` is asked anew whenever the
// reader looks. When `pressAt` is given, an enabled button or radio button
// part offers the press action: `pressAt` does at the part's centre (in the
// widget's coordinates) what a click does there. Call it before anything asks
// for the widget's accessible object.
void setAccessibleParts(QWidget &widget, std::function<QList<AccessiblePart>()> parts,
                        std::function<void(QPoint)> pressAt = {});
