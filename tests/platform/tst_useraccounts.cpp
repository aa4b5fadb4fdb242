/*
 * Checks which accounts count as other people on the computer. The data rows pass made-up entries
 * and a current user straight to the filter, so their results do not depend on the machine. The
 * last test reads the real account database instead.
 */
#include "TBAppel.h"
#include "UserAccounts.h"

#include <QtTest>

using UserAccounts::Entry;

Q_DECLARE_METATYPE(QList<Entry>)

class TestUserAccounts : public QObject
{
    Q_OBJECT

private slots:
    void people_data()
    {
        QTest::addColumn<QList<Entry>>("entries");
        QTest::addColumn<QString>("self");
        QTest::addColumn<QStringList>("people");
        const Entry root{"root", 0, "/bin/bash"};
        const Entry daemon{"daemon", 1, "/usr/sbin/nologin"};
        const Entry alice{"alice", 1000, "/bin/bash"};
        const Entry bob{"bob", 1001, "/bin/sh"};
        // Accepted entries stand at both ends, so a loop that skips the first or last one fails
        // here.
        QTest::newRow("people in the database's order, the first and the last too")
            << QList<Entry>{alice, root, daemon, bob} << "carol" << QStringList{"alice", "bob"};
        QTest::newRow("the current user left out") << QList<Entry>{alice, bob} << "alice" << QStringList{"bob"};
        // Names are compared with case: "Alice" as the current user does not remove "alice".
        QTest::newRow("another name in other letter case stays") << QList<Entry>{alice} << "Alice"
                                                                  << QStringList{"alice"};
        // The current user is matched by name, not by uid, so alias stays although it shares 1000
        // with alice.
        QTest::newRow("a second name of the current user's uid stays")
            << QList<Entry>{alice, Entry{"alias", 1000, "/bin/bash"}} << "alice" << QStringList{"alias"};
        // These uids lie in the range accepted for alice and bob, so only the shell can exclude
        // them. An empty shell field excludes an account too.
        QTest::newRow("no login shell")
            << QList<Entry>{Entry{"svc", 1002, "/usr/sbin/nologin"}, Entry{"off", 1003, "/bin/false"},
                            Entry{"blank", 1004, ""}}
            << "carol" << QStringList();
        // Both have the shell that bob is accepted with, so it cannot be the reason they are left
        // out. The uid 999 lies just below alice's 1000.
        QTest::newRow("system accounts and nobody")
            << QList<Entry>{Entry{"sys", 999, "/bin/sh"}, Entry{"nobody", 65534, "/bin/sh"}} << "carol"
            << QStringList();
        QTest::newRow("no entries") << QList<Entry>() << "carol" << QStringList();
    }

    void people()
    {
        QFETCH(QList<Entry>, entries);
        QFETCH(QString, self);
        QFETCH(QStringList, people);
        QCOMPARE(UserAccounts::people(entries, self), people);
    }

    // The database of this computer: root is there, and is no one's other account.
    void thisComputer()
    {
        bool rootSeen = false;
        // Name and uid must match in the same entry; finding them in two different ones is not
        // enough.
        for (const Entry &entry : UserAccounts::passwdEntries())
            rootSeen = rootSeen || (entry.name == QLatin1String("root") && entry.uid == 0);
        QVERIFY(rootSeen);
        QVERIFY(!UserAccounts::others().contains(QStringLiteral("root")));
        QVERIFY(!UserAccounts::others().contains(TBAppel::UserName(true)));
    }
};

QTEST_GUILESS_MAIN(TestUserAccounts)
#include "tst_useraccounts.moc"
