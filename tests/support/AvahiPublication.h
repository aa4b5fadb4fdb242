#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QUuid>

// One "_ssh._tcp" service announced through `avahi-publish` on the
// avahi-daemon of the system bus at `bus`, for as long as the object lives.
class AvahiPublication
{
public:
    AvahiPublication(const QString &name, const QString &bus)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus);
        m_publisher.setProcessEnvironment(environment);
        m_publisher.start(QStringLiteral("avahi-publish"),
                          {QStringLiteral("-s"), name, QStringLiteral("_ssh._tcp"), QStringLiteral("22")});
    }
    ~AvahiPublication() { withdraw(); }
    AvahiPublication(const AvahiPublication &) = delete;
    AvahiPublication &operator=(const AvahiPublication &) = delete;

    bool started() { return m_publisher.waitForStarted(); }
    void withdraw()
    {
        m_publisher.terminate();
        m_publisher.waitForFinished();
    }

    // A service name unique to one run, so that nothing a daemon still
    // remembers of earlier runs matters.
    static QString uniqueName(const char *stem)
    {
        return QStringLiteral("Brivel %1 %2")
            .arg(QLatin1String(stem), QUuid::createUuid().toString(QUuid::Id128).left(8));
    }

private:
    QProcess m_publisher;
};
