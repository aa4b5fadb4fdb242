// The rule that keeps a copy's folders apart, on paths alone, and the paths
// it is given as the file system reaches them.
#include "CopyOverlap.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>

namespace {

// This is the whole sentence the rule returns, and QCOMPARE checks it to the letter, so a change
// of wording in CopyOverlap has to be made here too. "Dest" is the label both tests hand in, not a
// path.
const QString holdsHome =
    QStringLiteral("The destination \"Dest\" is your home folder or holds it: the copy would replace your own folders.");

QString insideSource(const QString &source)
{
    return QStringLiteral("The destination \"Dest\" lies inside \"%1\": each copy would copy the earlier ones again.")
        .arg(source);
}

QString sourceInDestination(const QString &source)
{
    return QStringLiteral("\"%1\" lies inside the destination \"Dest\": the copy would delete it or copy it again.")
        .arg(source);
}

QString sourceInCopy(const QString &source, const QString &item)
{
    // The two-argument arg() fills %1 and both places of %2 in one pass, so a "%2" inside a
    // source's own label would not be replaced in turn.
    return QStringLiteral("\"%1\" lies inside the copy of \"%2\", or the copy inside it: copying \"%2\" would "
                          "delete or nest it.")
        .arg(source, item);
}

QString leadsOutside(const QString &item)
{
    return QStringLiteral("The copy of \"%1\" in the destination \"Dest\" leads outside it, through a link: the "
                          "copy would replace what it leads to.")
        .arg(item);
}

QString ownCopy(const QString &source)
{
    // One message covers equality and nesting in either direction, which is why rows with quite
    // different paths below expect the same text.
    return QStringLiteral("\"%1\" and its copy would be the same folder, or one would lie inside the other.").arg(source);
}

} // namespace

// Qt Test pairs a slot with the slot of the same name ending in _data and runs it once per row.
// reason() works on made-up paths, while onDisk() and linksAndMounts() build real folders and let
// CopyOverlap::onDisk() resolve them first.
class TestCopyOverlap : public QObject
{
    Q_OBJECT

private slots:
    void reason_data();
    void reason();
    void onDisk();
    void linksAndMounts_data();
    void linksAndMounts();
};

