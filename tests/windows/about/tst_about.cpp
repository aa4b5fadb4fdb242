// The about window: its two pages, the turn between them, and Contact.

#include "App.h"
#include "ApplicationInfo.h"
#include "AuxiliaryWindows.h"
#include "BuildSettings.h"
#include "F_About.h"
#include "HUDButton.h"
#include "PageFlip.h"
#include "ScreenPlace.h"
#include "WindowMenu.h"
#include "WindowMenuItem.h"

#include "AccessibleTree.h"
#include "RecordingPrompt.h"
#include "HudTestApp.h"
#include "SteppedAnimations.h"
#include "UrlRecorder.h"
#include "WindowControls.h"

#include <QWindow>

#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QtTest>

// The class, which its accessor's name hides.
using AboutWindow = class F_About;

namespace {

// The message the window must raise when its transition maker returns null. withoutATurn compares
// it whole, so a change of wording in the window has to be made here too.
const QString transitionError = QStringLiteral("Error creating the transition.");

// The index of the page on show: 0 is the page the window opens on, 1 the credits.
int page(AboutWindow *window)
{
    return control<QStackedWidget>(window, "PagePanel1")->currentIndex();
}

QString caption(AboutWindow *window, const char *name)
{
    return control<HUDButton>(window, name)->Caption;
}

QString text(AboutWindow *window, const char *name)
{
    return control<QLabel>(window, name)->text();
}

// A click at the middle of the control of that name, delivered as the window
// system delivers it: to whatever lies on top there.
void press(AboutWindow *window, const char *name)
{
    // The point is mapped to the window's coordinates because the click goes to the window's
    // handle, not to the widget: Qt then picks the receiver, and a running turn that covers the
    // page takes the click. click() in WindowControls.h would reach the button even when covered.
    // The handle exists only once the window has a native one, so tests wait for exposure before
    // they press.
    const QWidget *target = control(window, name);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, target->mapTo(window, target->rect().center()));
}

// No turn can be made.
PageFlip *noTransition(QWidget &, int)
{
    // Null is how a maker reports failure. The window then changes page within the press itself,
    // which lets tests check the page on the very next line without waiting for an animation.
    return nullptr;
}

} // namespace

// Each test runs between init() and cleanup() with its own program and prompt. Windows made as
// locals are gone before cleanup() runs, even after a failed check, since that returns from the
// test; only windows on the heap are left for cleanup() to delete.
class TestAbout : public QObject
{
    Q_OBJECT

private:
    // Optional, so that both can be built anew for each test while QtTest keeps one TestAbout
    // object for the whole run.
    std::optional<HudTestApp> m_program;
    std::optional<RecordingPrompt> m_prompt;
    // The options of the turns made, in order.
    QList<int> m_turns;

    // Notes the option, then hands over to the default maker, so the turn really runs and
    // isTurning() can be watched. The maker holds `this` and must not be called after the test
    // object is gone.
    F_About::TransitionMaker recordedTransition()
    {
        return [this](QWidget &window, int option) {
            m_turns << option;
            return F_About::defaultTransition()(window, option);
        };
    }

private slots:
    void init()
    {
        m_program.emplace();
        m_prompt.emplace();
        // The list outlives a test, so turns recorded by an earlier one would otherwise be counted
        // in the next.
        m_turns.clear();
    }

    void cleanup()
    {
        // The order matters: first the factories go, so nothing can open a window through them any
        // more, then the windows still open, and the program last, since the windows were made
        // while it was there. theOneWindow leaves a window open even when it passes.
        setAuxiliaryWindowFactories({});
        qDeleteAll(windowsOf<AboutWindow>());
        m_prompt.reset();
        m_program.reset();
    }

    void opensOnItsFirstPage()
    {
        AboutWindow window;
        // No show() comes before this: the constructor itself puts the window on screen.
        QVERIFY(window.isVisible());
        QCOMPARE(page(&window), 0);
        QCOMPARE(window.size(), QSize(227, 264));
        QCOMPARE(window.windowTitle(), QString());
        QCOMPARE(window.geometry().topLeft(), centredOnMainScreen(window.size()));
        QCOMPARE(text(&window, "StaticText1"), QStringLiteral("tst_about"));
        QCOMPARE(text(&window, "StaticText2"), QStringLiteral("Version ") + ApplicationInfo::longVersion());
        QCOMPARE(caption(&window, "FWPushbutton3"), QStringLiteral("Credits"));
        QCOMPARE(caption(&window, "FWPushbutton4"), QStringLiteral("Contact"));
        QCOMPARE(text(&window, "StaticText4"), AboutNoticeText());
    }

