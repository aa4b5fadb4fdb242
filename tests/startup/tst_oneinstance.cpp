// Starts the built program itself, twice, in a home of its own: the second
// start hands over to the first and exits without touching any file.
#include "ProgramInstance.h"
#include "TestFiles.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using Instance = ProgramInstance;

constexpr int startTimeout = 20000;

// Every file below `folder` with its bytes and time of change.
QStringList snapshot(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.append(path + QLatin1Char(' ') + QFileInfo(path).lastModified().toString(Qt::ISODateWithMs) + QLatin1Char(' ')
                     + QString::fromLatin1(readFile(path).toBase64()));
    }
    files.sort();
    return files;
}

} // namespace

class TestOneInstance : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void aSecondStartRaisesTheFirstAndExits();
    void aSocketLeftByACrashIsReplaced();

private:
    // The program, started in the test's home.
    std::unique_ptr<Instance> start();
    QString log() const;
    // The preferences and the data files, as they are now.
    QStringList dataFiles() const;
    // Waits until the instance has opened and its files have stopped changing.
    void waitUntilSettled(const QProcess &instance);

    std::unique_ptr<QTemporaryDir> m_root;
};

void TestOneInstance::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
}

std::unique_ptr<Instance> TestOneInstance::start()
{
    return std::make_unique<Instance>(QStringLiteral(BRIVEL_EXECUTABLE), m_root->path());
}

QString TestOneInstance::log() const
{
    QDir logs(m_root->filePath(QStringLiteral("home/.local/state/Brivel")));
    const QStringList days = logs.entryList(QDir::Files);
    return days.isEmpty() ? QString() : QString::fromUtf8(readFile(logs.filePath(days.first())));
}

QStringList TestOneInstance::dataFiles() const
{
    return snapshot(m_root->filePath(QStringLiteral("home/.config")))
        + snapshot(m_root->filePath(QStringLiteral("home/.local/share")));
}

void TestOneInstance::waitUntilSettled(const QProcess &instance)
{
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("MyResourcesFolder path is")), startTimeout);
    QDeadlineTimer deadline(startTimeout);
    QStringList before = dataFiles();
    for (;;) {
        QTest::qWait(500);
        const QStringList now = dataFiles();
        if (now == before)
            break;
        QVERIFY2(!deadline.hasExpired(), "the first instance keeps changing its files");
        before = now;
    }
    QVERIFY(!before.isEmpty());
    QCOMPARE(instance.state(), QProcess::Running);
}

void TestOneInstance::aSecondStartRaisesTheFirstAndExits()
{
    const std::unique_ptr<Instance> first = start();
    QVERIFY(first->waitForStarted());
    waitUntilSettled(*first);
    const QStringList files = dataFiles();

    const std::unique_ptr<Instance> second = start();
    QVERIFY(second->waitForFinished(startTimeout));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);

    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("Another start brings the main window to the front")), startTimeout);
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(log().count(QStringLiteral("Opened : ")), 1); // the second wrote nothing to the log
    QCOMPARE(dataFiles(), files);
}

void TestOneInstance::aSocketLeftByACrashIsReplaced()
{
    const std::unique_ptr<Instance> crashed = start();
    QVERIFY(crashed->waitForStarted());
    waitUntilSettled(*crashed);
    crashed->kill();
    QVERIFY(crashed->waitForFinished());
    QVERIFY(QFileInfo::exists(m_root->filePath(QStringLiteral("runtime/Brivel.instance"))));

    const std::unique_ptr<Instance> next = start();
    QVERIFY(next->waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(log().count(QStringLiteral("Opened : ")), 2, startTimeout);
    QCOMPARE(next->state(), QProcess::Running);

    // And it is the running instance now.
    const std::unique_ptr<Instance> later = start();
    QVERIFY(later->waitForFinished(startTimeout));
    QCOMPARE(later->exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("Another start brings the main window to the front")), startTimeout);
}

QTEST_GUILESS_MAIN(TestOneInstance)
#include "tst_oneinstance.moc"
