/*
 * Checks the application's menu bar in words and in use: the menus as first built, their texts
 * after App::TranslateMenus, the role of items, lookup by name, and items acting on real windows.
 * Most tests share the single instance returned by MenuBar1(), and what one test does to it stays
 * for the next; builtMenus makes a bar of its own instead. installedMenus puts a bar into a window
 * and collects its menus, and describe turns a menu into lines that can be compared as a list.
 * Tests that send keys or use the focus first wait until their window is active.
 */
#include "App.h"
#include "Exceptions.h"
#include "MenuBar1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// One line per item: name, text ("-" for a separator) and shortcut; a menu's line comes first.
QStringList describe(const QMenu &menu)
{
    // The menu's line has two fields and an item's line three, so an item without a shortcut still
    // ends in a bar, as in "EditDelete|&Delete|".
    QStringList lines{menu.objectName() + QLatin1Char('|') + menu.title()};
    for (const QAction *item : menu.actions()) {
        // Only the text is replaced; the name stays, so two separators in one menu can still be
        // told apart, such as UntitledSeparator2 and UntitledSeparator in the File menu.
        const QString text = item->isSeparator() ? QStringLiteral("-") : item->text();
        // toString() uses the portable form by default, so the result is "Ctrl+L" whatever the
        // language of the machine.
        lines << item->objectName() + QLatin1Char('|') + text + QLatin1Char('|') + item->shortcut().toString();
    }
    return lines;
}

