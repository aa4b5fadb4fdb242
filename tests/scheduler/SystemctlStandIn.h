#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// Puts the recording systemctl of stand-ins/ first on PATH for as long as
// the object lives; calls() gives its calls, one text per call.
class SystemctlStandIn
{
public:
    SystemctlStandIn()
        : m_savedPath(qgetenv("PATH"))
    {
        qputenv("PATH", QByteArray(BRIVEL_TEST_STAND_INS) + ':' + m_savedPath);
        qputenv("BRIVEL_TEST_SYSTEMCTL_CALLS", callsFile().toUtf8());
    }
    ~SystemctlStandIn()
    {
        qputenv("PATH", m_savedPath);
        qunsetenv("BRIVEL_TEST_SYSTEMCTL_CALLS");
        qunsetenv("BRIVEL_TEST_SYSTEMCTL_OFFLINE");
        qunsetenv("BRIVEL_TEST_SYSTEMCTL_REFUSE");
    }
    SystemctlStandIn(const SystemctlStandIn &) = delete;
    SystemctlStandIn &operator=(const SystemctlStandIn &) = delete;

    // No user service manager answers.
    void goOffline() { qputenv("BRIVEL_TEST_SYSTEMCTL_OFFLINE", "1"); }
    // Calls of that verb ("enable", ...) fail.
    void refuse(const QByteArray &verb) { qputenv("BRIVEL_TEST_SYSTEMCTL_REFUSE", verb); }

    QStringList calls() const
    {
        QFile file(callsFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    void forgetCalls() { QFile::remove(callsFile()); }

private:
    QString callsFile() const { return m_folder.filePath(QStringLiteral("calls")); }

    QTemporaryDir m_folder;
    QByteArray m_savedPath;
};
