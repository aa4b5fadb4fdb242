/*
 * Asks Fonts for "System" and sets the weight either way.
 */
#include "SystemFont.h"

#include "Fonts.h"

QFont systemFont(int pixelSize, bool bold)
{
    QFont font = Fonts::named(QStringLiteral("System"), pixelSize);
    font.setBold(bold);
    return font;
}
