// The preferences window, on a main screen of 1280 x 1024.

#include "App.h"
#include "AuxiliaryWindows.h"
#include "F_Prefs.h"
#include "MenuBar1.h"
#include "WindowMenu.h"
#include "WindowMenuItem.h"

#include "HudTestApp.h"
#include "WindowControls.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

// The class, which its accessor's name hides.
using PrefsWindow = class F_Prefs;

namespace {

// The order is a contract: eachToggleIsSavedAtOnce_data gives indexes into this array, 0 for
// CheckBox1 up to 3 for CheckBox4. Pointers to members let a test read the same preference from
// two App objects, the running one and the one loaded from the file.
bool App::*const preferences[] = {&App::CheckUpdatesOnStartup, &App::SavePositions, &App::SaveState,
                                  &App::GrowlEnabled};

// A click on the box itself, where a user ticks it.
void tick(QCheckBox *box)
{
    // The style is asked where it draws the indicator, so the click follows the box under any
    // style. The rectangle is in the check box's own coordinates, which is what mouseClick
    // expects.
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
}

QToolButton *generalButton(PrefsWindow *window)
{
    // The toolbar makes its own button for the action, so the button has to be looked up through
    // the toolbar. The test run stops here if there is none, which spares callers a null check.
    auto *button = qobject_cast<QToolButton *>(
        control<QToolBar>(window, "PrefsToolbar1")->widgetForAction(window->GenButton));
    if (!button)
        qFatal("no button for GenButton");
    return button;
}

} // namespace

// Each test starts from preferences freshly loaded in init() and from a factory that makes real
// windows. Tests that build a PrefsWindow as a local bypass the factory; theOneWindow goes through
// the accessor and needs it.
class TestPrefs : public QObject
{
    Q_OBJECT

private:
    std::optional<HudTestApp> m_program;
    // Valid only between init() and cleanup(), while m_program holds a value.
    App &app() { return m_program->app; }

    // The preferences as the file holds them, read by another application object.
    std::unique_ptr<App> fromTheFile()
    {
        // A second object that has nothing but what LoadPrefs() finds: comparing with it shows
        // what was written, whereas the running App would only show what is in memory.
        auto read = std::make_unique<App>();
        read->LoadPrefs();
        return read;
    }

private slots:
    void init()
    {
        m_program.emplace();
        // Loaded before any window exists, because the boxes take their state from these values
        // when the window is built.
        app().LoadPrefs();
        AuxiliaryWindowFactories factories;
        factories.prefs = [] { return new PrefsWindow; };
        setAuxiliaryWindowFactories(factories);
    }

    void cleanup()
    {
        // The factories go first and the program last, so the windows left over are deleted while
        // their program still exists.
        setAuxiliaryWindowFactories({});
        qDeleteAll(windowsOf<PrefsWindow>());
        m_program.reset();
    }

    void showsItsTexts()
    {
        PrefsWindow window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Preferences"));
        QCOMPARE(control<QLabel>(&window, "StaticText1")->text(), QStringLiteral("On launch :"));
        QCOMPARE(control<QLabel>(&window, "StaticText2")->text(), QStringLiteral("On close :"));
        QCOMPARE(control<QLabel>(&window, "StaticText3")->text(), QStringLiteral("When the copy ends :"));
        QCOMPARE(control<QCheckBox>(&window, "CheckBox1")->text(), QStringLiteral("Check for updates"));
        QCOMPARE(control<QCheckBox>(&window, "CheckBox2")->text(), QStringLiteral("Remember windows positions"));
        QCOMPARE(control<QCheckBox>(&window, "CheckBox3")->text(), QStringLiteral("Save the current window state"));
        QCOMPARE(control<QCheckBox>(&window, "CheckBox4")->text(), QStringLiteral("Enable desktop notifications"));
        QCOMPARE(window.GenButton->text(), QStringLiteral("General"));
        QVERIFY(window.GenButton->isChecked());
    }

