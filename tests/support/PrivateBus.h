#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A D-Bus daemon of its own for one test, on which no service runs and none
// can be started: the bus of a desktop without the service under test.
class PrivateBus
{
public:
    PrivateBus();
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
