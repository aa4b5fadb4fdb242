/*
 * Checks what the menu commands do, whether run by runMenuCommand, by triggering an item or by a
 * key. Factories replace the application's windows with fakes that write to the shared list calls,
 * and messages to the user end up in a RecordingPrompt; init empties both before each test.
 * initTestCase has to set the factories and register the commands before anything else runs.
 * Commands that open a folder or a page go through the real xdg-open in a temporary home, so their
 * results come from another process and the tests wait for them.
 */
#include "App.h"
#include "ApplicationInfo.h"
#include "AuxiliaryWindows.h"
#include "MainWindowServices.h"
#include "MenuBar1.h"
#include "MenuCommandBindings.h"
#include "Prompt.h"

#include "InertMainWindow.h"
#include "RecordingPrompt.h"
#include "TestFiles.h"
#include "TestHome.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QWidget>
#include <QtTest>

namespace {

// What the windows were asked to do, in order.
QStringList calls;

// Stands for windows that can only be shown. The name tells them apart in calls: "prefs" is noted
// as "prefs.Show".
class FakeWindow : public AuxiliaryWindow
{
public:
    explicit FakeWindow(QString name) : m_name(std::move(name)) {}
    void Show() override { calls << m_name + QStringLiteral(".Show"); }

private:
    QString m_name;
};

// The update window needs a type of its own because it can also be asked to check at once. The
// argument is noted too, so a silent check would not pass for one that tells the outcome.
class FakeUpdateWindow : public UpdateWindow
{
public:
    void Show() override { calls << QStringLiteral("newVersion.Show"); }
    void CheckForUpdatesNow(bool talkAboutMAJ) override
    {
        calls << QStringLiteral("newVersion.CheckForUpdatesNow(%1)").arg(talkAboutMAJ ? "true" : "false");
    }
};

// The desktop the real xdg-open finds in a test home: no application of the
// machine's own, and, once installed, one stand-in application that opens
// folders and web pages by noting what it was given.
class StandInDesktop
{
public:
    // Keeps a reference to the home, so the TestHome must be declared before the desktop and
    // outlive it.
    explicit StandInDesktop(const TestHome &home)
        : m_home(home)
    {
        // Processes started later inherit these settings. This one makes xdg-open use its generic
        // method, not the tools of the desktop on which the tests run.
        qputenv("XDG_CURRENT_DESKTOP", "X-Generic");
        qputenv("DISPLAY", ":brivel-test"); // xdg-open looks for applications only on a display
        // Points to a folder that is not created here, so the default applications set for the
        // whole machine are not found; the next line does the same for the installed ones.
        qputenv("XDG_CONFIG_DIRS", home.home().toUtf8() + "/no-config");
        qputenv("XDG_DATA_DIRS", home.home().toUtf8() + "/no-data");
        qputenv("BROWSER", "brivel-no-browser"); // nor a web browser of the machine
    }
    ~StandInDesktop()
    {
        // Keep this list equal to the variables set in the constructor: one left out would still
        // be set in the next test.
        for (const char *variable : {"XDG_CURRENT_DESKTOP", "DISPLAY", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS", "BROWSER"})
            qunsetenv(variable);
    }

    // Three files work together: a script that notes its argument, a desktop entry that starts the
    // script, and a list that makes this entry the default for folders and web pages.
    void installOpener()
    {
        const QString opener = m_home.home() + QStringLiteral("/opener");
        // Appends one line for each call, so opening something twice would show as two entries and
        // fail the exact comparison in the tests.
        writeFile(opener, "#!/bin/sh\nprintf '%s\\n' \"$1\" >>" + openedFile().toUtf8() + "\n");
        QVERIFY(QFile::setPermissions(opener, QFile::permissions(opener) | QFileDevice::ExeOwner));
        // With %f the script receives a plain local path, not a file URL, which is the form the
        // tests compare with.
        writeFile(m_home.applicationSupport() + QStringLiteral("/applications/brivel-opener.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Opener\nExec=" + opener.toUtf8() + " %f\n");
        // The entry is named by its file name, so brivel-opener.desktop must match the file
        // written just above.
        writeFile(m_home.preferences() + QStringLiteral("/mimeapps.list"),
                  "[Default Applications]\ninode/directory=brivel-opener.desktop\ntext/html=brivel-opener.desktop\n");
    }
    // What the stand-in application was asked to open.
    QStringList opened() const
    {
        // Each noted path ends in a newline; skipping empty parts drops the empty piece after the
        // last one, so "/a\n" gives the single entry "/a".
        return QString::fromUtf8(readFile(openedFile())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString openedFile() const { return m_home.home() + QStringLiteral("/opened"); }

    const TestHome &m_home;
};

} // namespace

class TestMenuCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AuxiliaryWindowFactories factories;
        factories.about = [] { return new FakeWindow(QStringLiteral("about")); };
        factories.prefs = [] { return new FakeWindow(QStringLiteral("prefs")); };
        factories.bugReport = [] { return new FakeWindow(QStringLiteral("bugReport")); };
        factories.newVersion = [] { return new FakeUpdateWindow; };
        setAuxiliaryWindowFactories(factories);
        // The main window reports to the same list as the others, so the order between it and a
        // second window can be checked.
        setMainWindowFactory([] {
            auto *window = new InertMainWindow;
            window->onShow = [] { calls << QStringLiteral("main.Show"); };
            return window;
        });
        // The result is not used: the call makes sure that the shared menu bar exists before
        // commands are registered.
        MenuBar1();
        registerMenuCommands(m_app);
    }

    // Also runs before each data row, so no row sees the calls or messages of the one before.
    void init()
    {
        calls.clear();
        m_prompt.messages.clear();
    }

    void commandsReachTheirWindows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("report a bug: the main window, then the report in front of it")
            << QStringLiteral("FichierSignalerunbogueàlauteur")
            << QStringList{QStringLiteral("main.Show"), QStringLiteral("bugReport.Show")};
        QTest::newRow("preferences") << QStringLiteral("FichierPreferences") << QStringList{QStringLiteral("prefs.Show")};
        QTest::newRow("about") << QStringLiteral("FileAbout") << QStringList{QStringLiteral("about.Show")};
        QTest::newRow("check for updates, telling the outcome") << QStringLiteral("FichierCheckForUpdates")
                                                               << QStringList{QStringLiteral("newVersion.CheckForUpdatesNow(true)")};
        QTest::newRow("quit is not a command of the application") << QStringLiteral("FileQuit") << QStringList();
    }

    void commandsReachTheirWindows()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, expected);
        // The expected value is false for every row, FileQuit included, so the result doesn't tell
        // whether a command did anything; calls shows that.
        QCOMPARE(runMenuCommand(name), false);
        QCOMPARE(calls, expected);
        // A second choice shows the same windows again.
        calls.clear();
        runMenuCommand(name);
        QCOMPARE(calls, expected);
    }

