/*
 * Turns left-button events into MouseDown, MouseDrag and MouseUp in whole pixels; m_pressTaken
 * keeps the claim between events, so drags and releases without a claimed press are dropped.
 */
#include "Canvas.h"

#include <QMouseEvent>

Canvas::Canvas(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    m_pressTaken = MouseDown && MouseDown(at.x(), at.y());
}

void Canvas::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressTaken)
        return;
    const QPoint at = event->position().toPoint();
    emit MouseDrag(at.x(), at.y());
}

void Canvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressTaken || event->button() != Qt::LeftButton)
        return;
    // Cleared before the signal, so whatever a MouseUp handler sets off finds the press already
    // over.
    m_pressTaken = false;
    const QPoint at = event->position().toPoint();
    emit MouseUp(at.x(), at.y());
}

void Canvas::click(QPoint at)
{
    if (MouseDown && MouseDown(at.x(), at.y()))
        emit MouseUp(at.x(), at.y());
}
