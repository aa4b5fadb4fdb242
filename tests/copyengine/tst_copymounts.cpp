// Copies between folders that a bind mount shows at a second path, through
// the engine with the real rsync. The test runs as root in a mount namespace
// of its own (its launcher), so its mounts go when it ends.
#include "CopyFixture.h"
#include "Strings.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/mount.h>

class TestCopyMounts : public QObject
{
    Q_OBJECT

private slots:
    void boundSourceRefused_data();
    void boundSourceRefused();
};

void TestCopyMounts::boundSourceRefused_data()
{
    QTest::addColumn<QString>("bound"); // where below the destination the source shows; "" for the destination itself
    QTest::addColumn<QString>("box");
    const QString canceled = QStringLiteral(" Copy Canceled.");
    QTest::newRow("the destination is the source")
        << QString()
        << QStringLiteral("The destination \"Disk\" lies inside \"Docs\": each copy would copy the earlier ones again.")
            + canceled;
    QTest::newRow("the item's folder there is the source")
        << QStringLiteral("Docs")
        << QStringLiteral("\"Docs\" and its copy would be the same folder, or one would lie inside the other.") + canceled;
}

// Refused before anything runs: each Archive would have nested the source in
// itself, and a Restore mirrored it over itself.
void TestCopyMounts::boundSourceRefused()
{
    QFETCH(QString, bound);
    QFETCH(QString, box);

    CopyFixture copy;
    const QString source = copy.inHome(QStringLiteral("Documents/Docs"));
    writeFile(source + QStringLiteral("/letter"), "letter\n");
    writeFile(source + QStringLiteral("/sub/note"), "note\n");
    copy.addFolder(QStringLiteral("Docs"), QStringLiteral("Documents/Docs"));
    const QString disk = copy.addDestination(QStringLiteral("Disk"));
    const QString mountPoint = QDir::cleanPath(disk + QLatin1Char('/') + bound);
    QVERIFY(QDir().mkpath(mountPoint));
    QVERIFY2(::mount(QFile::encodeName(source).constData(), QFile::encodeName(mountPoint).constData(), nullptr, MS_BIND,
                     nullptr)
                 == 0,
             "a bind mount needs root in a mount namespace of the test's own: run the test through its launcher");
    // Undone before the fixture's temporary folder goes.
    const auto unmount = qScopeGuard([&mountPoint] { ::umount(QFile::encodeName(mountPoint).constData()); });
    // The files of the temporary folder, the day's log left out.
    const auto files = [root = QDir::cleanPath(copy.home.home() + QStringLiteral("/.."))] {
        QMap<QString, QByteArray> found = filesOf(root);
        found.removeIf([](const auto &entry) { return entry.key().startsWith(QLatin1String("home/.local")); });
        return found;
    };
    const QMap<QString, QByteArray> before = files();

    for (const bool back : {false, true}) {
        copy.boxes.clear();
        QVERIFY(copy.copy(back));
        QCOMPARE(copy.boxes, QStringList{box});
        QCOMPARE(copy.engine.StatusValue, Strings::CopyCanceledStr());
        QCOMPARE(copy.messages().filter(QStringLiteral("The command is: ")), QStringList());
        QCOMPARE(files(), before);
    }
}

QTEST_GUILESS_MAIN(TestCopyMounts)
#include "tst_copymounts.moc"
