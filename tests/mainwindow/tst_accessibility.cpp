// The controls the main window paints itself have names and descriptions
// that a screen reader can give, each where the control is drawn.
#include "ActionBar.h"
#include "DestKind.h"
#include "DestinationHeader.h"
#include "DestinationKindChooser.h"
#include "F_Princ.h"
#include "Strings.h"

#include "AccessibleTree.h"
#include "CopyTesting.h"
#include "DestinationTesting.h"
#include "SourceTreeTesting.h"

#include <QAccessible>
#include <QLabel>
#include <QtTest>

namespace {

// The painted parts among the children of `widget`'s accessible object:
// those that are no widget of their own.
QList<QAccessibleInterface *> partsOf(QWidget *widget)
{
    QAccessibleInterface *object = QAccessible::queryAccessibleInterface(widget);
    QList<QAccessibleInterface *> parts;
    for (int i = 0; i < object->childCount(); ++i) {
        if (!object->child(i)->object())
            parts.append(object->child(i));
    }
    return parts;
}

// "name|description" of each painted part of `widget`.
QStringList described(QWidget *widget)
{
    QStringList lines;
    for (const QAccessibleInterface *part : partsOf(widget))
        lines.append(part->text(QAccessible::Name) + QLatin1Char('|') + part->text(QAccessible::Description));
    return lines;
}

QAccessibleInterface *part(QWidget *widget, int index)
{
    return partsOf(widget).value(index);
}

// The centre of a part, in its widget's coordinates.
QPoint centreOf(QWidget *widget, int index)
{
    return widget->mapFromGlobal(part(widget, index)->rect().center());
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/brivel-system-bus");
    }

    // Every control of the window, real widget or painted, is in the tree
    // below the window's content, where its parent says it is.
    void wholeWindowIsInTheTree_data()
    {
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("focusable");
        QTest::addColumn<bool>("pressable");
        QTest::newRow("source list") << QAccessible::Tree << "Sources" << true << false;
        // Out of sight until the drawer opens, it takes no focus until then.
        QTest::newRow("destination list") << QAccessible::Tree << "Destinations" << false << false;
        QTest::newRow("destination kind") << QAccessible::RadioButton << Strings::ComputerStr() << false << true;
        QTest::newRow("add button") << QAccessible::Button << "Add" << false << true;
        QTest::newRow("info button") << QAccessible::Button << "Profiles" << false << true;
        QTest::newRow("copy button, disabled") << QAccessible::Button << Strings::SendStr() << false << false;
        QTest::newRow("status line") << QAccessible::StatusBar << Strings::CopyCanceledStr() << false << false;
        QTest::newRow("progress bar") << QAccessible::ProgressBar << "Copy progress" << false << false;
        QTest::newRow("step") << QAccessible::StaticText << "Step 1, to do" << false << false;
    }

    void wholeWindowIsInTheTree()
    {
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QFETCH(bool, focusable);
        QFETCH(bool, pressable);
        TestHome home;
        StartedApp started;
        class F_Princ window;
        QTRY_VERIFY(window.isVisible());
        window.StatusIt(Strings::CopyCanceledStr());

        // The window's content under its menu bar (whose menus are Qt's own).
        QWidget *content = window.findChild<QWidget *>(QStringLiteral("content"));
        QAccessibleInterface *contentObject = QAccessible::queryAccessibleInterface(content);
        QCOMPARE(contentObject->parent(), QAccessible::queryAccessibleInterface(&window));
        QVERIFY(contentObject->parent()->indexOfChild(contentObject) >= 0);
        const AccessibleTree tree(content);
        QVERIFY2(tree.misplaced.isEmpty(), qPrintable(tree.misplaced.join(QLatin1Char('\n'))));
        QAccessibleInterface *found = tree.find(role, name);
        QVERIFY(found);
        QCOMPARE(found->state().focusable, focusable);
        QCOMPARE(found->actionInterface() && found->actionInterface()->actionNames().contains(
                     QAccessibleActionInterface::pressAction()),
                 pressable);
        // The focused list is the one in the tree, at its place.
        QAccessibleInterface *sources = QAccessible::queryAccessibleInterface(&window.ListBox3());
        QVERIFY(tree.all.contains(sources));
        QVERIFY(sources->parent()->indexOfChild(sources) >= 0);
    }

    // A ticked row reads as checked, every item row as one that can be; the
    // list offers only what it shows, no hidden cell or numbered header.
    void sourceListReadsAsAList()
    {
        TestHome home;
        StartedApp started;
        addFolders(started.app, {"Photos"});
        class F_Princ window;
        QTRY_VERIFY(window.isVisible());
        clickCheckBox(window.ListBox3(), sourceRow(window.ListBox3(), QStringLiteral("Photos")));

        const AccessibleTree list(&window.ListBox3());
        const QAccessibleInterface *photos = list.find(QAccessible::TreeItem, QStringLiteral("Photos"));
        QVERIFY(photos);
        QVERIFY(photos->state().checkable && photos->state().checked);
        const QAccessibleInterface *mail = list.find(QAccessible::TreeItem, window.ListBox3().Cell(1, 0));
        QVERIFY(mail);
        QVERIFY(mail->state().checkable && !mail->state().checked);
        const QAccessibleInterface *header = list.find(QAccessible::TreeItem, window.ListBox3().Cell(0, 0));
        QVERIFY(header && !header->state().checkable);
        QStringList names;
        for (const QAccessibleInterface *object : list.all)
            names.append(object->text(QAccessible::Name));
        for (const char *hidden : {"", "-1", "0", "1", "2", "3"})
            QVERIFY2(!names.contains(QLatin1String(hidden)), qPrintable(names.join(QLatin1Char('|'))));
    }

