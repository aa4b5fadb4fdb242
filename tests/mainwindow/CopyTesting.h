#pragma once

#include "ActionBarGeometry.h"
#include "F_Auth.h"
#include "F_Princ.h"
#include "SourceTree.h"

#include "WindowControls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

// The row of the source tree that shows `name`; -1 when none does.
inline int sourceRow(const SourceTree &tree, const QString &name)
{
    for (int row = 0; row < tree.ListCount(); ++row) {
        if (tree.Cell(row, 0) == name)
            return row;
    }
    return -1;
}

// Clicks a copy button of the action bar at the centre of its part of the
// capsule: Left for Receive, Restore or Stop copy, Right for Send or Archive.
inline void clickCopyButton(class F_Princ &window, ActionBarGeometry::Button button)
{
    const ActionBarGeometry::Layout layout = window.Bottombar->layout();
    QVERIFY(button == ActionBarGeometry::Button::Left || layout.rightMiddle);
    const QPoint at = (button == ActionBarGeometry::Button::Left ? layout.leftMiddle : *layout.rightMiddle).center();
    QCOMPARE(ActionBarGeometry::buttonAtPress(layout, window.Bottombar->enabling(), at), button);
    QTest::mouseClick(window.Bottombar, Qt::LeftButton, {}, at);
}

// The credentials window a copy shows; null when none comes.
inline F_Auth *credentialsWindow()
{
    if (!QTest::qWaitFor([] { return !shownWindowsOf<F_Auth>().isEmpty(); }, 5000))
        return nullptr;
    const QList<F_Auth *> shown = shownWindowsOf<F_Auth>();
    return shown.size() == 1 ? shown.first() : nullptr;
}

// Types the name and the password into the credentials window, ticks
// "Remember this password in my keychain" when asked to, and presses Connect.
inline void connectAs(F_Auth &window, const QString &name, const QString &password, bool remember = false)
{
    typeInto(window.EditField1, name);
    typeInto(window.EditField2, password);
    if (remember)
        click(&window, "CheckBox1");
    click(&window, "PushButton2");
}
