/*
 * Runs menu commands, by name or through the menu's items, and checks what each one sets off. The
 * fake windows open nothing: they append a line to the shared list `calls`, while a recorder keeps
 * the addresses handed to the desktop. The factories and commands are set up once, before the
 * first test, and both records are emptied before each one. The last test closes real widgets
 * instead and reads their visibility.
 */
#include "App.h"
#include "ApplicationInfo.h"
#include "AuxiliaryWindows.h"
#include "MainWindowServices.h"
#include "MenuBar1.h"
#include "MenuCommandBindings.h"

#include "InertMainWindow.h"
#include "TestHome.h"
#include "UrlRecorder.h"

#include <QAction>
#include <QUrl>
#include <QWidget>
#include <QtTest>

namespace {

// What the windows were asked to do, in order.
QStringList calls;

// The name given by the factory keeps the windows apart in the shared list: "about" is recorded as
// "about.Show".
class FakeWindow : public AuxiliaryWindow
{
public:
    explicit FakeWindow(QString name) : m_name(std::move(name)) {}
    void Show() override { calls << m_name + QStringLiteral(".Show"); }

private:
    QString m_name;
};

// Records the argument as text too, so a check called with false would not match the expected
// "newVersion.CheckForUpdatesNow(true)".
class FakeUpdateWindow : public UpdateWindow
{
public:
    void Show() override { calls << QStringLiteral("newVersion.Show"); }
    void CheckForUpdatesNow(bool talkAboutMAJ) override
    {
        calls << QStringLiteral("newVersion.CheckForUpdatesNow(%1)").arg(talkAboutMAJ ? "true" : "false");
    }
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
        // The main window reports through its hook into the same list, so its place before or
        // after another window can be compared.
        setMainWindowFactory([] {
            auto *window = new InertMainWindow;
            window->onShow = [] { calls << QStringLiteral("main.Show"); };
            return window;
        });
        MenuBar1();
        registerMenuCommands(m_app);
    }

    // QtTest runs this before each test function and each data row, so a row sees only its own
    // calls.
    void init()
    {
        calls.clear();
        m_desktop.opened.clear();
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
        // The result is false for each row, FileQuit included, so only the list tells whether a
        // window was reached.
        QCOMPARE(runMenuCommand(name), false);
        QCOMPARE(calls, expected);
        // A second choice shows the same windows again.
        calls.clear();
        runMenuCommand(name);
        QCOMPARE(calls, expected);
    }

    void choosingAnItemRunsItsCommand()
    {
        MenuBar1().item(QStringLiteral("FileAbout")).trigger();
        MenuBar1().item(QStringLiteral("FichierCheckForUpdates")).trigger();
        QCOMPARE(calls, QStringList({QStringLiteral("about.Show"), QStringLiteral("newVersion.CheckForUpdatesNow(true)")}));
    }

    void showLogOpensTheLogFolder()
    {
        TestHome home;
        m_app.InitLog();
        MenuBar1().item(QStringLiteral("FichierShowlog")).trigger();
        QCOMPARE(m_desktop.opened, QList<QUrl>{QUrl::fromLocalFile(home.logs() + QStringLiteral("/Brivel"))});
        // The address alone could match with no folder behind it, so the folder must also exist on
        // disk.
        QVERIFY(QFileInfo(m_desktop.opened.first().toLocalFile()).isDir());
    }

    void helpOpensTheHelpPage()
    {
        TestHome home;
        QCOMPARE(runMenuCommand(QStringLiteral("AideAfficherlaide")), false);
        const QString page = ApplicationInfo::resourcesFolder() + QStringLiteral("/Help_en/index.html");
        QCOMPARE(m_desktop.opened, QList<QUrl>{QUrl::fromLocalFile(page)});
        QVERIFY2(QFileInfo(page).isFile(), qPrintable(page));
    }

    void closeClosesTheFrontWindow()
    {
        // Activation reaches a window asynchronously. Waiting for each in turn leaves `front`,
        // activated last, as the active window when the command runs.
        QWidget behind;
        QWidget front;
        for (QWidget *window : {&behind, &front}) {
            window->show();
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
        }
        QCOMPARE(runMenuCommand(QStringLiteral("FileFermer")), false);
        QVERIFY(!front.isVisible());
        QVERIFY(behind.isVisible());

        // With no active window left, the command has nothing to close and must still return
        // false.
        behind.close();
        QTRY_VERIFY(!QApplication::activeWindow());
        QCOMPARE(runMenuCommand(QStringLiteral("FileFermer")), false);
    }

private:
    App m_app;
    UrlRecorder m_desktop{{QStringLiteral("file")}};
};

QTEST_MAIN(TestMenuCommands)
#include "tst_menucommands.moc"
