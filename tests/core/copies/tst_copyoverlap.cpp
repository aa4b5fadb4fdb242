// The rule that keeps a copy's folders apart, on paths alone, and the paths
// it is given as the file system reaches them.
#include "CopyOverlap.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString holdsHome =
    QStringLiteral("The destination \"Dest\" is your home folder or holds it: the copy would replace your own folders.");

QString insideSource(const QString &source)
{
    return QStringLiteral("The destination \"Dest\" lies inside \"%1\": each copy would copy the earlier ones again.")
        .arg(source);
}

QString ownCopy(const QString &source)
{
    return QStringLiteral("\"%1\" and its copy would be the same folder, or one would lie inside the other.").arg(source);
}

} // namespace

class TestCopyOverlap : public QObject
{
    Q_OBJECT

private slots:
    void reason_data();
    void reason();
    void onDisk();
};

void TestCopyOverlap::reason_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<bool>("flat"); // a folder destination; an account's home otherwise
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("reason");
    const QStringList work{QStringLiteral("Documents/Work")};
    QTest::newRow("apart") << QStringLiteral("/media/Backup") << true << work << QString();
    QTest::newRow("a name that only starts like the source") << QStringLiteral("/home/u/Documents/Work2") << true
                                                             << work << QString();
    QTest::newRow("source inside its copy") << QStringLiteral("/home/u/Sync") << true
                                            << QStringList{QStringLiteral("Sync/Phone/DCIM/Phone")} << ownCopy(QStringLiteral("Item 1"));
    QTest::newRow("source is its copy") << QStringLiteral("/home/u/Backup") << true
                                        << QStringList{QStringLiteral("Backup/Work")} << ownCopy(QStringLiteral("Item 1"));
    QTest::newRow("destination inside a source") << QStringLiteral("/home/u/Documents/Work/backup") << true
                                                 << QStringList{QStringLiteral("Pictures"), QStringLiteral("Documents/Work")}
                                                 << insideSource(QStringLiteral("Item 2"));
    QTest::newRow("destination is a source") << QStringLiteral("/home/u/Documents/Work") << true << work
                                             << insideSource(QStringLiteral("Item 1"));
    QTest::newRow("destination is the home") << QStringLiteral("/home/u") << true
                                             << QStringList{QStringLiteral("Library/Mail")} << holdsHome;
    QTest::newRow("destination above the home") << QStringLiteral("/home") << true << work << holdsHome;
    QTest::newRow("destination is the root") << QStringLiteral("/") << true << work << holdsHome;
    QTest::newRow("two items, each its own problem")
        << QStringLiteral("/home/u/Sync") << true
        << QStringList{QStringLiteral("Sync/Mail"), QStringLiteral("Pictures"), QStringLiteral("Sync/B/B")}
        << ownCopy(QStringLiteral("Item 1")) + QLatin1Char(' ') + ownCopy(QStringLiteral("Item 3"));
    QTest::newRow("account apart") << QStringLiteral("/home/other") << false << work << QString();
    QTest::newRow("account whose home is this one") << QStringLiteral("/home/u") << false << work << holdsHome;
    QTest::newRow("account whose home lies in a source") << QStringLiteral("/home/u/Documents/Work/other") << false
                                                         << work << insideSource(QStringLiteral("Item 1"));
    // Mirrored, the item's whole path goes below the other home.
    QTest::newRow("account home above a source") << QStringLiteral("/home/u/Shared") << false
                                                 << QStringList{QStringLiteral("Shared/Docs")} << QString();
}

void TestCopyOverlap::reason()
{
    QFETCH(QString, destination);
    QFETCH(bool, flat);
    QFETCH(QStringList, paths);
    QFETCH(QString, reason);

    CopyOverlap::Copy copy{QStringLiteral("/home/u"), destination, QStringLiteral("Dest"), {}};
    for (qsizetype k = 0; k < paths.size(); ++k) {
        const QString last = paths[k].section(QLatin1Char('/'), -1);
        copy.items.append({QStringLiteral("Item %1").arg(k + 1), QStringLiteral("/home/u/") + paths[k],
                           destination + QLatin1Char('/') + (flat ? last : paths[k])});
    }
    QCOMPARE(CopyOverlap::reason(copy), reason);
}

// A destination reached through a link, and a target that does not exist yet
// below a linked folder, are compared where they lead.
void TestCopyOverlap::onDisk()
{
    QTemporaryDir top;
    const QString home = top.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/Documents/Work/backup")));
    QVERIFY(QFile::link(home + QStringLiteral("/Documents/Work/backup"), top.filePath(QStringLiteral("Disk"))));
    QVERIFY(QFile::link(home, top.filePath(QStringLiteral("Home link"))));

    const CopyOverlap::Copy linked =
        CopyOverlap::onDisk(top.filePath(QStringLiteral("Home link")), top.filePath(QStringLiteral("Disk")),
                            QStringLiteral("Dest"), true, {QStringLiteral("Item 1")}, {QStringLiteral("Documents/Work")});
    QCOMPARE(linked.home, QFileInfo(home).canonicalFilePath());
    QCOMPARE(linked.destination, QFileInfo(home).canonicalFilePath() + QStringLiteral("/Documents/Work/backup"));
    QCOMPARE(linked.items.size(), 1);
    QCOMPARE(linked.items[0].target, linked.destination + QStringLiteral("/Work"));
    QCOMPARE(CopyOverlap::reason(linked), insideSource(QStringLiteral("Item 1")));
}

QTEST_GUILESS_MAIN(TestCopyOverlap)
#include "tst_copyoverlap.moc"
