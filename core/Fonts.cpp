/*
 * Starts from the desktop's general font and overrides only family and pixel size, so its other
 * attributes carry over.
 */
#include "Fonts.h"

#include <QFontDatabase>

namespace Fonts {

QFont named(const QString &name, int pixelSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (name != QLatin1String("Lucida Grande") && name != QLatin1String("System"))
        font.setFamily(name);
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    return font;
}

} // namespace Fonts
