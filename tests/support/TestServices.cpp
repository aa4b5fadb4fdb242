#include "TestServices.h"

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

} // namespace TestServices
