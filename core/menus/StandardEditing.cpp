/*
 * Sends the focused widget a key press made from the platform's first key for the command; a
 * command without a key there sends nothing.
 */
#include "StandardEditing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

void sendStandardKey(QKeySequence::StandardKey key)
{
    QWidget *focused = QApplication::focusWidget();
    const QKeySequence sequence(key);
    if (!focused || sequence.isEmpty())
        return;
    const QKeyCombination combination = sequence[0];
    QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
    QCoreApplication::sendEvent(focused, &press);
}
