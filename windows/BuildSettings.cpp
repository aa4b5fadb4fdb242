/*
 * Turns the preprocessor definitions set by the build into Qt strings, so that callers do not deal
 * with the macros.
 */
#include "BuildSettings.h"

QString WebServerAddress()
{
    return QStringLiteral(BRIVEL_WEB_SERVER_ADDRESS);
}

QString ContactAddress()
{
    return QStringLiteral(BRIVEL_CONTACT_ADDRESS);
}

QString AboutNoticeText()
{
    return QStringLiteral(BRIVEL_ABOUT_NOTICE_TEXT);
}

QStringList CreditedNames()
{
    static const char *const names[] = {BRIVEL_CREDITED_NAMES};
    QStringList credited;
    // Empty entries are skipped: "A", "", "B" gives two names.
    for (const char *name : names)
        if (*name)
            credited << QString::fromUtf8(name);
    return credited;
}
