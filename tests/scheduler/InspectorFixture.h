#pragma once

#include "AgentRegeneration.h"
#include "AppSupFold.h"
#include "F_Inspec.h"
#include "F_Princ.h"
#include "HUDCheckBox.h"
#include "HUDPopupMenu.h"
#include "HUDRadioButton.h"
#include "ProfilesTable.h"
#include "StandartMethods.h"
#include "TransparentListbox.h"

#include "RecordingPrompt.h"
#include "ScheduleFixture.h"
#include "StartedApp.h"
#include "SystemctlStandIn.h"
#include "TestFiles.h"
#include "TestHome.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// The panel's class; F_Inspec alone names its accessor.
using Panel = class F_Inspec;

// What the inspector's tests share: the opened application in a fresh home
// with its real main window, the regeneration of the launch agents (the
// recording systemctl stands in for the user service manager), the prompt
// answered, and the panel opened through its accessor as the info button
// opens it.
struct InspectorScene
{
    InspectorScene()
    {
        AuxiliaryWindowFactories factories;
        factories.newVersion = [this] { return &started.updates; };
        factories.inspector = [this] {
            made = new Panel(started.app, regeneration);
            return made.data();
        };
        setAuxiliaryWindowFactories(factories);
    }
    ~InspectorScene() { delete made; }

    // The panel, opened and in front.
    Panel &open()
    {
        F_Inspec().Show();
        [this] { QVERIFY(QTest::qWaitForWindowActive(made)); }();
        return *made;
    }
    // A profile that passes the activation test, with its schedule as given.
    void addCopyProfile(const QString &name, qint32 mode, qint32 hours = 1, const QString &day = "0-0")
    {
        addProfile({.name = name, .dest = backupDest(home), .appsPath = QStringLiteral("Library/Mail"), .mode = mode,
                    .hours = hours, .day = day, .apps = QStringLiteral("Mail")});
    }
    QString profilesFile() const { return AppSupFold() + QStringLiteral("/Profiles.xml"); }

    SystemctlStandIn systemctl;
    TestHome home;
    StartedApp started;
    class F_Princ window;
    AgentRegeneration regeneration{started.app};
    RecordingPrompt prompt;
    QPointer<Panel> made;
};

// A click at the centre of the control, as a user makes it.
inline void click(QWidget &control)
{
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
}

// A click on row `row` of the list, or below the last row for -1.
inline void clickRow(TransparentListbox &list, int row)
{
    const int y = row < 0 ? list.height() - 2 : (row - list.ScrollingIndex) * list.RowHeight + list.RowHeight / 2;
    QTest::mouseClick(&list, Qt::LeftButton, {}, QPoint(list.layout().rowWidth / 2, y));
}

// Picks `day` in the day pop-up's menu.
inline void chooseDay(Panel &panel, const QString &day)
{
    QTest::mousePress(panel.PopupMenu1, Qt::LeftButton, {}, panel.PopupMenu1->rect().center());
    QMenu &menu = *panel.ContextualMenu1;
    QTRY_VERIFY(menu.isVisible());
    for (QAction *row : menu.actions()) {
        if (row->text() == day) {
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(row).center());
            QTRY_VERIFY(!menu.isVisible());
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no day %1 in the menu").arg(day)));
}

// Types `text` over the field's whole text; an empty text clears it.
inline void typeOver(QLineEdit &field, const QString &text)
{
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClicks(&field, text);
}

// What the panel shows of the selected profile: the name, then each schedule
// control's value, with "(off)" after a disabled one.
inline QStringList shown(const Panel &panel)
{
    const auto state = [](const QWidget *control, const QString &value) {
        return control->isEnabled() ? value : value + QStringLiteral(" (off)");
    };
    const auto mark = [](bool on) { return on ? QStringLiteral("[x]") : QStringLiteral("[ ]"); };
    return {state(panel.NameField, panel.NameField->text()),
            state(panel.DeleteButton, QStringLiteral("Delete")),
            state(panel.CheckBox1, mark(panel.CheckBox1->Value)),
            state(panel.RadioButton1, mark(panel.RadioButton1->Value)),
            state(panel.HoursField, panel.HoursField->text()),
            state(panel.RadioButton2, mark(panel.RadioButton2->Value)),
            state(panel.PopupMenu1, panel.PopupMenu1->Caption),
            state(panel.HourField, panel.HourField->text())};
}
