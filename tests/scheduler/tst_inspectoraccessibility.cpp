// The profile panel as assistive technology sees it: each control with its
// role, name and state, each field read with its label, and the presses.

#include "HUDButton.h"
#include "Strings.h"

#include "AccessibleTree.h"
#include "InspectorFixture.h"

namespace {

QAccessibleInterface *objectOf(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

} // namespace

class TestInspectorAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // Opened by the main window's info button, pressed as a screen reader
    // presses it; nothing selected yet.
    void controlsAreNamed_data()
    {
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("check box") << QAccessible::CheckBox << Strings::ActivateScheduledCopyStr() << false;
        QTest::newRow("every hours") << QAccessible::RadioButton << Strings::EveryStr() << false;
        QTest::newRow("on a day") << QAccessible::RadioButton << "On a day" << false;
        QTest::newRow("weekday pop-up") << QAccessible::ComboBox << "Day" << false;
        QTest::newRow("add") << QAccessible::Button << Strings::AddStr() << true;
        QTest::newRow("delete") << QAccessible::Button << Strings::DeleteStr() << false;
        QTest::newRow("close box") << QAccessible::Button << "Close" << true;
    }

    void controlsAreNamed()
    {
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        InspectorScene scene;
        const AccessibleTree window(&scene.window);
        QVERIFY(pressAccessible(window.find(QAccessible::Button, QStringLiteral("Profiles"))));
        QTRY_VERIFY(scene.made && scene.made->isVisible());

        const AccessibleTree panel(scene.made);
        QVERIFY2(panel.misplaced.isEmpty(), qPrintable(panel.misplaced.join(QLatin1Char('\n'))));
        QAccessibleInterface *control = panel.find(role, name);
        QVERIFY(control);
        QCOMPARE(!control->state().disabled, enabled);
        QVERIFY(!control->state().focusable);
        QCOMPARE(!control->actionInterface()->actionNames().isEmpty(), enabled);
    }

    // Each field is read with the label beside it.
    void fieldsHaveTheirLabels_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");
        QTest::newRow("profile name") << "NameField" << "StaticText1";
        QTest::newRow("hours") << "HoursField" << "HoursText";
        QTest::newRow("time") << "HourField" << "HourText";
    }

    void fieldsHaveTheirLabels()
    {
        QFETCH(QString, field);
        QFETCH(QString, label);
        InspectorScene scene;
        Panel &panel = scene.open();
        QAccessibleInterface *fieldObject = objectOf(panel.findChild<QLineEdit *>(field));
        QAccessibleInterface *labelObject = objectOf(panel.findChild<QLabel *>(label));
        QVERIFY(fieldObject && labelObject);
        QCOMPARE(fieldObject->role(), QAccessible::EditableText);
        bool labelled = false;
        for (const auto &[other, relation] : fieldObject->relations(QAccessible::Label))
            labelled = labelled || other == labelObject;
        QVERIFY(labelled);
    }

    // The presses do what clicks do: the check box switches the schedule on,
    // a radio button chooses its mode, Add adds a profile and selects it, the
    // close box closes the panel.
    void controlsArePressed()
    {
        InspectorScene scene;
        scene.addCopyProfile(QStringLiteral("Mail copy"), 0);
        Panel &panel = scene.open();
        clickRow(*panel.ListBox1, 0);
        const AccessibleTree tree(&panel);
        QAccessibleInterface *check = tree.find(QAccessible::CheckBox, Strings::ActivateScheduledCopyStr());
        QAccessibleInterface *every = tree.find(QAccessible::RadioButton, Strings::EveryStr());
        QVERIFY(check && every);
        QVERIFY(check->state().checkable && !check->state().checked && !check->state().disabled);
        QCOMPARE(check->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});

        QVERIFY(pressAccessible(check));
        QVERIFY(check->state().checked);
        QVERIFY(StandartMethods::AutoSyncMode.value(0) != 0);
        QVERIFY(!every->state().disabled);
        // A press on the selected radio selects the other one, as a click does.
        const bool wasEvery = every->state().checked;
        QVERIFY(pressAccessible(every));
        QCOMPARE(every->state().checked, !wasEvery);
        QCOMPARE(StandartMethods::AutoSyncMode.value(0), wasEvery ? 2 : 1);

        QVERIFY(pressAccessible(tree.find(QAccessible::Button, Strings::AddStr())));
        QCOMPARE(panel.ListBox1->LastIndex(), 1);
        QCOMPARE(panel.ListBox1->ListIndex, 1);

        QVERIFY(pressAccessible(tree.find(QAccessible::Button, QStringLiteral("Close"))));
        QTRY_VERIFY(!scene.made);
    }
};

QTEST_MAIN(TestInspectorAccessibility)
#include "tst_inspectoraccessibility.moc"