void TestCopyOverlap::reason_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<bool>("flat"); // a folder destination; an account's home otherwise
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("reason");
    // An empty list, or an empty entry in it, leaves reason() to build the usual target.
    QTest::addColumn<QStringList>("targets"); // when set, where the items' targets lead
    const QStringList work{QStringLiteral("Documents/Work")};
    QTest::newRow("apart") << QStringLiteral("/media/Backup") << true << work << QString() << QStringList();
    // "/home/u/Documents/Work2" begins with the text of the source's path but is its sibling. A
    // bare prefix comparison, without a slash after the source, would refuse it.
    QTest::newRow("a name that only starts like the source") << QStringLiteral("/home/u/Documents/Work2") << true
                                                             << work << QString() << QStringList();
    // The last name is "Phone", so the copy is /home/u/Sync/Phone and the source
    // /home/u/Sync/Phone/DCIM/Phone lies below it. The source is inside the destination as well,
    // but an item's clash with its own copy is what gets reported.
    QTest::newRow("source inside its copy") << QStringLiteral("/home/u/Sync") << true
                                            << QStringList{QStringLiteral("Sync/Phone/DCIM/Phone")} << ownCopy(QStringLiteral("Item 1")) << QStringList();
    QTest::newRow("source is its copy") << QStringLiteral("/home/u/Backup") << true
                                        << QStringList{QStringLiteral("Backup/Work")} << ownCopy(QStringLiteral("Item 1")) << QStringList();
    // "Pictures" comes first and is harmless, so the message has to name the second item. The copy
    // would be /home/u/Documents/Work/backup/Work, also inside the source, yet the destination's
    // place decides the message.
    QTest::newRow("destination inside a source") << QStringLiteral("/home/u/Documents/Work/backup") << true
                                                 << QStringList{QStringLiteral("Pictures"), QStringLiteral("Documents/Work")}
                                                 << insideSource(QStringLiteral("Item 2")) << QStringList();
    QTest::newRow("destination is a source") << QStringLiteral("/home/u/Documents/Work") << true << work
                                             << insideSource(QStringLiteral("Item 1")) << QStringList();
    // The copy would be /home/u/Mail, apart from its source /home/u/Library/Mail. The destination
    // alone is the reason, and it stands without any message about the item.
    QTest::newRow("destination is the home") << QStringLiteral("/home/u") << true
                                             << QStringList{QStringLiteral("Library/Mail")} << holdsHome << QStringList();
    QTest::newRow("destination above the home") << QStringLiteral("/home") << true << work << holdsHome << QStringList();
    // The root already ends in a slash. A comparison that simply added one would look for "//" and
    // not see that the root holds the home.
    QTest::newRow("destination is the root") << QStringLiteral("/") << true << work << holdsHome << QStringList();
    // Item 1 is its own copy, and item 3, /home/u/Sync/B/B, lies inside its copy /home/u/Sync/B.
    // Messages come in the order of the items with one blank between them, and "Pictures" adds
    // nothing.
    QTest::newRow("two items, each its own problem")
        << QStringLiteral("/home/u/Sync") << true
        << QStringList{QStringLiteral("Sync/Mail"), QStringLiteral("Pictures"), QStringLiteral("Sync/B/B")}
        << ownCopy(QStringLiteral("Item 1")) + QLatin1Char(' ') + ownCopy(QStringLiteral("Item 3")) << QStringList();
    // One item's mirror would delete or nest another item, whichever comes first.
    for (const bool first : {true, false}) {
        // In a folder destination "Documents" is copied to /home/u/Backup/Documents, which holds
        // the other source, /home/u/Backup/Documents/Work. That source is also inside the
        // destination, and this is the message expected, once, in either order.
        const QStringList both{QStringLiteral("Documents"), QStringLiteral("Backup/Documents/Work")};
        const QStringList ordered = first ? both : QStringList{both[1], both[0]};
        // Labels follow the position in the list, so the nested source is "Item 2" when it comes
        // second and "Item 1" when it comes first. Within the loop this name hides the list of the
        // same name above.
        const QString work = QStringLiteral("Item %1").arg(first ? 2 : 1);
        QTest::newRow(first ? "source inside another's copy, after it" : "source inside another's copy, before it")
            << QStringLiteral("/home/u/Backup") << true << ordered
            << sourceInDestination(work) << QStringList();
        // An account keeps whole paths: "Work" goes to /home/u/Shared/Work, which holds the source
        // /home/u/Shared/Work/Docs. Lying below the account's home is no problem by itself, so the
        // message names the item whose copy is in the way.
        QTest::newRow(first ? "account: source inside another's copy, after it"
                            : "account: source inside another's copy, before it")
            << QStringLiteral("/home/u/Shared") << false
            << (first ? QStringList{QStringLiteral("Work"), QStringLiteral("Shared/Work/Docs")}
                      : QStringList{QStringLiteral("Shared/Work/Docs"), QStringLiteral("Work")})
            << sourceInCopy(first ? QStringLiteral("Item 2") : QStringLiteral("Item 1"),
                            first ? QStringLiteral("Item 1") : QStringLiteral("Item 2"))
            << QStringList();
    }
    // The copy, /home/u/Backup/Docs, does not touch its source /home/u/Backup/Old/Docs. Being
    // anywhere inside a folder destination is enough to be refused.
    QTest::newRow("source inside the destination folder") << QStringLiteral("/home/u/Backup") << true
        << QStringList{QStringLiteral("Backup/Old/Docs")} << sourceInDestination(QStringLiteral("Item 1")) << QStringList();
    QTest::newRow("a copy that leads out of the destination")
        << QStringLiteral("/media/Backup") << true << QStringList{QStringLiteral("Pictures"), QStringLiteral("Documents/Work")}
        << leadsOutside(QStringLiteral("Item 2")) << QStringList{QString(), QStringLiteral("/home/u/Projects")};
    // The second copy leads to /home/u/Pictures, the first item's source. Both items get a
    // message, the source in danger first because it comes first in the list.
    QTest::newRow("a copy that leads to another source")
        << QStringLiteral("/media/Backup") << true << QStringList{QStringLiteral("Pictures"), QStringLiteral("Documents/Work")}
        << sourceInCopy(QStringLiteral("Item 1"), QStringLiteral("Item 2")) + QLatin1Char(' ')
               + leadsOutside(QStringLiteral("Item 2"))
        << QStringList{QString(), QStringLiteral("/home/u/Pictures")};
    QTest::newRow("account apart") << QStringLiteral("/home/other") << false << work << QString() << QStringList();
    // The copy would be the source itself, but the message about the home is expected alone.
    QTest::newRow("account whose home is this one") << QStringLiteral("/home/u") << false << work << holdsHome << QStringList();
    QTest::newRow("account whose home lies in a source") << QStringLiteral("/home/u/Documents/Work/other") << false
                                                         << work << insideSource(QStringLiteral("Item 1")) << QStringList();
    // Mirrored, the item's whole path goes below the other home.
    QTest::newRow("account home above a source") << QStringLiteral("/home/u/Shared") << false
                                                 << QStringList{QStringLiteral("Shared/Docs")} << QString() << QStringList();
}

