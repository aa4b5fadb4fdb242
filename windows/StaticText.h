#pragma once

#include <QColor>
#include <QFont>

class QLabel;
class QWidget;

// A static text of `window`, named after its control, in that font and colour.
QLabel *makeStaticText(QWidget *window, const char *name, const QFont &font, const QColor &colour);
// A static text on the window's own background, in the palette's text colour
// and the system font at its own size, with that alignment across and
// centred from top to bottom.
QLabel *makeLabel(QWidget *window, const char *name, Qt::Alignment alignment);