    // Centred across, a third of the spare height above: the content,
    // under the menu bar and the toolbar, stands at 390, 296.
    void opensHighOnTheMainScreen()
    {
        // Checks the ground the numbers below stand on. Across: (1280 - 500) / 2 = 390. Down:
        // (1024 - 136) / 3 = 296, the spare height being reckoned from the content alone, without
        // the bars above it.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 1024));
        PrefsWindow window;
        QVERIFY(window.isVisible());
        const QWidget *content = control(&window, "content");
        QCOMPARE(content->size(), QSize(500, 136));
        QCOMPARE(content->mapToGlobal(QPoint(0, 0)), QPoint(390, 296));
        QCOMPARE(window.width(), 500);
    }

    void boxesShowThePreferences()
    {
        // Set before the window is built, and alternating, so a box tied to its neighbour's
        // preference would show the wrong state.
        app().CheckUpdatesOnStartup = false;
        app().SavePositions = true;
        app().SaveState = false;
        app().GrowlEnabled = true;
        PrefsWindow window;
        QCOMPARE(control<QCheckBox>(&window, "CheckBox1")->isChecked(), false);
        QCOMPARE(control<QCheckBox>(&window, "CheckBox2")->isChecked(), true);
        QCOMPARE(control<QCheckBox>(&window, "CheckBox3")->isChecked(), false);
        QCOMPARE(control<QCheckBox>(&window, "CheckBox4")->isChecked(), true);
    }

    // The second column is an index into the preferences array above, so the rows and that array
    // must change together.
    void eachToggleIsSavedAtOnce_data()
    {
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<int>("preference");
        QTest::newRow("check for updates") << QByteArray("CheckBox1") << 0;
        QTest::newRow("remember positions") << QByteArray("CheckBox2") << 1;
        QTest::newRow("save the window state") << QByteArray("CheckBox3") << 2;
        QTest::newRow("Growl notifications") << QByteArray("CheckBox4") << 3;
    }

    // Each toggle sets the preference and rewrites the whole file, window
    // positions included; on and off again leaves it as it was.
    void eachToggleIsSavedAtOnce()
    {
        QFETCH(QByteArray, box);
        QFETCH(int, preference);
        bool App::*const value = preferences[preference];
        // The starting value is taken as it comes, so the test holds whether the preference begins
        // on or off.
        const bool before = app().*value;
        PrefsWindow window;
        QCheckBox *checkBox = control<QCheckBox>(&window, box.constData());

        // Changed in memory only, with no save of its own: finding 77 in the file below proves
        // that the tick wrote the whole set of preferences and not just its own.
        app().FInspecLeft = 77;
        tick(checkBox);
        QCOMPARE(app().*value, !before);
        QCOMPARE(checkBox->isChecked(), !before);
        std::unique_ptr<App> saved = fromTheFile();
        QCOMPARE((*saved).*value, !before);
        QCOMPARE(saved->FInspecLeft, 77);

        // A different number from before, so that the second toggle has to write the file as well;
        // 77 still standing there would give away a save that did not happen.
        app().FInspecLeft = 78;
        tick(checkBox);
        QCOMPARE(app().*value, before);
        saved = fromTheFile();
        QCOMPARE((*saved).*value, before);
        QCOMPARE(saved->FInspecLeft, 78);
        // The other preferences are written as they are.
        for (bool App::*other : preferences)
            QCOMPARE((*saved).*other, app().*other);
    }

    // The General button stays pushed, the page stays the General page and
    // the content keeps its size.
    void generalStaysPushed()
    {
        PrefsWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize size = window.size();
        QToolButton *general = generalButton(&window);
        // The button is already pushed at the first click, which on a plain checkable button would
        // release it. The second round shows that the first left nothing behind.
        for (int click = 0; click < 2; ++click) {
            QTest::mouseClick(general, Qt::LeftButton, {}, general->rect().center());
            QVERIFY(window.GenButton->isChecked());
            QVERIFY(general->isChecked());
            QCOMPARE(control<QStackedWidget>(&window, "PP_Page")->currentIndex(), 0);
            // The size is compared only once no animation is left under the window, so a change of
            // size still under way cannot slip past.
            QTRY_VERIFY(!window.findChild<QAbstractAnimation *>());
            QCOMPARE(window.size(), size);
            QCOMPARE(control(&window, "content")->size(), QSize(500, 136));
        }
    }

