#include "TestServices.h"

#include <QUuid>

namespace TestServices {

QString setting(const char *variable)
{
    return qEnvironmentVariable(variable);
}

QByteArray whyMissing(const char *service, const char *errorVariable)
{
    const QByteArray reason = qgetenv(errorVariable);
    return QByteArray(service) + " is not available: "
        + (reason.isEmpty() ? QByteArray("run the tests through tests/support/with-services") : reason);
}

QString uniqueService(const QString &stem)
{
    return stem + QLatin1Char(' ') + QUuid::createUuid().toString(QUuid::Id128).left(8);
}

} // namespace TestServices