void TestCopyOverlap::reason()
{
    QFETCH(QString, destination);
    QFETCH(bool, flat);
    QFETCH(QStringList, paths);
    QFETCH(QString, reason);
    QFETCH(QStringList, targets);

    // The values are given by position, and the items are left empty here because their targets
    // depend on the row.
    CopyOverlap::Copy copy{QStringLiteral("/home/u"), destination, QStringLiteral("Dest"), {}, flat};
    for (qsizetype k = 0; k < paths.size(); ++k) {
        const QString last = paths[k].section(QLatin1Char('/'), -1);
        // value() returns an empty string past the end of the list, so rows without targets need
        // no padding.
        const QString target = targets.value(k);
        // "Documents/Work" goes to /media/Backup/Work in a folder destination, but to
        // /home/other/Documents/Work in an account.
        copy.items.append({QStringLiteral("Item %1").arg(k + 1), QStringLiteral("/home/u/") + paths[k],
                           target.isEmpty() ? destination + QLatin1Char('/') + (flat ? last : paths[k]) : target});
    }
    QCOMPARE(CopyOverlap::reason(copy), reason);
}

// A destination reached through a link, and a target that does not exist yet
// below a linked folder, are compared where they lead.
void TestCopyOverlap::onDisk()
{
    QTemporaryDir top;
    const QString home = top.filePath(QStringLiteral("home"));
    // The real destination sits inside the item's folder, which the two links made next hide from
    // a comparison of the paths as given.
    QVERIFY(QDir().mkpath(home + QStringLiteral("/Documents/Work/backup")));
    QVERIFY(QFile::link(home + QStringLiteral("/Documents/Work/backup"), top.filePath(QStringLiteral("Disk"))));
    QVERIFY(QFile::link(home, top.filePath(QStringLiteral("Home link"))));

    const CopyOverlap::Copy linked =
        CopyOverlap::onDisk(top.filePath(QStringLiteral("Home link")), top.filePath(QStringLiteral("Disk")),
                            QStringLiteral("Dest"), true, {QStringLiteral("Item 1")}, {QStringLiteral("Documents/Work")});
    // The expected paths are canonical too, since the temporary folder may itself be reached
    // through a link.
    QCOMPARE(linked.home, QFileInfo(home).canonicalFilePath());
    QCOMPARE(linked.destination, QFileInfo(home).canonicalFilePath() + QStringLiteral("/Documents/Work/backup"));
    // QCOMPARE leaves the test when it fails, so the index on the next line stays in range.
    QCOMPARE(linked.items.size(), 1);
    // Nothing has created "Work" below the backup folder. Its path must still come out resolved:
    // the existing part where the link leads, the missing name put after it.
    QCOMPARE(linked.items[0].target, linked.destination + QStringLiteral("/Work"));
    QCOMPARE(CopyOverlap::reason(linked), insideSource(QStringLiteral("Item 1")));
}

