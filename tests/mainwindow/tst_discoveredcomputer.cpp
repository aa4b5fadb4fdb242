/*
 * Checks whether a computer found on the network gets a row in the destination list, and what the
 * row's three cells hold: label, name and address. Each case of the table gives a name, its
 * addresses and the rows already listed. The test hands these and self to discoveredComputerRow()
 * and compares the answer, an empty row standing for a refusal.
 */
#include "DiscoveredComputer.h"

#include "InertMainWindow.h"

#include <QtTest>

Q_DECLARE_METATYPE(QList<QStringList>)

namespace {

// This computer: its main address, all its addresses (the list ends in an
// empty entry, as the address script gives it) and its name.
const ThisComputer self{"192.168.1.10", {"192.168.1.10", "172.17.0.1", ""}, "MyMac"};

// Serves both as the row expected of a new computer and as a row already listed, so the duplicate
// cases meet cells laid out as in a real row.
const QStringList office{"Office - 192.168.1.4", "Office", "192.168.1.4"};

} // namespace

class TestDiscoveredComputer : public QObject
{
    Q_OBJECT

private slots:
    void acceptance_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QList<QStringList>>("listed");
        QTest::addColumn<QStringList>("row"); // empty: not listed
        const QList<QStringList> none;
        QTest::newRow("a computer") << "Office" << QStringList{"192.168.1.4"} << none << office;
        QTest::newRow("the first of two addresses")
            << "Box" << QStringList{"10.0.0.2", "10.0.0.3"} << none << QStringList{"Box - 10.0.0.2", "Box", "10.0.0.2"};
        QTest::newRow("no IPv4 address") << "Office" << QStringList{"0.0.0.0", "0.0.0.0"} << none << QStringList();
        QTest::newRow("no address at all") << "Office" << QStringList() << none << QStringList();
        QTest::newRow("a first address that is not IPv4")
            << "Box" << QStringList{"0.0.0.0", "(none)", "", "(null)", "10.0.0.3"} << none
            << QStringList{"Box - 10.0.0.3", "Box", "10.0.0.3"};
        QTest::newRow("no name yet") << "(null)" << QStringList{"10.0.0.2"} << none << QStringList();
        QTest::newRow("an empty name") << "" << QStringList{"10.0.0.2"} << none << QStringList();
        QTest::newRow("a name listed") << "Office" << QStringList{"10.0.0.2"} << QList<QStringList>{office}
                                       << QStringList();
        QTest::newRow("a name listed in other letter case")
            << "OFFICE" << QStringList{"10.0.0.2"} << QList<QStringList>{office} << QStringList();
        // Box and its first address are new, yet the second address belongs to office: the
        // addresses behind the first one count too.
        QTest::newRow("a second address listed")
            << "Box" << QStringList{"10.0.0.2", "192.168.1.4"} << QList<QStringList>{office} << QStringList();
        QTest::newRow("this computer's main address, whatever the name")
            << "Other" << QStringList{"10.0.0.2", "192.168.1.10"} << none << QStringList();
        QTest::newRow("this computer's name at one of its addresses")
            << "mymac" << QStringList{"172.17.0.1"} << none << QStringList();
        QTest::newRow("another name at one of this computer's addresses")
            << "Other" << QStringList{"172.17.0.1"} << none << QStringList{"Other - 172.17.0.1", "Other", "172.17.0.1"};
        QTest::newRow("this computer's name elsewhere")
            << "MyMac" << QStringList{"10.0.0.2"} << none << QStringList{"MyMac - 10.0.0.2", "MyMac", "10.0.0.2"};
        QTest::newRow("a name holding the separator")
            << "Big - Box" << QStringList{"10.0.0.9"} << none
            << QStringList{"Big - Box - 10.0.0.9", "Big - Box", "10.0.0.9"};
        // Only the label loses the control characters; the second cell keeps the name as received,
        // so a search by that cell needs the raw name.
        QTest::newRow("control characters are not shown")
            << "Evil\r\n2000-01-01: forged\x7f" << QStringList{"10.0.0.9"} << none
            << QStringList{"Evil2000-01-01: forged - 10.0.0.9", "Evil\r\n2000-01-01: forged\x7f", "10.0.0.9"};
        QTest::newRow("a name of control characters only") << "\r\n" << QStringList{"10.0.0.9"} << none
                                                           << QStringList();
    }

    void acceptance()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, addresses);
        QFETCH(QList<QStringList>, listed);
        QFETCH(QStringList, row);
        InertMainWindow::Rows table;
        table.rows = listed;
        const std::optional<QStringList> accepted = discoveredComputerRow(name, addresses, table, self);
        // A refusal comes as an empty optional, turned here into the empty list that the table
        // uses for it.
        QCOMPARE(accepted.value_or(QStringList()), row);
    }
};

QTEST_GUILESS_MAIN(TestDiscoveredComputer)
#include "tst_discoveredcomputer.moc"
