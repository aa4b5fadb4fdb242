#pragma once

#include <QColor>
#include <QFont>

class QLabel;
class QWidget;

// A static text of `window`, named after its control, in that font and colour.
QLabel *makeStaticText(QWidget *window, const char *name, const QFont &font, const QColor &colour);
