/*
 * Opens the main window on a temporary home and checks what a user meets: its opening state, the
 * place and stacking of its controls, its remembered position, its look while active or not, and
 * what it says when discovery or the profiles file fails. A test that needs preferences or
 * profiles writes them before the application object is made, because the start and the window's
 * opening read them. With StartedApp the window opens as it is constructed; openingOrder() uses a
 * bare App to open it later. News that arrives through the event loop is waited for with the QTRY
 * macros.
 */
#include "AppSupFold.h"
#include "F_Princ.h"
#include "BackgroundGeometry.h"
#include "Bonjour.h"
#include "Fonts.h"
#include "DestKind.h"
#include "DestinationKindChooser.h"
#include "MenuBar1.h"
#include "Strings.h"

#include "DestinationTesting.h"
#include "LogLines.h"
#include "RecordingPrompt.h"
#include "StartedApp.h"
#include "TestFiles.h"
#include "TestHome.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QtTest>

namespace {

// How wide the light text on the dark status strip is painted, under the chooser.
int stripTextWidth(QWidget &window)
{
    // The picture's pixels are addressed with widget coordinates, which agree only at a device
    // pixel ratio of 1.
    QWidget &content = *window.findChild<QWidget *>(QStringLiteral("content"));
    const QImage image = content.grab().toImage();
    const QRect topBar = window.findChild<QWidget *>(QStringLiteral("TopBar"))->geometry();
    const int top = topBar.bottom() + 1;
    // Start values that any light pixel replaces. If none is found the result is minus the
    // picture's width, which cannot pass for a text's width.
    int left = image.width();
    int right = -1;
    // Reads from two rows below the strip's top and leaves out its last three, so that light
    // pixels at its edges do not count as text.
    for (int y = top + 2; y < top + BackgroundGeometry::stripHeight - 3; ++y) {
        for (int x = topBar.left(); x <= topBar.right(); ++x) {
            if (qGray(image.pixel(x, y)) > 150) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right - left + 1;
}

QString prefsFile(const TestHome &home)
{
    return home.preferences() + QStringLiteral("/com.pertwick.brivel.plist");
}

// Replaces the whole preferences file; the entries are ready-made elements and are not escaped.
// Call it before the App is made, or the start will not find them.
void writePrefs(const TestHome &home, const QByteArray &entries)
{
    writeFile(prefsFile(home), "<com.pertwick.brivel.plist>" + entries + "</com.pertwick.brivel.plist>");
}

// What the window had done when the remembered selection re-evaluated its buttons.
struct OpeningState
{
    // CheckPB1Enabling() below fills these members by position, so their order must match the
    // braces there.
    int treeRows;
    bool opened;
    bool goDisabled;
    qint32 oldIndex;
};

// Notes the window's state each time its buttons are re-evaluated. A virtual call made while
// F_Princ's constructor runs does not reach this override, so it sees the opening only when the
// window opens after it is constructed.
class WatchedWindow : public F_Princ
{
public:
    void CheckPB1Enabling() override
    {
        const App *app = App::instance();
        // Taken before the base method runs, so it shows what the earlier steps left and not what
        // the evaluation itself changes.
        seen.append({ListBox3().ListCount(), loggedMessages(*app).contains(QStringLiteral("F_Princ opened")),
                     GoDisabled, OldIndex});
        F_Princ::CheckPB1Enabling();
    }
    QList<OpeningState> seen;
};

// Gives a control's place within the content even when it sits inside a panel, where its own x()
// and y() would count from the panel. The control must be a descendant of the content.
QRect inContent(const QWidget &control, const class F_Princ &window)
{
    const QWidget *content = window.findChild<QWidget *>(QStringLiteral("content"));
    return QRect(control.mapTo(content, QPoint(0, 0)), control.size());
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the first test, so no window is made while the real address is still set.
    void initTestCase()
    {
        // No system bus: the window's service discovery has no Avahi to ask.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/brivel-system-bus");
    }

    void stateAfterOpening()
    {
        TestHome home;
        StartedApp started;
        // Disabled beforehand, so that finding it enabled afterwards proves that the opening did
        // it.
        MenuBar1().item(QStringLiteral("FileFermer")).setEnabled(false);
        class F_Princ window;
        QVERIFY(window.isVisible());
        QCOMPARE(window.Index(), 0);
        // OldIndex does not follow Index here: a plain opening leaves it at 2 while no kind is
        // shown.
        QCOMPARE(window.OldIndex, 2);
        QVERIFY(window.GoDisabled);
        QVERIFY(MenuBar1().item(QStringLiteral("FileFermer")).isEnabled());
        QVERIFY(loggedMessages(started.app).contains(QStringLiteral("F_Princ opened")));
        // focusWidget() names the child that has or would get the focus, so this holds whether or
        // not the window is active.
        QCOMPARE(window.focusWidget(), &window.ListBox3());
        QVERIFY(window.ProgressBar2->isHidden());
        // With a maximum of 0 beside the default minimum of 0, QProgressBar shows a busy indicator
        // instead of a percentage.
        QCOMPARE(window.ProgressBar2->maximum(), 0);
        QCOMPARE(window.StaticText4->text(),
                 QStringLiteral("Select some source applications and folders in the left list"));
        QCOMPARE(window.StaticText5->text(), QStringLiteral("Choose a destination type"));
        QCOMPARE(window.StaticText6->text(), QStringLiteral("Define a target in the right list"));
        QStringList menuItems;
        for (const QAction *item : window.ContextualMenu1->actions())
            menuItems.append(item->text());
        QCOMPARE(menuItems, (QStringList{"Add applications", "Add a folder"}));
    }

    // At start-up the window is made before the application has opened; its
    // controls open first, then its own steps run in order.
    void openingOrder()
    {
        TestHome home;
        writePrefs(home, "<CheckUpdatesOnStartup Value=\"False\"/><SaveState Value=\"True\"/>");
        // The remembered selection ticks one application and names no destination, so the order
        // can be read from the source list while Go stays disabled.
        writeFile(AppSupFold() + QStringLiteral("/Profiles.xml"),
                  "<Brivel-Profiles><Remember AppsToDo=\"Mail\" FoldersToDo=\"\" Index=\"0\" Dests=\"\"/>"
                  "</Brivel-Profiles>");
        // Made and registered but not opened, so the window's constructor leaves it hidden. With
        // StartedApp the opening would run inside the constructor and the override would record
        // nothing.
        App app;
        app.registerInstance();
        WatchedWindow window;
        QVERIFY(!window.isVisible());
        app.Event_Open();
        QTRY_VERIFY(window.isVisible());

        // The buttons are evaluated once in the whole opening; a second record would mean that a
        // step ran twice or too early.
        QCOMPARE(window.seen.size(), 1);
        const OpeningState &state = window.seen.first();
        // The tree is filled, the opening logged and OldIndex set to 0 before the evaluation:
        // these checks fix the order of the steps.
        QCOMPARE(state.treeRows, 7); // both headers and the five applications
        QVERIFY(state.opened);
        QVERIFY(state.goDisabled);
        QCOMPARE(state.oldIndex, 0);
        QVERIFY(window.ListBox3().CellCheck(4, 0)); // Mail, ticked by the remembered selection
    }

    // Without Avahi the window says once in the log that it cannot browse.
    void discoveryUnavailableIsLoggedOnce()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        const auto unavailable = [&started] {
            return loggedMessages(started.app).filter(QStringLiteral("Service discovery is off")).size();
        };
        QTRY_COMPARE(unavailable(), 1);
        // The first wait ends as soon as one message is there; these 200 ms give a repeated one
        // time to show up.
        QTest::qWait(200);
        QCOMPARE(unavailable(), 1);
    }

    // Without Avahi the computers' page says so in the list's help tag and
    // the strip, as the page opens and when the news comes while it shows.
    void computerPageSaysDiscoveryIsOff()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        // Waits for the news first, so that this part tests a page opened when discovery is
        // already known to be off.
        QTRY_VERIFY(!loggedMessages(started.app).filter(QStringLiteral("Service discovery is off")).isEmpty());
        showKind(window, DestKindComputer);
        DestinationList &list = window.Listbox2();
        QCOMPARE(list.toolTip(), Strings::HelpTagDiscoveryOffStr());
        const QFontMetrics metrics(Fonts::named(QStringLiteral("Lucida Grande"), 11));
        const int offWidth = metrics.horizontalAdvance(Strings::DiscoveryOffStripStr());
        // The strip is told apart by its width alone, so the two texts must differ by far more
        // than the 3 pixels allowed below. The next line makes sure that the text fits the strip
        // and is not cut.
        QVERIFY(offWidth > metrics.horizontalAdvance(Strings::CopyDataToAComputerStr()) + 50);
        QVERIFY(offWidth < window.TopBar->width());
        // A few pixels of difference are allowed because the advance width includes the space
        // beside the outer letters, which is not painted.
        QVERIFY2(qAbs(stripTextWidth(window) - offWidth) <= 3,
                 qPrintable(QStringLiteral("%1 against %2").arg(stripTextWidth(window)).arg(offWidth)));

        showKind(window, DestKindNone);
        list.setToolTip(QStringLiteral("earlier"));
        showKind(window, DestKindComputer);
        // Emitted by hand while the page shows, in place of a real failure. The tag and the strip
        // are checked at once, without waiting.
        emit window.Bonjour1->unavailable(QStringLiteral("Service discovery failed: test"));
        QCOMPARE(list.toolTip(), Strings::HelpTagDiscoveryOffStr());
        QVERIFY2(qAbs(stripTextWidth(window) - offWidth) <= 3,
                 qPrintable(QStringLiteral("%1 against %2").arg(stripTextWidth(window)).arg(offWidth)));
    }

    void windowRecord()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Brivel"));
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        const QWidget *content = window.findChild<QWidget *>(QStringLiteral("content"));
        QCOMPARE(content->size(), QSize(725, 419));
        // The content begins right under the menu bar, so the window is taller than 419 by the
        // bar's height.
        QCOMPARE(content->mapTo(&window, QPoint(0, 0)).y(), window.findChild<QMenuBar *>()->height());
        QCOMPARE(window.palette().color(QPalette::Window), QColor(230, 230, 230));
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("shown");
        // Never seen: hidden, so that neither Tab nor a screen reader reaches it.
        QTest::newRow("BonjourList") << "BonjourList" << QRect(480, -133, 100, 100) << false;
        QTest::newRow("PagePanel1") << "PagePanel1" << QRect(205, 253, 520, 136) << true;
        QTest::newRow("StaticText5") << "StaticText5" << QRect(390, 345, 150, 37) << true;
        QTest::newRow("StaticText6") << "StaticText6" << QRect(558, 345, 150, 37) << true;
        QTest::newRow("StaticText4") << "StaticText4" << QRect(222, 345, 150, 37) << true;
        // The borders at -1 fall outside the content. The list covers columns -1 to 204, and the
        // top bar starts at 205.
        QTest::newRow("ListBox3") << "ListBox3" << QRect(-1, -1, 206, 390) << true;
        // The drawer is closed: the content's last column is 724, so this list shows one pixel and
        // Canvas1 at 725 none. Both still count as shown, as isVisible() ignores clipping by the
        // parent.
        QTest::newRow("Listbox2") << "Listbox2" << QRect(724, 21, 202, 201) << true;
        QTest::newRow("Bottombar") << "Bottombar" << QRect(-1, 388, 726, 32) << true;
        QTest::newRow("TopBar") << "TopBar" << QRect(205, -1, 520, 223) << true;
        QTest::newRow("Canvas1") << "Canvas1" << QRect(725, -1, 200, 23) << true;
        QTest::newRow("ProgressBar2") << "ProgressBar2" << QRect(446, 506, 100, 13) << false;
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(bool, shown);
        TestHome home;
        StartedApp started;
        class F_Princ window;
        const QWidget *control = window.findChild<QWidget *>(name);
        // findChild() gives null for an unknown name; the test stops here before the pointer is
        // used.
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(inContent(*control, window), geometry);
        QCOMPARE(control->isVisible(), shown);
    }