    // Goes through the items instead of runMenuCommand, which shows that registration has
    // connected them to their commands.
    void choosingAnItemRunsItsCommand()
    {
        MenuBar1().item(QStringLiteral("FileAbout")).trigger();
        MenuBar1().item(QStringLiteral("FichierCheckForUpdates")).trigger();
        QCOMPARE(calls, QStringList({QStringLiteral("about.Show"), QStringLiteral("newVersion.CheckForUpdatesNow(true)")}));
    }

    void showLog_data()
    {
        QTest::addColumn<bool>("opener");      // xdg-open is installed
        QTest::addColumn<bool>("fileManager"); // and an application opens folders
        QTest::newRow("a file manager") << true << true;
        QTest::newRow("no file manager") << true << false;
        QTest::newRow("nothing to open folders with") << false << false;
    }

    void showLog()
    {
        QFETCH(bool, opener);
        QFETCH(bool, fileManager);
        TestHome home;
        StandInDesktop desktop(home);
        if (fileManager)
            desktop.installOpener();
        const QByteArray path = qgetenv("PATH");
        // With only the test home to search, xdg-open can't be found, as on a machine without it.
        if (!opener)
            qputenv("PATH", home.home().toUtf8());
        // Called after the TestHome is made, because the log folder is expected inside that home.
        m_app.InitLog();
        MenuBar1().item(QStringLiteral("FichierShowlog")).trigger();
        // Put back before the first check: a failed check leaves the function at once and would
        // keep the changed PATH for later tests.
        qputenv("PATH", path);

        // The log folder itself, not the day's file.
        const QString folder = home.logs() + QStringLiteral("/Brivel");
        QVERIFY(QFileInfo(folder).isDir());
        if (fileManager) {
            QTRY_COMPARE_WITH_TIMEOUT(desktop.opened(), QStringList{folder}, 10000);
            QVERIFY(m_prompt.messages.isEmpty());
        } else {
            // A missing xdg-open and one that finds no application must end in the same message,
            // which gives the folder to look in.
            QTRY_COMPARE_WITH_TIMEOUT(m_prompt.messages.size(), 1, 10000);
            QCOMPARE(m_prompt.messages.first(),
                     QStringLiteral("The log folder could not be opened. The logs are in:\n") + folder);
        }
    }