    // The header's grey gradient, the icon over it, black below.
    void looksOfTheFirstPage()
    {
        AboutWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = window.grab().toImage();
        // Column 2 keeps to the left edge, clear of the icon. The positions are pixels of the
        // grabbed image, so they match window coordinates only at a scale of 1.
        QCOMPARE(image.pixelColor(2, 0), QColor(197, 197, 197));
        QCOMPARE(image.pixelColor(2, 138), QColor(150, 150, 150));
        QCOMPARE(image.pixelColor(2, 200), QColor(Qt::black));
        // The icon's blue in the middle of its canvas.
        const QColor middle = image.pixelColor(110, 69);
        // Only a margin is asked for: blue must exceed red by more than 60, whatever the exact
        // shade. On failure the message gives the colour found.
        QVERIFY2(middle.blue() > middle.red() + 60, qPrintable(middle.name()));
    }

    void credits_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("list");
        QTest::newRow("nobody") << QStringList() << "- Pertwick Forum members";
        QTest::newRow("one name") << QStringList{"Ann"} << "- Ann\n- Pertwick Forum members";
        QTest::newRow("three names") << QStringList{"Ann", "Bo", "Cy"} << "- Ann\n- Bo\n- Cy\n- Pertwick Forum members";
    }

    // One line per name and a last one for the forum members, with no line end after it.
    void credits()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, list);
        QCOMPARE(F_About::creditsList(names), list);
    }

    void theCreditsPage()
    {
        // The labels are read without turning to the credits, since the controls of both pages
        // exist from construction on.
        AboutWindow window(noTransition);
        QCOMPARE(text(&window, "StaticText5"), QStringLiteral("Thanks to :"));
        QCOMPARE(text(&window, "StaticText6"), F_About::creditsList(CreditedNames()));
        // One line end per name, because the last line has none: three names make four lines and
        // three line ends.
        QCOMPARE(text(&window, "StaticText6").count(QLatin1Char('\n')), CreditedNames().size());
        QCOMPARE(text(&window, "StaticText7"), QStringLiteral("And thank you for using Brivel !"));
        QCOMPARE(caption(&window, "FWPushbutton5"), QStringLiteral("Back"));
    }

    // The buttons read as buttons by their captions, and their presses turn
    // the pages as clicks do.
    void buttonsForAssistiveTechnology()
    {
        AboutWindow window(noTransition);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The tree is searched for all three captions while page 0 is on show, so Back must be
        // found there although its page is hidden.
        const AccessibleTree tree(&window);
        for (const char *name : {"Credits", "Contact", "Back"}) {
            QAccessibleInterface *button = tree.find(QAccessible::Button, QLatin1String(name));
            QVERIFY2(button, name);
            QCOMPARE(button->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        }
        QVERIFY(pressAccessible(tree.find(QAccessible::Button, QStringLiteral("Credits"))));
        QCOMPARE(page(&window), 1);
        QVERIFY(pressAccessible(tree.find(QAccessible::Button, QStringLiteral("Back"))));
        QCOMPARE(page(&window), 0);
    }

    // Credits turns the window one way to the credits, Back the other way
    // back; the page has changed as soon as the turn starts, and clicks go to
    // the turn while it runs.
    void turnsOverToTheOtherPage()
    {
        AboutWindow window(recordedTransition());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        press(&window, "FWPushbutton3");
        QCOMPARE(m_turns, QList<int>{1});
        QCOMPARE(page(&window), 1);
        QVERIFY(window.isTurning());
        // Back lies under the running turn, so this press must start nothing: the list of turns
        // stays at one entry.
        press(&window, "FWPushbutton5");
        QCOMPARE(m_turns, QList<int>{1});
        QTRY_VERIFY(!window.isTurning());
        // The end of the turn is not enough: a flip object still lying over the page could swallow
        // the next press, so the test also waits until the window has no such child.
        QTRY_VERIFY(!window.findChild<PageFlip *>());

        press(&window, "FWPushbutton5");
        // Option 1 is the turn to the credits and 2 the turn back. The extra parentheses keep the
        // macro from splitting its arguments at the comma inside the braces.
        QCOMPARE(m_turns, (QList<int>{1, 2}));
        QCOMPARE(page(&window), 0);
        QTRY_VERIFY(!window.isTurning());
        QVERIFY(m_prompt->messages.isEmpty());
    }

    void withoutATurn_data()
    {
        QTest::addColumn<QByteArrayList>("buttons");
        QTest::addColumn<int>("page");
        QTest::newRow("Credits") << QByteArrayList{"FWPushbutton3"} << 1;
        QTest::newRow("Credits, then Back") << QByteArrayList{"FWPushbutton3", "FWPushbutton5"} << 0;
        QTest::newRow("there and back twice")
            << QByteArrayList{"FWPushbutton3", "FWPushbutton5", "FWPushbutton3", "FWPushbutton5"} << 0;
    }

    // Each press changes the page all the same, then says so once.
    void withoutATurn()
    {
        QFETCH(QByteArrayList, buttons);
        QFETCH(int, page);
        AboutWindow window(noTransition);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const QByteArray &button : buttons)
            press(&window, button.constData());
        // The test's own variable `page` hides the helper, hence the leading colons.
        QCOMPARE(::page(&window), page);
        // Builds a list with one copy of the message per press: after Credits and Back, two equal
        // messages are expected.
        QCOMPARE(m_prompt->messages, QStringList(buttons.size(), transitionError));
        QVERIFY(!window.isTurning());
    }

    void closedWhileTurning_data()
    {
        QTest::addColumn<int>("after");
        QTest::newRow("at once") << 0;
        QTest::newRow("part way") << 300;
    }

    void closedWhileTurning()
    {
        QFETCH(int, after);
        // On the heap, because the window deletes itself when closed; the QPointer turns null at
        // that moment, which is what the last check waits for.
        QPointer<AboutWindow> window = new AboutWindow;
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Made before the press, so that the turn starts with the animations already under the
        // test's control and moves on only through advanceBy(). Both rows must stop short of the
        // turn's end, as the second isTurning() check requires.
        SteppedAnimations animations;
        press(window, "FWPushbutton3");
        QVERIFY(window->isTurning());
        animations.advanceBy(after);
        QVERIFY(window->isTurning());
        window->close();
        QTRY_VERIFY(window.isNull());
    }

    void contactWritesToTheMaker()
    {
        // Set up before the press, so the mailto address is recorded here instead of starting a
        // mail program.
        UrlRecorder mail({"mailto"});
        AboutWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        press(&window, "FWPushbutton4");
        QCOMPARE(mail.opened, QList<QUrl>{QUrl(QStringLiteral("mailto:") + ContactAddress())});
        QVERIFY(mail.opened.first().toString().startsWith(QStringLiteral("mailto:")));
        QVERIFY(mail.opened.first().toString().endsWith(ContactAddress()));
    }

    // Open, the window comes forward on the page it shows; once closed it
    // opens again on its first page.
    void theOneWindow()
    {
        AuxiliaryWindowFactories factories;
        // With noTransition the press below has changed the page by the time it returns, so page 1
        // can be checked at once.
        factories.about = [] { return new AboutWindow(noTransition); };
        setAuxiliaryWindowFactories(factories);
        F_About().Show();
        QCOMPARE(windowsOf<AboutWindow>().size(), 1);
        QPointer<AboutWindow> window = windowsOf<AboutWindow>().first();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        press(window, "FWPushbutton3");
        F_About().Show();
        // Comparing the pointers shows that the second Show() kept the same object; a count of one
        // alone would also fit a window that was replaced.
        QCOMPARE(windowsOf<AboutWindow>(), QList<AboutWindow *>{window});
        QCOMPARE(page(window), 1);

        window->close();
        QTRY_VERIFY(window.isNull());
        F_About().Show();
        QCOMPARE(windowsOf<AboutWindow>().size(), 1);
        window = windowsOf<AboutWindow>().first();
        QCOMPARE(page(window), 0);
    }

    void neverListedInTheWindowMenu()
    {
        WindowMenu menu;
        QWidget other;
        other.setWindowTitle(QStringLiteral("Other"));
        other.show();
        AboutWindow window;
        QVERIFY(!window.ShowInMenu());
        // Even when the flag is set by hand the window must stay out of the menu. The other window
        // proves that the menu does list windows, so the expected list is not merely empty.
        window.setShowInMenu(true);
        menu.Event_EnableMenu();
        QStringList titles;
        for (const QAction *action : menu.actions())
            if (qobject_cast<const WindowMenuItem *>(action))
                titles << action->text();
        QCOMPARE(titles, QStringList{"Other"});
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
