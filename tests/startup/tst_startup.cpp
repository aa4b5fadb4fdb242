#include "App.h"
#include "AppSupFold.h"
#include "ApplicationInfo.h"
#include "AuxiliaryWindows.h"
#include "Exceptions.h"
#include "F_Princ.h"
#include "MenuBar1.h"
#include "Strings.h"
#include "SystemScripts.h"

#include "LogLines.h"
#include "TestFiles.h"
#include "TestHome.h"

#include <QAction>
#include <QMenuBar>
#include <QSysInfo>
#include <QtTest>

namespace {

// Shows nothing and checks nothing; it keeps the argument of each requested check, so a test can
// tell both how often and how one was asked for.
class RecordingUpdateWindow : public UpdateWindow
{
public:
    void Show() override {}
    void CheckForUpdatesNow(bool talkAboutMAJ) override { checks.append(talkAboutMAJ); }
    QList<bool> checks;
};

// An application whose start-up steps can be made to meet a missing object.
class StartingApp : public App
{
public:
    bool failInLoadPrefs = false;
    bool failInReadExternalApps = false;
    bool readDestsRan = false;

    void LoadPrefs() override
    {
        // Thrown before the base method is called, so nothing of the real step has happened when
        // the exception leaves.
        if (failInLoadPrefs)
            throw NilObjectException();
        App::LoadPrefs();
    }
    void ReadExternalApps() override
    {
        if (failInReadExternalApps)
            throw NilObjectException();
        App::ReadExternalApps();
    }
    void ReadDests() override
    {
        // Set before the base call, so it tells that the step was reached, even if the real
        // reading were to throw.
        readDestsRan = true;
        App::ReadDests();
    }
};

// Makes system script `number` answer with a fixed text, whatever parameters it is given.
void script(int number, const QString &result)
{
    installSystemScript(number, [result](const QList<ScriptParameter> &) { return result; });
}

// The messages logged while the lists are built in a fresh home, in order. logOrder compares the
// complete list, so an added, dropped or moved message fails it.
QStringList listsLines(const QString &resources)
{
    return {QStringLiteral("Starts CheckParentsExistence"),
            resources + QStringLiteral(" exists"),
            QStringLiteral("MyResourcesFolder path is ") + resources,
            QStringLiteral("Starting charging modules"),
            QStringLiteral("Operating system: ") + QSysInfo::prettyProductName(),
            QStringLiteral("AppSupFold doesn't exist"),
            QStringLiteral("DefaultBundlesFolder doesn't exist"),
            QStringLiteral("Modules charged : Address Book iCal Keychain Access Mail Safari")};
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private:
    // The window last made by the factory, owned by the test and deleted in cleanup. Null means
    // that the application never asked for one.
    RecordingUpdateWindow *m_updates = nullptr;

private slots:
    void init()
    {
        // cleanup deletes the window but leaves the pointer, so it has to be reset before the next
        // test or data row.
        m_updates = nullptr;
        AuxiliaryWindowFactories factories;
        factories.newVersion = [this] { return m_updates = new RecordingUpdateWindow; };
        setAuxiliaryWindowFactories(factories);
    }

    void cleanup()
    {
        // The test's own App is a local object and already gone by now. Deleting null is harmless
        // when no window was made.
        delete m_updates;
        setAuxiliaryWindowFactories({});
        // Takes back the answers set by addressesAndComputerName, which would otherwise reach
        // later tests.
        for (int number : {ScriptNumber::MainAddress, ScriptNumber::AllAddresses, ScriptNumber::ComputerName})
            installSystemScript(number, {});
        Strings::ThisComputerStr.clear();
    }

    void logOrder_data()
    {
        QTest::addColumn<bool>("checkUpdates");
        QTest::newRow("update check on") << true;
        QTest::newRow("update check off") << false;
    }

    void logOrder()
    {
        QFETCH(bool, checkUpdates);
        TestHome home;
        // Written before the application opens, as the preferences are read during Event_Open. The
        // other row leaves the file out and so covers the default, which is to check.
        if (!checkUpdates)
            writeFile(home.preferences() + QStringLiteral("/com.pertwick.brivel.plist"),
                      "<com.pertwick.brivel.plist><CheckUpdatesOnStartup Value=\"False\"/>"
                      "</com.pertwick.brivel.plist>");
        StartingApp app;
        app.Event_Open();

        QVERIFY(logText(app).startsWith(QStringLiteral("Opened : ")));
        // Log lines end in a carriage return, so section 1 is the second line. These two opening
        // lines are read from the raw text because loggedMessages does not return them.
        QVERIFY(logText(app).section(QLatin1Char('\r'), 1, 1).startsWith(QStringLiteral("Version: ")));
        QStringList expected{QStringLiteral("Menus initialized")};
        if (checkUpdates)
            expected.append(QStringLiteral("Checking version"));
        expected += listsLines(ApplicationInfo::resourcesFolder());
        QCOMPARE(loggedMessages(app), expected);
        // With the check on, exactly one call with false is expected; with it off, none, whether
        // or not a window was made.
        QCOMPARE(m_updates ? m_updates->checks : QList<bool>(), checkUpdates ? QList<bool>{false} : QList<bool>());
        QCOMPARE(app.MyResourcesFolder, ApplicationInfo::resourcesFolder());
        QVERIFY(MenuBar1().item(QStringLiteral("FileAbout")).isEnabled());
        QCOMPARE(MenuBar1().item(QStringLiteral("FileQuit")).text(), QStringLiteral("Quit"));
    }

    void addressesAndComputerName()
    {
        TestHome home;
        script(ScriptNumber::MainAddress, QStringLiteral("10.0.0.1"));
        // The script gives its addresses separated by carriage returns, and Event_Open must split
        // them into list entries.
        script(ScriptNumber::AllAddresses, QStringLiteral("10.0.0.1\r192.168.1.5"));
        script(ScriptNumber::ComputerName, QStringLiteral("Ordinateur de José"));
        StartingApp app;
        app.Event_Open();
        QCOMPARE(app.LocalIP, QStringLiteral("10.0.0.1"));
        QCOMPARE(app.AllLocalIPs, (QStringList{"10.0.0.1", "192.168.1.5"}));
        // Compared as bytes: the accented letter must arrive as the two UTF-8 bytes C3 A9.
        QCOMPARE(Strings::ThisComputerStr.toUtf8(), QByteArray("Ordinateur de Jos\xc3\xa9"));
    }

    void aMissingObjectInThePreferencesEndsTheStartUp()
    {
        TestHome home;
        StartingApp app;
        app.failInLoadPrefs = true;
        app.Event_Open();
        // This must be the only message: the exception leaves the preferences step and ends the
        // opening, so resources, names, destinations and the update check are not reached.
        QCOMPARE(loggedMessages(app), QStringList{QStringLiteral("NilObject in App.Open")});
        QVERIFY(app.MyResourcesFolder.isEmpty());
        QVERIFY(app.DefaultName.isEmpty());
        QVERIFY(!app.readDestsRan);
        QVERIFY(!m_updates);
    }

    void aMissingObjectInTheListsIsCaughtThere()
    {
        TestHome home;
        writeFile(AppSupFold() + QStringLiteral("/Destinations.xml"),
                  "<Brivel-Destinations><IP><Address>host.example</Address></IP></Brivel-Destinations>");
        StartingApp app;
        app.failInReadExternalApps = true;
        app.Event_Open();
        const QStringList messages = loggedMessages(app);
        // Here the exception is caught one level further in, so the destinations are still read
        // and DefaultName is filled, unlike after a failure in the preferences.
        QCOMPARE(messages.last(), QStringLiteral("NilObjectException in App.MakeLists"));
        QVERIFY(!messages.contains(QStringLiteral("NilObject in App.Open")));
        QVERIFY(app.readDestsRan);
        QCOMPARE(app.IPs, QStringList{QStringLiteral("host.example")});
        QCOMPARE(app.DefaultName.size(), 5);
    }

    void quittingWritesClosed()
    {
        TestHome home;
        App app;
        app.InitLog();
        app.Event_Close();
        QVERIFY(logText(app).endsWith(QStringLiteral(": Closed\r\r")));
    }

    void theMainWindowOpensAfterTheOpenEvent()
    {
        TestHome home;
        App app;
        app.registerInstance();
        app.scheduleOpenEvent();
        // The keyword `class` selects the type even where a function or variable of the same name
        // hides it.
        class F_Princ window; // made before the event loop runs, as at start-up
        QVERIFY(!window.isVisible());
        QVERIFY(!app.hasOpened());
        // scheduleOpenEvent only queues the opening; this wait runs the event loop that delivers
        // it.
        QTRY_VERIFY(window.isVisible());
        QVERIFY(app.hasOpened());
        QVERIFY(loggedMessages(app).contains(QStringLiteral("Menus initialized")));
        QCOMPARE(window.windowTitle(), QStringLiteral("Brivel"));
        QCOMPARE(window.width(), 725);
        // The menu bar's height depends on the style and font, so it is subtracted to leave the
        // fixed height of the content.
        QCOMPARE(window.height() - window.findChild<QMenuBar *>()->height(), 419);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