    void helpOpensTheHelpPage_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("command") << QStringLiteral("command");
        QTest::newRow("Help menu item") << QStringLiteral("item");
        QTest::newRow("F1") << QStringLiteral("F1");
    }

    void helpOpensTheHelpPage()
    {
        QFETCH(QString, how);
        TestHome home;
        StandInDesktop desktop(home);
        desktop.installOpener();
        QMainWindow window;
        MenuBar1().install(window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (how == QLatin1String("command")) {
            QCOMPARE(runMenuCommand(QStringLiteral("AideAfficherlaide")), false);
        } else if (how == QLatin1String("item")) {
            QAction &item = MenuBar1().item(QStringLiteral("AideAfficherlaide"));
            // item also finds a whole menu by name. The check makes sure that the item triggered
            // next really sits in the Help menu.
            QVERIFY(MenuBar1().item(QStringLiteral("HelpMenu")).menu()->actions().contains(&item));
            item.trigger();
        } else {
            QTest::keyClick(&window, Qt::Key_F1);
        }
        const QString page = ApplicationInfo::resourcesFolder() + QStringLiteral("/Help_en/index.html");
        QTRY_COMPARE_WITH_TIMEOUT(desktop.opened(), QStringList{page}, 10000);
        QVERIFY2(QFileInfo(page).isFile(), qPrintable(page));
    }

    // With no application for web pages (xdg-open ends with 3), the user
    // learns where the help file is.
    void helpWithoutABrowserSaysWhereItIs()
    {
        TestHome home;
        // installOpener is not called, so xdg-open runs but has nothing to show the page with.
        StandInDesktop desktop(home);
        QMainWindow window;
        MenuBar1().install(window);
        window.show();
        // Being visible is enough here, as no key is sent to the window.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        MenuBar1().item(QStringLiteral("AideAfficherlaide")).trigger();
        QTRY_COMPARE_WITH_TIMEOUT(m_prompt.messages.size(), 1, 10000);
        const QString page = ApplicationInfo::resourcesFolder() + QStringLiteral("/Help_en/index.html");
        QCOMPARE(m_prompt.messages.first(),
                 QStringLiteral("The help could not be opened: no application here shows web pages. The help is "
                                "in:\n")
                     + page);
    }

    void closeClosesTheFrontWindow()
    {
        QWidget behind;
        QWidget front;
        // Each window becomes active in turn, so the last one, front, is the active window when
        // the command runs.
        for (QWidget *window : {&behind, &front}) {
            window->show();
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
        }
        QCOMPARE(runMenuCommand(QStringLiteral("FileFermer")), false);
        // Closing only hides the widget, which lives on the stack, so it can still be asked.
        QVERIFY(!front.isVisible());
        QVERIFY(behind.isVisible());

        behind.close();
        QTRY_VERIFY(!QApplication::activeWindow());
        // With no active window there is nothing to close, and the command must simply return
        // false.
        QCOMPARE(runMenuCommand(QStringLiteral("FileFermer")), false);
    }

private:
    // One App and one prompt last for the whole run, so the commands registered once in
    // initTestCase keep a valid target.
    App m_app;
    RecordingPrompt m_prompt;
};

// Creates the QApplication before the test object, and so before its App member.
QTEST_MAIN(TestMenuCommands)
#include "tst_menucommands.moc"