// The word class is needed because the function MenuBar1() hides the class of the same name. The
// menus come back in the order of the bar, which is why callers can use index 0 for File and 3 for
// Help.
QList<QMenu *> installedMenus(const class MenuBar1 &bar, QMainWindow &window)
{
    QList<QMenu *> menus;
    for (const QAction *action : bar.install(window)->actions())
        menus << action->menu();
    return menus;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. After translatedMenus the shared
// bar carries the translated texts, so later tests find items by name and never by text.
class TestMenuBar : public QObject
{
    Q_OBJECT

private slots:
    void builtMenus()
    {
        // A fresh bar shows the texts as built, even if the shared one has been translated. It is
        // declared before the window and so outlives it.
        const auto bar = std::make_unique<class MenuBar1>();
        QMainWindow window;
        const QList<QMenu *> menus = installedMenus(*bar, window);
        // A failed QCOMPARE leaves the test at once, so the indexes below can't run past the end
        // of the list.
        QCOMPARE(menus.size(), 4);

        QCOMPARE(describe(*menus[0]), QStringList({
            QStringLiteral("FileMenu|Fichier"),
            QStringLiteral("FichierShowlog|Show log|Ctrl+L"),
            QStringLiteral("UntitledSeparator2|-|"),
            QStringLiteral("FileFermer|Fermer|Ctrl+W"),
            QStringLiteral("FileAbout|À propos de Brivel|"),
            QStringLiteral("FichierSignalerunbogueàlauteur|Signaler un bug à l'auteur...|"),
            QStringLiteral("FichierCheckForUpdates|Check For Updates|"),
            QStringLiteral("UntitledSeparator|-|"),
            QStringLiteral("FichierPreferences|Préférences...|Ctrl+,"),
            QStringLiteral("FileQuit|Quitter|Ctrl+Q"),
        }));
        // text() keeps the ampersands that mark the access keys, so they are part of the expected
        // lines: "Cu&t" has its access key on the t.
        QCOMPARE(describe(*menus[1]), QStringList({
            QStringLiteral("EditMenu|Edit"),
            QStringLiteral("EditUndo|&Undo|Ctrl+Z"),
            QStringLiteral("UntitledSeparator0|-|"),
            QStringLiteral("EditCut|Cu&t|Ctrl+X"),
            QStringLiteral("EditCopy|&Copy|Ctrl+C"),
            QStringLiteral("EditPaste|&Paste|Ctrl+V"),
            QStringLiteral("EditDelete|&Delete|"),
            QStringLiteral("UntitledSeparator1|-|"),
            QStringLiteral("EditSelectAll|Select &All|Ctrl+A"),
        }));
        // This menu doesn't go through describe: its name and title are fixed here, its entries
        // are not.
        QCOMPARE(menus[2]->objectName(), QStringLiteral("WindowMenu"));
        QCOMPARE(menus[2]->title(), QStringLiteral("Window"));
        QCOMPARE(describe(*menus[3]), QStringList({
            QStringLiteral("HelpMenu|Help"),
            QStringLiteral("AideAfficherlaide|Brivel Help|F1"),
        }));
    }

    void applicationMenuRoles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAction::MenuRole>("role");
        // On macOS Qt moves items into the application menu by role. The default role guesses from
        // the text, which changes with the language, so each item is expected to have a definite
        // role.
        QTest::newRow("about") << QStringLiteral("FileAbout") << QAction::AboutRole;
        QTest::newRow("report a bug") << QStringLiteral("FichierSignalerunbogueàlauteur") << QAction::ApplicationSpecificRole;
        QTest::newRow("check for updates") << QStringLiteral("FichierCheckForUpdates") << QAction::ApplicationSpecificRole;
        QTest::newRow("preferences") << QStringLiteral("FichierPreferences") << QAction::PreferencesRole;
        QTest::newRow("quit") << QStringLiteral("FileQuit") << QAction::QuitRole;
        // Ordinary items stay where they are, whatever their text.
        QTest::newRow("show log") << QStringLiteral("FichierShowlog") << QAction::NoRole;
        QTest::newRow("close") << QStringLiteral("FileFermer") << QAction::NoRole;
        QTest::newRow("copy") << QStringLiteral("EditCopy") << QAction::NoRole;
    }

    void applicationMenuRoles()
    {
        QFETCH(QString, name);
        QFETCH(QAction::MenuRole, role);
        QCOMPARE(MenuBar1().item(name).menuRole(), role);
    }

    // Without a translation, as after every start-up in English.
    void translatedMenus()
    {
        App app;
        // Takes no bar as an argument: the new texts are looked for in the shared instance below.
        app.TranslateMenus();

        QMainWindow window;
        const QList<QMenu *> menus = installedMenus(MenuBar1(), window);
        // Without a translation the About text takes the name of the running executable: for one
        // called tst_menubar the line is "FileAbout|About tst_menubar...|".
        const QString about = QStringLiteral("FileAbout|About ") + QFileInfo(QCoreApplication::applicationFilePath()).fileName()
            + QStringLiteral("...|");
        QCOMPARE(describe(*menus[0]), QStringList({
            QStringLiteral("FileMenu|File"),
            QStringLiteral("FichierShowlog|Show Log|Ctrl+L"),
            QStringLiteral("UntitledSeparator2|-|"),
            QStringLiteral("FileFermer|Close|Ctrl+W"),
            about,
            QStringLiteral("FichierSignalerunbogueàlauteur|Report a bug...|"),
            QStringLiteral("FichierCheckForUpdates|Check for updates...|"),
            QStringLiteral("UntitledSeparator|-|"),
            QStringLiteral("FichierPreferences|Preferences...|Ctrl+,"),
            QStringLiteral("FileQuit|Quit|Ctrl+Q"),
        }));
        // The access keys are gone ("Cu&t" is now "Cut"), while names, order and shortcuts must be
        // the same as in builtMenus.
        QCOMPARE(describe(*menus[1]), QStringList({
            QStringLiteral("EditMenu|Edit"),
            QStringLiteral("EditUndo|Undo|Ctrl+Z"),
            QStringLiteral("UntitledSeparator0|-|"),
            QStringLiteral("EditCut|Cut|Ctrl+X"),
            QStringLiteral("EditCopy|Copy|Ctrl+C"),
            QStringLiteral("EditPaste|Paste|Ctrl+V"),
            QStringLiteral("EditDelete|Delete|"),
            QStringLiteral("UntitledSeparator1|-|"),
            QStringLiteral("EditSelectAll|Select All|Ctrl+A"),
        }));
        QCOMPARE(menus[2]->title(), QStringLiteral("Window"));
        QCOMPARE(describe(*menus[3]), QStringList({
            QStringLiteral("HelpMenu|Help"),
            QStringLiteral("AideAfficherlaide|Brivel Help|F1"),
        }));

        // A menu can be disabled through its own action even when its items are enabled, so both
        // are checked.
        for (const QMenu *menu : menus)
            QVERIFY(menu->menuAction()->isEnabled());
        for (const QMenu *menu : {menus[0], menus[1]})
            for (const QAction *item : menu->actions())
                QVERIFY2(item->isEnabled(), qPrintable(item->objectName()));
    }

    void unknownItemIsMissing()
    {
        // item returns a reference, so it has no null to give back for an unknown name and throws
        // instead.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, MenuBar1().item(QStringLiteral("NoSuchItem")));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, MenuBar1().item(QString()));
    }

    // Every window shows the one instance: the same items, with their shortcuts.
    void everyWindowShowsTheSameMenus()
    {
        QCOMPARE(&MenuBar1(), &MenuBar1());
        QMainWindow first;
        QWidget second;
        // A plain QWidget has no menuBar() of its own. Its layout holds the bar, so the layout
        // must exist before install.
        new QVBoxLayout(&second);
        QWidget withoutBar; // a panel of its own: the shortcuts work there too
        const QMenuBar *firstBar = MenuBar1().install(first);
        const QMenuBar *secondBar = MenuBar1().install(second);
        QCOMPARE(first.menuBar(), firstBar);
        QCOMPARE(second.layout()->menuBar(), secondBar);
        // Compares pointers: the two bars share the same QAction objects, so a change to an item
        // shows in both windows.
        QCOMPARE(firstBar->actions(), secondBar->actions());

        QAction &showLog = MenuBar1().item(QStringLiteral("FichierShowlog"));
        QSignalSpy chosen(&showLog, &QAction::triggered);
        for (QWidget *window : {static_cast<QWidget *>(&first), &second, &withoutBar}) {
            window->show();
            window->activateWindow();
            // Shortcuts go to the active window, and activation comes from the window system some
            // time after the request.
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
        }
        // One for each window. A shortcut that Qt found ambiguous would not trigger the item and
        // would make the count smaller.
        QCOMPARE(chosen.count(), 3);
    }

    void editItemsActOnTheFocusedField()
    {
        QMainWindow window;
        MenuBar1().install(window);
        auto *field = new QLineEdit(QStringLiteral("hello"));
        window.setCentralWidget(field);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        // The Edit items are not told which field to act on, so the focus must have arrived before
        // the first one is chosen.
        QTRY_COMPARE(QApplication::focusWidget(), field);

        // fromLatin1 is enough for the plain ASCII names used here; a name with an accent, such as
        // the bug report item's, would not survive it.
        const auto choose = [](const char *name) { MenuBar1().item(QString::fromLatin1(name)).trigger(); };
        choose("EditSelectAll");
        QCOMPARE(field->selectedText(), QStringLiteral("hello"));
        choose("EditCut");
        QCOMPARE(field->text(), QString());
        choose("EditPaste");
        choose("EditPaste");
        QCOMPARE(field->text(), QStringLiteral("hellohello"));
        // Takes back the second paste only, so "hellohello" becomes "hello".
        choose("EditUndo");
        QCOMPARE(field->text(), QStringLiteral("hello"));
        choose("EditSelectAll");
        choose("EditCopy");
        // Delete empties the field but must leave the clipboard alone, which still holds the
        // copied "hello".
        choose("EditDelete");
        QCOMPARE(field->text(), QString());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("hello"));
    }
};

QTEST_MAIN(TestMenuBar)
#include "tst_menubar.moc"
