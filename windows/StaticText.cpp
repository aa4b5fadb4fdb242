#include "StaticText.h"

#include <QLabel>

QLabel *makeStaticText(QWidget *window, const char *name, const QFont &font, const QColor &colour)
{
    auto *label = new QLabel(window);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}
