/*
 * Checks the Window menu against real top-level windows: when its commands are enabled, which
 * windows it lists, in what order and with which marks. Event_EnableMenu brings the menu up to
 * date, and describe calls it before turning the entries into lines, so reading the menu also
 * refreshes it. The order depends on when the menu is made: if it exists first, each newly opened
 * window goes to the top, while windows already open are listed together in another order.
 * bringForward waits for activation because the check mark and the commands depend on the front
 * window.
 */
#include "WindowMenu.h"
#include "WindowMenuItem.h"
#include "WindowMenuWindow.h"

#include <QAction>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

// The menu as read: "-" for a separator, "✓ " before the front window's
// title, "◆ " before a minimised window's, "(off)" after a disabled command.
QStringList describe(WindowMenu &menu)
{
    // Some tests call describe only for this refresh and ignore the lines.
    menu.Event_EnableMenu();
    QStringList lines;
    for (const QAction *action : menu.actions()) {
        if (action->isSeparator()) {
            lines << QStringLiteral("-");
        } else if (const auto *item = qobject_cast<const WindowMenuItem *>(action)) {
            // Entries for windows are recognised by their type, so a window titled "Zoom" is not
            // taken for the command.
            const WindowMenuItem::Mark mark = item->mark();
            const QString prefix = mark == WindowMenuItem::Mark::Check ? QStringLiteral("✓ ")
                : mark == WindowMenuItem::Mark::Diamond                ? QStringLiteral("◆ ")
                                                                       : QString();
            lines << prefix + item->text();
        } else {
            lines << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
        }
    }
    return lines;
}

// The five fixed entries with every command enabled, followed by the windows. Tests rely on these
// positions: 0 is Minimize, 1 Zoom and 3 Bring All to Front.
QStringList commandsThen(const QStringList &windows)
{
    return QStringList{QStringLiteral("Minimize"), QStringLiteral("Zoom"), QStringLiteral("-"),
                       QStringLiteral("Bring All to Front"), QStringLiteral("-")}
        + windows;
}

// The same five entries when nothing is in front. The last separator is there even if no window
// follows.
QStringList noFrontWindow()
{
    return {QStringLiteral("Minimize (off)"), QStringLiteral("Zoom (off)"), QStringLiteral("-"),
            QStringLiteral("Bring All to Front (off)"), QStringLiteral("-")};
}

// Returns the first window entry with this title, or null, so the menu must already list the
// window when the result is used.
QAction *itemFor(WindowMenu &menu, const QString &title)
{
    for (QAction *action : menu.actions())
        if (qobject_cast<WindowMenuItem *>(action) && action->text() == title)
            return action;
    return nullptr;
}

// The window has no parent, so it is top-level and belongs to the caller. It stays hidden, and
// therefore unlisted, until it is shown.
std::unique_ptr<QWidget> window(const QString &title, Qt::WindowFlags flags = Qt::Window)
{
    auto made = std::make_unique<QWidget>(nullptr, flags);
    made->setWindowTitle(title);
    made->resize(200, 100);
    return made;
}

// Activation is granted by the window system after the request; going on without the wait could
// leave the previous window in front.
void bringForward(QWidget &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// A window class that decides for itself whether the Window menu lists it.
class ListingWindow : public QWidget, public WindowMenuWindow
{
public:
    // The answer is independent of the window flags, so a tool window can ask to be listed and an
    // ordinary window can refuse.
    ListingWindow(const QString &title, bool show, Qt::WindowFlags flags = Qt::Window)
        : QWidget(nullptr, flags)
        , m_show(show)
    {
        setWindowTitle(title);
    }
    bool ShowInMenu() const override { return m_show; }
    void setShowInMenu(bool show) override { m_show = show; }

private:
    bool m_show;
};

} // namespace

