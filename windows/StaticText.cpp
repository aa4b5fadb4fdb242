#include "StaticText.h"

#include "SystemFont.h"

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

QLabel *makeLabel(QWidget *window, const char *name, Qt::Alignment alignment)
{
    QLabel *text = makeStaticText(window, name, systemFont(), Qt::black);
    text->setAlignment(alignment | Qt::AlignVCenter);
    return text;
}
