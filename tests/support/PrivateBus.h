#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A D-Bus daemon of its own for one test, on which no service runs: the bus
// of a desktop without the service under test. The services named in
// `installed` have service files there, as installed services have, so they
// count as present though none runs (starting one fails).
class PrivateBus
{
public:
    explicit PrivateBus(const QStringList &installed = {});
    ~PrivateBus();

    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    // The bus's address; empty when the daemon did not start.
    QString address() const;

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
};
