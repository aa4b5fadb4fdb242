#include "BuildSettings.h"

QString WebServerAddress()
{
    return QStringLiteral(BRIVEL_WEB_SERVER_ADDRESS);
}

QString ContactAddress()
{
    return QStringLiteral(BRIVEL_CONTACT_ADDRESS);
}
