/*
 * Loads by the default locale and needs an existing application object, which becomes the
 * translator's parent and so keeps it alive while it is installed.
 */
#include "Translations.h"

#include "ApplicationInfo.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

void installTranslations()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), QStringLiteral("brivel"), QStringLiteral("_"),
                         ApplicationInfo::resourcesFolder() + QStringLiteral("/translations")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
