#include "App.h"
#include "AppSupFold.h"
#include "ApplicationInfo.h"

#include "LogLines.h"
#include "TestFiles.h"
#include "TestHome.h"

#include <QtTest>

namespace {

QString destinationsFile()
{
    return AppSupFold() + QStringLiteral("/Destinations.xml");
}

QByteArray header()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Brivel-Destinations version=\""
        + ApplicationInfo::longVersion().toUtf8() + "\"";
}

} // namespace

class TestDestinations : public QObject
{
    Q_OBJECT

private slots:
    void emptyTablesWriteTheRootAlone()
    {
        TestHome home;
        App app;
        app.WriteDests();
        QCOMPARE(readFile(destinationsFile()), header() + "/>\n");
    }

    void writtenFileAndReadBack()
    {
        TestHome home;
        App app;
        app.DestFoldersNames = {"Backup", "", "Clé USB & co"};
        app.DestFoldersPaths = {"47 98 ", "47 99 ", "47 100 "};
        app.IPs = {"192.168.1.2", "", "Enter an IP address"};
        app.WriteDests();

        const QByteArray expected = header() + ">\n"
            "    <Folder id=\"0\">\n"
            "        <DestFoldersNames>Backup</DestFoldersNames>\n"
            "        <DestFoldersPaths>47 98 </DestFoldersPaths>\n"
            "    </Folder>\n"
            "    <Folder id=\"2\">\n"
            "        <DestFoldersNames>Cl\xc3\xa9 USB &amp; co</DestFoldersNames>\n"
            "        <DestFoldersPaths>47 100 </DestFoldersPaths>\n"
            "    </Folder>\n"
            "    <IP id=\"0\">\n"
            "        <Address>192.168.1.2</Address>\n"
            "    </IP>\n"
            "    <IP id=\"2\">\n"
            "        <Address>Enter an IP address</Address>\n"
            "    </IP>\n"
            "</Brivel-Destinations>\n";
        QCOMPARE(readFile(destinationsFile()), expected);

        App reloaded;
        reloaded.ReadDests();
        QCOMPARE(reloaded.DestFoldersNames, (QStringList{"Backup", "Clé USB & co"}));
        QCOMPARE(reloaded.DestFoldersPaths, (QStringList{"47 98 ", "47 100 "}));
        QCOMPARE(reloaded.IPs, (QStringList{"192.168.1.2", "Enter an IP address"}));
    }

    void anyNameComesBackOrTheFileIsStillSaved()
    {
        TestHome home;
        App app;
        app.DestFoldersNames = {"two\rlines\nand a\ttab", QStringLiteral("bell\x07")};
        app.DestFoldersPaths = {"47 ", "47 "};
        app.WriteDests();
        App reloaded;
        reloaded.ReadDests();
        QCOMPARE(reloaded.DestFoldersNames,
                 (QStringList{"two\rlines\nand a\ttab", QStringLiteral("bell") + QChar::ReplacementCharacter}));
    }

    void anUnreadableFileIsSetAside()
    {
        TestHome home;
        QVERIFY(QDir().mkpath(destinationsFile())); // a folder cannot be read as the file
        App app;
        app.InitLog();
        app.ReadDests();
        QVERIFY(QFileInfo(destinationsFile() + QStringLiteral(".bad")).isDir());
        QVERIFY(!QFileInfo::exists(destinationsFile()));
        QVERIFY(loggedMessages(app).constLast().startsWith(QStringLiteral("Destinations.xml cannot be read (not a plain file), moved to ")));
    }

    void readDestinations_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("folders"); // "name|reference"
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<bool>("setAside");

        QTest::newRow("other order, letter case and names")
            << QByteArray("<?xml version=\"1.0\"?>\n<brivel-destinations>"
                          "<ip><address>host.local</address><Other>x</Other><Address>10.0.0.9</Address></ip>"
                          "<folder><DestFoldersPaths>49 </DestFoldersPaths><Note/>"
                          "<destfoldersnames>One</destfoldersnames></folder>"
                          "<Unknown><Address>skipped</Address></Unknown>"
                          "<Folder><DestFoldersNames>Half</DestFoldersNames></Folder>"
                          "</brivel-destinations>")
            << QStringList{"One|49 "} << QStringList{"host.local", "10.0.0.9"} << false;
        QTest::newRow("foreign root") << QByteArray("<Brivel-Sources><IP><Address>a</Address></IP></Brivel-Sources>")
                                      << QStringList() << QStringList() << false;
        QTest::newRow("processing instruction before the root")
            << QByteArray("<?app x?><Brivel-Destinations><IP><Address>a</Address></IP></Brivel-Destinations>")
            << QStringList() << QStringList() << false;
        QTest::newRow("cut off") << QByteArray("<Brivel-Destinations><IP><Address>a</Address></IP><Fo")
                                 << QStringList() << QStringList() << true;
    }

    void readDestinations()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, addresses);
        QFETCH(bool, setAside);

        TestHome home;
        writeFile(destinationsFile(), content);
        App app;
        app.InitLog();
        app.ReadDests();

        QStringList readFolders;
        for (qsizetype i = 0; i < app.DestFoldersNames.size(); ++i)
            readFolders.append(app.DestFoldersNames[i] + '|' + app.DestFoldersPaths.value(i));
        QCOMPARE(readFolders, folders);
        QCOMPARE(app.DestFoldersPaths.size(), app.DestFoldersNames.size());
        QCOMPARE(app.IPs, addresses);
        QCOMPARE(readFile(destinationsFile()), setAside ? QByteArray() : content);
        QCOMPARE(readFile(destinationsFile() + QStringLiteral(".bad")), setAside ? content : QByteArray());
        if (setAside)
            QVERIFY(loggedMessages(app).constLast().startsWith(QStringLiteral("Destinations.xml unreadable")));
    }
};

QTEST_GUILESS_MAIN(TestDestinations)
#include "tst_destinations.moc"
