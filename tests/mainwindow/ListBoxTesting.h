#pragma once

#include "ListBox.h"

#include <QLineEdit>
#include <QPointer>
#include <QtTest>

// Types `text` into row `row` of the list, putting it into editing unless a
// cell already is, and ends the edit with Return.
inline void typeInto(ListBox &list, int row, const QString &text)
{
    if (!list.viewport()->findChild<QLineEdit *>())
        list.EditCell(row);
    const QPointer<QLineEdit> editor = list.viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!editor);
}
