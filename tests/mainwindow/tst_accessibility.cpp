// The controls the main window paints itself have names and descriptions
// that a screen reader can give, each where the control is drawn.
#include "ActionBar.h"
#include "DestinationKindChooser.h"
#include "F_Princ.h"
#include "Strings.h"

#include "CopyTesting.h"
#include "DestinationTesting.h"

#include <QAccessible>
#include <QLabel>
#include <QtTest>

namespace {

// "name|description" of each child of `widget`'s accessible object.
QStringList described(QWidget *widget)
{
    QAccessibleInterface *object = QAccessible::queryAccessibleInterface(widget);
    QStringList lines;
    for (int i = 0; i < object->childCount(); ++i) {
        const QAccessibleInterface *part = object->child(i);
        lines.append(part->text(QAccessible::Name) + QLatin1Char('|') + part->text(QAccessible::Description));
    }
    return lines;
}

QAccessibleInterface *part(QWidget *widget, int index)
{
    return QAccessible::queryAccessibleInterface(widget)->child(index);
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
                                              "Send|Copy the ticked sources to the chosen destination"}));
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
        QCOMPARE(QAccessible::queryAccessibleInterface(content)->childCount(), 4);
        QAccessibleInterface *add = part(content, 3);
        QCOMPARE(add->text(QAccessible::Name), QStringLiteral("Add a destination"));
        QCOMPARE(add->text(QAccessible::Description), QStringLiteral("Add the address of a computer"));
        QVERIFY(window.addDestinationButton().contains(centreOf(content, 3), true));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
