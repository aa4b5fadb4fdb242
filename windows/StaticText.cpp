/*
 * Makes labels as children of the given window, which deletes them with itself. makeText does the
 * shared part; the two public functions add colour or alignment.
 */
#include "StaticText.h"

#include "SystemFont.h"

#include <QLabel>

namespace {

QLabel *makeText(QWidget *window, const char *name, const QFont &font)
{
    auto *label = new QLabel(window);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    return label;
}

} // namespace

QLabel *makeStaticText(QWidget *window, const char *name, const QFont &font, const QColor &colour)
{
    QLabel *label = makeText(window, name, font);
    // A changed copy of the label's palette, so its other colours stay.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QLabel *makeLabel(QWidget *window, const char *name, Qt::Alignment alignment)
{
    QLabel *text = makeText(window, name, systemFont());
    // The vertical flag is added here, so callers pass the horizontal one alone.
    text->setAlignment(alignment | Qt::AlignVCenter);
    return text;
}
