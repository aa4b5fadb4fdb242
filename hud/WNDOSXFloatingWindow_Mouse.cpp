// Dragging the panel by any point of its own surface.

#include "WNDOSXFloatingWindow.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

void WNDOSXFloatingWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    DownX = qint32(event->position().x());
    DownY = qint32(event->position().y());
    emit MouseDown(DownX, DownY);
}

void WNDOSXFloatingWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // The point pressed stays under the pointer. Measured from the pointer's
    // place on the screen, so that a window system slow to report the
    // panel's new place does not make it jump.
    const QPoint pointer = event->globalPosition().toPoint();
    const int newLeft = pointer.x() - DownX;
    int newTop = pointer.y() - DownY;
    if (newTop != y()) {
        // Never above the top of the main screen's free area; no other bound.
        const int availableTop = QGuiApplication::primaryScreen()->availableGeometry().top();
        newTop = qMax(newTop, availableTop);
    }
    if (newLeft != x() || newTop != y())
        move(newLeft, newTop);
}
