#pragma once

#include "DestinationList.h"
#include "F_Princ.h"
#include "ListBoxTesting.h"

#include <QStringList>
#include <QTimer>
#include <QtTest>

// Each row of the destination list as "cell0|cell1|cell2|flags": "e" when its
// text can be edited, "x" when no copy can go to it.
inline QStringList rows(const DestinationList &list)
{
    QStringList described;
    for (int row = 0; row < list.ListCount(); ++row) {
        const QString flags = QString(list.itemOfRow(row)->flags() & Qt::ItemIsEditable ? "e" : "")
            + (list.isDestination(row) ? "" : "x");
        described.append(list.cells(row).join(QLatin1Char('|')) + QLatin1Char('|') + flags);
    }
    return described;
}

// Shows destination kind `kind` and waits until the drawer and the
// chooser's highlight are at rest.
inline void showKind(class F_Princ &window, qint32 kind)
{
    window.TopBarGoesToIndex(kind);
    QTRY_VERIFY(!window.Timer1->isActive() && !window.Timer2->isActive());
}

// Scrolls row `row` of the destination list into view, as a user would on a
// computer with many accounts, and clicks it at its centre.
inline void clickRow(DestinationList &list, int row)
{
    list.scrollToItem(list.itemOfRow(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.rowRect(row).center());
}
