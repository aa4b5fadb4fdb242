#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The services that tests/support/with-services started for the tests, as it
// describes them in the environment (BRIVEL_TEST_*).
namespace TestServices {

// The value of one of its variables, such as "BRIVEL_TEST_SSH_PORT"; empty
// when the service it belongs to did not start.
QString setting(const char *variable);
// Why `service` is missing, for a failure message: the reason with-services
// recorded in `errorVariable`, or that the test was not started through it.
QByteArray whyMissing(const char *service, const char *errorVariable);
// A keychain service name of one test's own, as the keyring lives for the
// whole run: `stem` and a random suffix.
QString uniqueService(const QString &stem);
// A port of 127.0.0.1 on which nothing listens: a computer that is down.
quint16 closedPort();

} // namespace TestServices
