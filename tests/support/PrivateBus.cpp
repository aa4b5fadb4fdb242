/*
 * Runs a dbus-daemon for one test from a configuration written into a temporary folder. The
 * constructor lays out a service file for each installed name, then the configuration, and only
 * then starts the daemon and reads its address. Any step that fails ends the constructor early and
 * leaves the address empty.
 */
#include "PrivateBus.h"

#include <QDir>
#include <QFile>

PrivateBus::PrivateBus(const QStringList &installed)
{
    const QString socket = m_folder.filePath(QStringLiteral("bus"));
    const QString config = m_folder.filePath(QStringLiteral("bus.conf"));
    const QString services = m_folder.filePath(QStringLiteral("services"));
    QFile file(config);
    if (!m_folder.isValid() || !QDir().mkpath(services) || !file.open(QIODevice::WriteOnly))
        return;
    for (const QString &name : installed) {
        QFile service(services + QLatin1Char('/') + name + QStringLiteral(".service"));
        if (!service.open(QIODevice::WriteOnly))
            return;
        // The Name entry makes the bus list the service as activatable, while /bin/false exits at
        // once, so an activation ends in an error.
        service.write("[D-BUS Service]\nName=" + name.toUtf8() + "\nExec=/bin/false\n");
    }
    // Only the service folder of its own: nothing of this machine can be
    // activated on this bus.
    file.write(QStringLiteral(
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
        "<busconfig>\n"
        "  <listen>unix:path=%1</listen>\n"
        "  <auth>EXTERNAL</auth>\n"
        "  <servicedir>%2</servicedir>\n"
        "  <policy context=\"default\">\n"
        "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
        "    <allow eavesdrop=\"true\"/>\n"
        "    <allow own=\"*\"/>\n"
        "  </policy>\n"
        "</busconfig>\n").arg(socket, services).toUtf8());
    // Closing flushes the buffered text to disk before the daemon reads it.
    file.close();
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                    QStringLiteral("--print-address")});
    // The daemon prints its address as one line; after 30 seconds without output the address stays
    // empty.
    if (m_daemon.waitForReadyRead(30000))
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus()
{
    m_daemon.kill();
    m_daemon.waitForFinished();
}

QString PrivateBus::address() const
{
    return m_address;
}
