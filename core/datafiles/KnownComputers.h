#pragma once

#include <QObject>
#include <QString>

// The address at which each discovered computer was last announced, by its
// service name (letter case ignored), kept in "KnownComputers.xml" of the
// program's folder: a scheduled copy to a computer that is away goes to the
// address it last had, and is rewritten when it comes back at another.
class KnownComputers : public QObject
{
    Q_OBJECT

public:
    static KnownComputers &instance();

    // Keeps `address` for the computer; addressChanged when it differs from
    // the one kept.
    void remember(const QString &serviceName, const QString &address);
    // The last address of the computer; empty when none was ever known.
    static QString lastAddress(const QString &serviceName);

signals:
    void addressChanged(const QString &serviceName);
};
