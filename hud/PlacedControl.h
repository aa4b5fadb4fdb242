#pragma once

#include <QRect>
#include <QString>

// `control` under its name (its object name, by which tests find it) at
// `geometry` in its window.
template <typename Control>
Control *placed(Control *control, const char *name, const QRect &geometry)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}