    void generalPicture_data()
    {
        QTest::addColumn<bool>("resourcesFolder");
        QTest::addColumn<bool>("shown");
        QTest::newRow("drawn by the build") << true << true;
        QTest::newRow("no resources folder yet") << false << false;
    }

    // Without its picture the button still opens pushed.
    void generalPicture()
    {
        QFETCH(bool, resourcesFolder);
        QFETCH(bool, shown);
        // Has to come before the window is built, since the check right after construction already
        // expects the button to have no icon.
        if (!resourcesFolder)
            app().MyResourcesFolder.clear();
        PrefsWindow window;
        QCOMPARE(!window.GenButton->icon().isNull(), shown);
        QVERIFY(window.GenButton->isChecked());
        QVERIFY(window.isVisible());
    }

    // Open, the window is only brought forward: where the user put it, with
    // the boxes as they were. Closed, it opens anew from the preferences.
    void theOneWindow()
    {
        F_Prefs().Show();
        QCOMPARE(windowsOf<PrefsWindow>().size(), 1);
        QPointer<PrefsWindow> window = windowsOf<PrefsWindow>().first();
        QCheckBox *box = control<QCheckBox>(window, "CheckBox3");
        // SaveState is on after loading. From here the box and the preference are driven apart:
        // the tick turns both off, then the preference alone is set back to true.
        QVERIFY(box->isChecked());
        tick(box);
        QVERIFY(!app().SaveState);
        window->move(40, 50);
        // Read back instead of assuming 40, 50, so the later comparison holds even if the window
        // ended up somewhere else.
        const QPoint moved = window->pos();
        app().SaveState = true;

        F_Prefs().Show();
        QCOMPARE(windowsOf<PrefsWindow>(), QList<PrefsWindow *>{window});
        QCOMPARE(window->pos(), moved);
        // Still unticked although the preference is now true: bringing the window forward does not
        // read the preferences again.
        QVERIFY(!box->isChecked());

        window->close();
        // Closing destroys the window, possibly only once events are processed, so the test waits
        // for the pointer to turn null before it asks for a new one.
        QTRY_VERIFY(window.isNull());
        app().GrowlEnabled = false;
        F_Prefs().Show();
        QCOMPARE(windowsOf<PrefsWindow>().size(), 1);
        window = windowsOf<PrefsWindow>().first();
        // The new window reads the preferences afresh: SaveState, set to true behind the old
        // window's back, shows as ticked, and GrowlEnabled, just turned off, as unticked.
        QVERIFY(control<QCheckBox>(window, "CheckBox3")->isChecked());
        QVERIFY(!control<QCheckBox>(window, "CheckBox4")->isChecked());
        // Back at the opening place, not where the old window had been moved.
        QCOMPARE(control(window, "content")->mapToGlobal(QPoint(0, 0)), QPoint(390, 296));
    }

    void listedInTheWindowMenu()
    {
        QAction &close = MenuBar1().item(QStringLiteral("FileFermer"));
        // Disabled by hand, so that finding it enabled below can only come from opening the
        // window.
        close.setEnabled(false);
        WindowMenu menu;
        PrefsWindow window;
        QVERIFY(close.isEnabled());
        // The titles are read after this call, and the cast below keeps the window entries and
        // drops the menu's other actions.
        menu.Event_EnableMenu();
        QStringList titles;
        for (const QAction *action : menu.actions())
            if (qobject_cast<const WindowMenuItem *>(action))
                titles << action->text();
        QCOMPARE(titles, QStringList{"Preferences"});
    }
};

QTEST_MAIN(TestPrefs)
#include "tst_prefs.moc"
