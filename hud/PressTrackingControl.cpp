/*
 * Turns left-button events into the Down state and the hooks pressed and clicked, which subclasses
 * override. Press runs the same sequence in one go, without a mouse.
 */
#include "PressTrackingControl.h"

#include "AccessibleControl.h"

#include <QMouseEvent>
#include <QtMath>

PressTrackingControl::PressTrackingControl(QWidget *parent)
    : QWidget(parent)
{
    installControlAccessibility();
}

void PressTrackingControl::Press()
{
    // Calls from code do not pass Qt's filter for disabled widgets, so the test is made here.
    if (!isEnabled())
        return;
    Down = true;
    update();
    pressed();
    clicked();
    endPress();
}

bool PressTrackingControl::isInside(QPoint point, QSize size)
{
    return point.x() > 0 && point.x() < size.width() && point.y() > 0 && point.y() < size.height();
}

void PressTrackingControl::endPress()
{
    Down = false;
    update();
}

void PressTrackingControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    Down = true;
    update();
    pressed();
}

void PressTrackingControl::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // Rounding down keeps the pointer in its pixel: 19.6 in a control 20 wide is 19, inside, where
    // rounding to nearest would give 20, outside.
    const QPointF at = event->position();
    Down = isInside(QPoint(qFloor(at.x()), qFloor(at.y())), size());
    update();
}

void PressTrackingControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !Down)
        return;
    // The click comes before endPress so that an override still finds Down set.
    clicked();
    endPress();
}

bool PressTrackingControl::event(QEvent *event)
{
    // Qt tells a window's controls of its activation with these two.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        update();
    return QWidget::event(event);
}