void TestCopyOverlap::linksAndMounts_data()
{
    QTest::addColumn<QString>("link");  // below the destination, a link to this folder of the home
    QTest::addColumn<QString>("bound"); // below the destination ("" for itself), this folder of the home bound there
    QTest::addColumn<QString>("reason");
    // The text before the colon is the link's name below the destination, the rest is where it
    // leads. Here Disk/Work leads to home/Projects, which is no source but is outside the
    // destination.
    QTest::newRow("the item's folder there, a link elsewhere in the home")
        << QStringLiteral("Work:Projects") << QString() << leadsOutside(QStringLiteral("Item 1"));
    // The copy leads outside the destination here as well, but since it is the source itself, that
    // message alone is expected.
    QTest::newRow("the item's folder there, a link to the item") << QStringLiteral("Work:Documents/Work") << QString()
                                                                 << ownCopy(QStringLiteral("Item 1"));
    // Disk/Work leads to Disk/Other, still inside the destination, so a link as such is no reason
    // to refuse.
    QTest::newRow("a link to another folder of the destination") << QStringLiteral("Work:Other") << QString()
                                                                 << QString();
    QTest::newRow("the destination, the source bound there") << QString() << QStringLiteral(":Documents/Work")
                                                             << insideSource(QStringLiteral("Item 1"));
    QTest::newRow("the item's folder there, the source bound there")
        << QString() << QStringLiteral("Work:Documents/Work") << ownCopy(QStringLiteral("Item 1"));
    // With home/Documents bound at the destination, Disk/Work is home/Documents/Work, the source
    // itself, although no link or mount stands at that name.
    QTest::newRow("the destination, the source's parent bound there") << QString() << QStringLiteral(":Documents")
                                                                      << ownCopy(QStringLiteral("Item 1"));
}

// Folders reached by another path, through a link or a bind mount (made in
// this test's own mount namespace, which its launcher gives it), are the
// same folders.
void TestCopyOverlap::linksAndMounts()
{
    QFETCH(QString, link);
    QFETCH(QString, bound);
    QFETCH(QString, reason);

    // This is declared before the unmount guard and so destroyed after it. The bind mount must be
    // gone before the temporary folder is removed, as a folder in use as a mount point cannot be.
    QTemporaryDir top;
    const QString home = top.filePath(QStringLiteral("home"));
    const QString disk = top.filePath(QStringLiteral("Disk"));
    writeFile(home + QStringLiteral("/Documents/Work/letter"), "letter\n");
    writeFile(home + QStringLiteral("/Projects/plan"), "plan\n");
    QVERIFY(QDir().mkpath(disk + QStringLiteral("/Other")));
    if (!link.isEmpty()) {
        const QString there = link.section(QLatin1Char(':'), 0, 0);
        const QString to = link.section(QLatin1Char(':'), 1);
        // A target starting with "Other" is taken below the destination, any other below the home,
        // so a row cannot link to a home folder whose name starts that way.
        QVERIFY(QFile::link(to.startsWith(QLatin1String("Other")) ? disk + QLatin1Char('/') + to
                                                                   : home + QLatin1Char('/') + to,
                            disk + QLatin1Char('/') + there));
    }
    // Stays empty until the mount has succeeded, so the guard undoes a real mount and nothing
    // else, even when a check leaves the test early.
    std::optional<QString> mounted;
    const auto unmount = qScopeGuard([&mounted] {
        if (mounted)
            ::umount(QFile::encodeName(*mounted).constData());
    });
    if (!bound.isEmpty()) {
        // For ":Documents/Work" the first part is empty and the path would end in a slash;
        // cleaning leaves the destination itself.
        const QString there = QDir::cleanPath(disk + QLatin1Char('/') + bound.section(QLatin1Char(':'), 0, 0));
        // A bind mount needs an existing folder to cover.
        QVERIFY(QDir().mkpath(there));
        const QByteArray from = QFile::encodeName(home + QLatin1Char('/') + bound.section(QLatin1Char(':'), 1));
        QVERIFY2(::mount(from.constData(), QFile::encodeName(there).constData(), nullptr, MS_BIND, nullptr) == 0,
                 "a bind mount needs root in a mount namespace of the test's own: run it through its launcher");
        mounted = there;
    }

    const CopyOverlap::Copy copy = CopyOverlap::onDisk(home, disk, QStringLiteral("Dest"), true, {QStringLiteral("Item 1")},
                                                       {QStringLiteral("Documents/Work")});
    QCOMPARE(CopyOverlap::reason(copy), reason);
}

// No window system is needed. The .moc file is included below because the class with Q_OBJECT is
// defined in this source file.
QTEST_GUILESS_MAIN(TestCopyOverlap)
#include "tst_copyoverlap.moc"