    // Controls made later are drawn above those made before.
    void stackingOrder()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        QStringList order;
        // Qt keeps sibling widgets in children() in their stacking order, the topmost last. The
        // three static texts are missing because they are not direct children of the content.
        for (const QObject *child : window.findChild<QWidget *>(QStringLiteral("content"))->children()) {
            if (child->isWidgetType())
                order.append(child->objectName());
        }
        QCOMPARE(order, (QStringList{"BonjourList", "PagePanel1", "ListBox3", "Listbox2", "Bottombar", "TopBar",
                                     "Canvas1", "ProgressBar2"}));
        // The animations tick at a pace the eye can follow.
        QCOMPARE(window.Timer1->interval(), 12);
        QCOMPARE(window.Timer2->interval(), 12);
        QVERIFY(!window.Timer1->isActive());
        QVERIFY(!window.Timer2->isActive());
    }

    // The offscreen screen is 800 x 800 and frames a window with 2 pixels on
    // every side; the window is 725 wide. A place's y of -1 stands for the
    // lowest at which the screen shows the window whole.
    void savedPosition_data()
    {
        QTest::addColumn<bool>("savePositions");
        // Top and left are kept as text, because one case holds a number that no 32-bit integer
        // can.
        QTest::addColumn<QByteArray>("top");
        QTest::addColumn<QByteArray>("left");
        QTest::addColumn<QPoint>("place"); // none when left to the window system
        QTest::newRow("restored when asked") << true << QByteArray("150") << QByteArray("40") << QPoint(40, 150);
        QTest::newRow("left to the window system") << false << QByteArray("150") << QByteArray("40") << QPoint();
        // At 210 the window would end at 935. The furthest x that fits is 800 - 2 - 725 = 73.
        QTest::newRow("past the right edge") << true << QByteArray("150") << QByteArray("210") << QPoint(73, 150);
        QTest::newRow("far below, beyond 32 bits") << true << QByteArray("99999999999") << QByteArray("40")
                                                   << QPoint(40, -1);
        QTest::newRow("far right") << true << QByteArray("150") << QByteArray("2147483647") << QPoint(73, 150);
        QTest::newRow("far left") << true << QByteArray("300") << QByteArray("-9000") << QPoint(2, 300);
        QTest::newRow("above and right") << true << QByteArray("-500") << QByteArray("9000") << QPoint(73, 2);
        // A y of 1 puts the frame's first row at -1, so the window moves down by one pixel to 2.
        QTest::newRow("the title row just above the top") << true << QByteArray("1") << QByteArray("40")
                                                           << QPoint(40, 2);
    }

    // A stored place the screen does not show whole gives way to the nearest
    // one it does, which is what the preferences keep from then on.
    void savedPosition()
    {
        QFETCH(bool, savePositions);
        QFETCH(QByteArray, top);
        QFETCH(QByteArray, left);
        QFETCH(QPoint, place);
        TestHome home;
        writePrefs(home, "<CheckUpdatesOnStartup Value=\"False\"/><SavePositions Value=\""
                             + QByteArray(savePositions ? "True" : "False") + "\" FPrincTop=\"" + top
                             + "\" FPrincLeft=\"" + left + "\"/>");
        StartedApp started;
        class F_Princ window;
        // QPoint() is (0, 0) and counts as null. No expected place can be that, since the frame
        // keeps both coordinates at 2 or more.
        if (place.isNull()) {
            QVERIFY(window.geometry().topLeft() != QPoint(left.toInt(), top.toInt()));
            return;
        }
        const QRect screen = window.screen()->availableGeometry();
        // The lowest place depends on the window's height, known only now: 800, less 2 for the
        // frame, less the height.
        if (place.y() == -1)
            place.setY(screen.bottom() + 1 - 2 - window.height());
        QCOMPARE(window.geometry().topLeft(), place);
        QVERIFY(screen.contains(window.frameGeometry()));
        // The preferences must already hold the corrected place, not the one they were given: left
        // 210 is stored as 73.
        const QByteArray saved = readFile(prefsFile(home));
        QVERIFY2(saved.contains(QStringLiteral("FPrincTop=\"%1\" FPrincLeft=\"%2\"").arg(place.y()).arg(place.x()).toUtf8()),
                 saved.constData());
    }

    void everyMoveIsSaved()
    {
        TestHome home;
        writePrefs(home, "<CheckUpdatesOnStartup Value=\"False\"/><SavePositions Value=\"False\"/>");
        StartedApp started;
        class F_Princ window;
        window.move(320, 240);
        // move() places the frame while geometry() gives the area inside it, so the expected
        // numbers are read back and not taken from the call.
        const QPoint place = window.geometry().topLeft();
        QCOMPARE(started.app.FPrincTop, place.y());
        QCOMPARE(started.app.FPrincLeft, place.x());
        // The place is written even though SavePositions is False, and that setting stays as it
        // was.
        const QByteArray saved = readFile(prefsFile(home));
        QVERIFY2(saved.contains(QStringLiteral("<SavePositions Value=\"False\" FPrincTop=\"%1\" FPrincLeft=\"%2\"")
                                    .arg(place.y())
                                    .arg(place.x())
                                    .toUtf8()),
                 saved.constData());
    }

    // The selected source row's background follows the window's state: the
    // stored picture itself while active, a new grey gradient while not.
    void selectionBackgroundFollowsActivation()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        // Nothing is set until the window has first been told that it is active or inactive.
        QVERIFY(!window.LB1ActivatedBD);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Compares the pointers, so an equal copy of the stored picture would not do.
        QCOMPARE(window.LB1ActivatedBD.get(), BlueGradientFinder().get());

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // Held until the last check, which compares it with the picture made at the next
        // deactivation.
        const Picture inactive = window.LB1ActivatedBD;
        QVERIFY(inactive && inactive != BlueGradientFinder());
        QCOMPARE(inactive->size(), QSize(1, 20));
        QList<int> greys;
        for (int y = 0; y < inactive->height(); ++y) {
            const QColor colour = inactive->pixelColor(0, y);
            QCOMPARE(colour.red(), colour.blue());
            greys.append(colour.green());
        }
        // Each row is 2.5 darker than the one above, cut to a whole number: row 1 is 177.5, so
        // 177, and row 19 is 132.5, so 132.
        QCOMPARE(greys, (QList<int>{180, 177, 175, 172, 170, 167, 165, 162, 160, 157, 155, 152, 150, 147, 145, 142,
                                    140, 137, 135, 132}));

        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(window.LB1ActivatedBD.get(), BlueGradientFinder().get());
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(window.LB1ActivatedBD != inactive); // a new picture at every deactivation
    }

    // Showing the window again, as a second start of the program does, brings
    // it out of its minimised state and in front.
    void showRestoresMinimised()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        window.showMinimized();
        // Another window takes the activation, so that Show() has to bring this one to the front
        // as well as restore it.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window.Show();
        QVERIFY(!window.isMinimized());
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // A profiles file that cannot be read, which the window reads as it
    // opens, is set aside, and the user is told which file and where it went.
    void unreadableProfilesAreTold()
    {
        TestHome home;
        const QString path = AppSupFold() + QStringLiteral("/Profiles.xml");
        // The markup breaks off inside a tag, so no XML reader can accept it.
        writeFile(path, "<Brivel-Profiles><Profile");
        // Stands ready before the application and the window are made, so that a message told
        // during the opening is recorded.
        RecordingPrompt prompt;
        StartedApp started;
        class F_Princ window;
        QTRY_COMPARE(prompt.messages.size(), 1);
        const QString &told = prompt.messages.first();
        QVERIFY2(told.startsWith(path + QStringLiteral(" cannot be read ("))
                     && told.contains(QStringLiteral("set aside as ") + path + QStringLiteral(".bad")),
                 qPrintable(told));
        // The file set aside keeps its bytes unchanged, so the user's data can still be recovered
        // from it.
        QCOMPARE(readFile(path + QStringLiteral(".bad")), QByteArray("<Brivel-Profiles><Profile"));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
