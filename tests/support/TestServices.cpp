/*
 * Reads what the environment says about the test services, and makes names and ports that do not
 * collide with ones in use.
 */
#include "TestServices.h"

#include <QTcpServer>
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
    // Id128 is 32 hex digits without braces or dashes, of which 8 are kept.
    return stem + QLatin1Char(' ') + QUuid::createUuid().toString(QUuid::Id128).left(8);
}

quint16 closedPort()
{
    QTcpServer server;
    // Port 0 is the default here, so the system picks a free one.
    if (!server.listen(QHostAddress::LocalHost))
        return 1;
    return server.serverPort(); // closed as the server goes
}

} // namespace TestServices
