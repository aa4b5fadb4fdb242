#include "LocalizedText.h"

#include <QCoreApplication>

QString localizedText(const char *key, const char *englishDefault)
{
    // Translations are keyed by id: qtTrId gives the id back when none applies.
    const QString translated = qtTrId(key);
    if (translated == QLatin1String(key))
        return QString::fromUtf8(englishDefault);
    return translated;
}