    // A painted button's press does what a click does; a disabled one offers none.
    void paintedButtonsArePressed()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        QTRY_VERIFY(window.isVisible());
        const AccessibleTree tree(&window);
        QAccessibleInterface *computer = tree.find(QAccessible::RadioButton, Strings::ComputerStr());
        QVERIFY(computer);
        computer->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!window.Timer1->isActive() && !window.Timer2->isActive());
        QCOMPARE(window.Index(), qint32(DestKindComputer));
        QVERIFY(computer->state().checked);
        // The destination list's header says what to choose there.
        QVERIFY(AccessibleTree(&window).find(QAccessible::StaticText, DestinationHeader::text(DestKindComputer)));

        QAccessibleInterface *send = tree.find(QAccessible::Button, Strings::SendStr());
        QVERIFY(send && send->state().disabled);
        QVERIFY(send->actionInterface()->actionNames().isEmpty());
    }

    // The three kinds, checked as shown; a click on a kind's part chooses it.
    void kindChooser()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        QTRY_VERIFY(window.isVisible());
        QWidget *chooser = window.TopBar;
        QCOMPARE(QAccessible::queryAccessibleInterface(chooser)->text(QAccessible::Name),
                 Strings::SelectADestinationTypeStr());
        QCOMPARE(described(chooser), (QStringList{Strings::FolderStr() + "|" + Strings::CopyDataToAFolderStr(),
                                                  Strings::ComputerStr() + "|" + Strings::CopyDataToAComputerStr(),
                                                  Strings::UserAccountStr() + "|" + Strings::CopyDataToAnotherAccountStr()}));
        QCOMPARE(part(chooser, 0)->role(), QAccessible::RadioButton);
        QVERIFY(!part(chooser, 1)->state().checked);

        QTest::mouseClick(chooser, Qt::LeftButton, {}, centreOf(chooser, 1));
        QTRY_VERIFY(!window.Timer1->isActive() && !window.Timer2->isActive());
        QCOMPARE(window.Index(), qint32(DestKindComputer));
        QVERIFY(part(chooser, 1)->state().checked);
        QVERIFY(!part(chooser, 0)->state().checked);

        QTest::mouseClick(chooser, Qt::LeftButton, {}, centreOf(chooser, 0));
        QTRY_VERIFY(!window.Timer1->isActive() && !window.Timer2->isActive());
        QCOMPARE(window.Index(), qint32(DestKindFolder));
    }

    // The add and info buttons and the copy buttons, named by their captions
    // of the moment, each where a press lands on it.
    void actionBar()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        QTRY_VERIFY(window.isVisible());
        ActionBar *bar = window.Bottombar;
        QCOMPARE(described(bar), (QStringList{"Add|Add applications or a folder to the sources",
                                              "Profiles|Show the profiles and their schedules",
                                              "Receive|Copy the ticked sources back here from the chosen destination",
                                              "Send|Copy the ticked sources to the chosen destination",
                                              "|Status"}));
        QVERIFY(!part(bar, 0)->state().disabled);
        QVERIFY(part(bar, 3)->state().disabled);
        const ActionBarGeometry::Button buttons[] = {ActionBarGeometry::Button::Add, ActionBarGeometry::Button::Info,
                                                     ActionBarGeometry::Button::Left, ActionBarGeometry::Button::Right};
        ActionBarGeometry::Enabling all;
        all.copy = true;
        for (int i = 0; i < 4; ++i)
            QCOMPARE(ActionBarGeometry::buttonAtPress(bar->layout(), all, centreOf(bar, i)), buttons[i]);

        showKind(window, DestKindFolder);
        QCOMPARE(part(bar, 2)->text(QAccessible::Name), Strings::RestoreStr());
        QCOMPARE(part(bar, 3)->text(QAccessible::Name), Strings::ArchiveStr());
    }

    // The steps say whether they are done; the add-destination button shows with the drawer.
    void stepGuideAndAddDestination()
    {
        TestHome home;
        StartedApp started;
        addFolders(started.app, {"Photos"});
        class F_Princ window;
        QTRY_VERIFY(window.isVisible());
        QWidget *content = window.findChild<QWidget *>(QStringLiteral("content"));
        QCOMPARE(described(content), (QStringList{"Step 1, to do|" + window.StaticText4->text(),
                                                  "Step 2, to do|" + window.StaticText5->text(),
                                                  "Step 3, to do|" + window.StaticText6->text()}));

        clickCheckBox(window.ListBox3(), sourceRow(window.ListBox3(), QStringLiteral("Photos")));
        showKind(window, DestKindComputer);
        QCOMPARE(part(content, 0)->text(QAccessible::Name), QStringLiteral("Step 1, done"));
        QCOMPARE(part(content, 1)->text(QAccessible::Name), QStringLiteral("Step 2, done"));
        QCOMPARE(partsOf(content).size(), 4);
        QAccessibleInterface *add = part(content, 3);
        QCOMPARE(add->text(QAccessible::Name), QStringLiteral("Add a destination"));
        QCOMPARE(add->text(QAccessible::Description), QStringLiteral("Add the address of a computer"));
        QVERIFY(window.addDestinationButton().contains(centreOf(content, 3), true));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