// Each test has its own menu and windows, which are gone when it ends, so the next one starts with
// no window open.
class TestWindowMenu : public QObject
{
    Q_OBJECT

private slots:
    void commandsWithoutAndWithAFrontWindow()
    {
        WindowMenu menu;
        QCOMPARE(describe(menu), noFrontWindow());
        QCOMPARE(menu.actions()[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
        QVERIFY(menu.actions()[1]->shortcut().isEmpty());
        QVERIFY(menu.actions()[3]->shortcut().isEmpty());

        const auto main = window(QStringLiteral("Main"));
        bringForward(*main);
        QCOMPARE(describe(menu), commandsThen({QStringLiteral("✓ Main")}));
    }

    // A front window without minimise or maximise button, like the about window.
    void commandsFollowTheFrontWindowsButtons()
    {
        WindowMenu menu;
        // CustomizeWindowHint turns off the default decorations; only the title and the close
        // button are asked for again.
        const auto about = window(QStringLiteral("About"),
                                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        bringForward(*about);
        const QStringList lines = describe(menu);
        // Only the commands are compared. Bring All to Front stays enabled because it needs a
        // front window, not its buttons.
        QCOMPARE(lines.mid(0, 4), QStringList({QStringLiteral("Minimize (off)"), QStringLiteral("Zoom (off)"), QStringLiteral("-"),
                                                QStringLiteral("Bring All to Front")}));
    }

    void minimizeAndZoomActOnTheFrontWindow()
    {
        WindowMenu menu;
        const auto behind = window(QStringLiteral("Behind"));
        const auto front = window(QStringLiteral("Front"));
        bringForward(*behind);
        bringForward(*front);
        // Lets the commands take their state from Front before they are triggered; describe, which
        // does this elsewhere, is not used here.
        menu.Event_EnableMenu();

        QAction *zoom = menu.actions()[1];
        zoom->trigger();
        QVERIFY(front->isMaximized());
        // Zoom works as a switch: the first choice maximises the window, the second brings it
        // back.
        zoom->trigger();
        QVERIFY(!front->isMaximized());
        QVERIFY(!behind->isMaximized());

        // Comes last because a minimised window is no longer the front window that the commands
        // act on.
        menu.actions()[0]->trigger();
        QVERIFY(front->isMinimized());
        QVERIFY(!behind->isMinimized());
    }

    void newWindowGoesToTheTop()
    {
        WindowMenu menu;
        const auto main = window(QStringLiteral("Main"));
        bringForward(*main);
        QCOMPARE(describe(menu), commandsThen({QStringLiteral("✓ Main")}));

        const auto prefs = window(QStringLiteral("Preferences"));
        bringForward(*prefs);
        // The menu was there before either window, so the newer Preferences stands above Main.
        QCOMPARE(describe(menu), commandsThen({QStringLiteral("✓ Preferences"), QStringLiteral("Main")}));
    }

    // Windows listed in one pass come in the reverse of their front-to-back order.
    void windowsListedInOnePass()
    {
        const auto main = window(QStringLiteral("Main"));
        const auto prefs = window(QStringLiteral("Preferences"));
        bringForward(*main);
        bringForward(*prefs);
        // Made after the windows, so it finds both at once: front to back they are Preferences and
        // Main, and the list starts with Main. In newWindowGoesToTheTop the menu comes first and
        // the order is the opposite.
        WindowMenu menu;
        QCOMPARE(describe(menu), commandsThen({QStringLiteral("Main"), QStringLiteral("✓ Preferences")}));
    }

    void marksOfFrontAndMinimisedWindows()
    {
        WindowMenu menu;
        const auto other = window(QStringLiteral("Other"));
        const auto prefs = window(QStringLiteral("Preferences"));
        const auto main = window(QStringLiteral("Main"));
        bringForward(*other);
        bringForward(*prefs);
        bringForward(*main);
        prefs->showMinimized();
        // Minimising another window may move the activation, so Main is made the front window
        // again.
        bringForward(*main);
        // The windows stand newest first, and minimising Preferences changes its mark but not its
        // place.
        QCOMPARE(describe(menu), commandsThen({QStringLiteral("✓ Main"), QStringLiteral("◆ Preferences"), QStringLiteral("Other")}));

        // With every window minimised there is no front window.
        main->showMinimized();
        other->showMinimized();
        // The diamonds replace the check mark, the order stays the same and the commands are
        // disabled.
        QCOMPARE(describe(menu), noFrontWindow() + QStringList({QStringLiteral("◆ Main"), QStringLiteral("◆ Preferences"),
                                                                 QStringLiteral("◆ Other")}));
    }

    // Document windows that do not refuse, and windows of any kind that ask.
    void listedWindows()
    {
        WindowMenu menu;
        const auto main = window(QStringLiteral("Main"));
        ListingWindow listed(QStringLiteral("Listed"), true);
        ListingWindow update(QStringLiteral("Update"), false);
        // This window and the next don't answer for themselves, so their kind decides: dialogs and
        // tool windows are left out. The panel below is a tool window too but asks to be listed.
        const auto credentials = window(QStringLiteral("Credentials"), Qt::Dialog);
        const auto palette = window(QStringLiteral("Palette"), Qt::Tool);
        ListingWindow panel(QStringLiteral("Profile"), true, Qt::Tool);
        bringForward(*main);
        bringForward(listed);
        bringForward(*credentials);
        bringForward(*palette);
        bringForward(panel);
        // Being unlisted doesn't stop it from being the front window, so the commands are expected
        // to be enabled.
        bringForward(update);
        // The update window is in front but not listed, and a floating panel
        // is never the front window: no item has the check mark.
        QCOMPARE(describe(menu), commandsThen({QStringLiteral("Profile"), QStringLiteral("Listed"), QStringLiteral("Main")}));
    }

    void closedWindowLosesItsItem()
    {
        WindowMenu menu;
        // The window deletes itself when closed, so the unique_ptr must give it up or it would be
        // deleted twice.
        auto *prefs = window(QStringLiteral("Preferences")).release();
        prefs->setAttribute(Qt::WA_DeleteOnClose);
        const auto main = window(QStringLiteral("Main"));
        bringForward(*main);
        bringForward(*prefs);
        QCOMPARE(describe(menu), commandsThen({QStringLiteral("✓ Preferences"), QStringLiteral("Main")}));

        // A QPointer turns null when its object is deleted, which shows that the item itself is
        // gone and not just taken out of the menu.
        QPointer<QAction> prefsItem = itemFor(menu, QStringLiteral("Preferences"));
        prefs->close();
        // Nothing refreshes the menu between close() and this wait, so the item has to go as a
        // result of the closing.
        QTRY_VERIFY(!prefsItem);
        QCOMPARE(describe(menu), commandsThen({QStringLiteral("✓ Main")}));

        // A hidden window is not open: its item goes and comes back at the top.
        main->hide();
        QCOMPARE(describe(menu), noFrontWindow());
        // Opened while Main is hidden, so Main, although the older window, counts as the newer
        // entry when it is shown again.
        const auto other = window(QStringLiteral("Other"));
        bringForward(*other);
        bringForward(*main);
        QCOMPARE(describe(menu), commandsThen({QStringLiteral("✓ Main"), QStringLiteral("Other")}));
    }

    void itemFollowsItsWindowsTitle()
    {
        WindowMenu menu;
        const auto main = window(QStringLiteral("Main"));
        bringForward(*main);
        // Makes sure that the item already exists with the old title, so the next call has to show
        // the new title on a listed window.
        describe(menu);
        main->setWindowTitle(QStringLiteral("Renamed"));
        QCOMPARE(describe(menu), commandsThen({QStringLiteral("✓ Renamed")}));
    }

    void choosingAnItemBringsItsWindowForward()
    {
        WindowMenu menu;
        const auto prefs = window(QStringLiteral("Preferences"));
        const auto main = window(QStringLiteral("Main"));
        bringForward(*prefs);
        bringForward(*main);
        prefs->showMinimized();
        // Refreshes the menu first: itemFor would return null for a window not yet listed, and the
        // result is used without a check.
        describe(menu);

        itemFor(menu, QStringLiteral("Preferences"))->trigger();
        QVERIFY(!prefs->isMinimized());
        QVERIFY(QTest::qWaitForWindowActive(prefs.get()));
        // Only the check mark moves. Preferences was opened first and keeps its place below Main,
        // even in front.
        QCOMPARE(describe(menu), commandsThen({QStringLiteral("Main"), QStringLiteral("✓ Preferences")}));
    }

    void itemsGivenToTheMenuMoveUnderTheFirstSeparator()
    {
        WindowMenu menu;
        // addAction puts the new entries at the end, after the last fixed separator, and the menu
        // has to move them.
        menu.addAction(QStringLiteral("A"));
        menu.addAction(QStringLiteral("B"));
        // Eight entries: the five fixed ones, A and B in the order given, and one more separator
        // that closes their group.
        const QStringList moved{QStringLiteral("Minimize (off)"), QStringLiteral("Zoom (off)"), QStringLiteral("-"),
                                QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("-"),
                                QStringLiteral("Bring All to Front (off)"), QStringLiteral("-")};
        QCOMPARE(describe(menu), moved);
        // A second refresh must leave the entries alone and not add another separator.
        QCOMPARE(describe(menu), moved);
    }
};

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestWindowMenu)
#include "tst_windowmenu.moc"
