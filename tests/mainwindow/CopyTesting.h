#pragma once

#include "ActionBarGeometry.h"
#include "F_Princ.h"
#include "SourceTree.h"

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
