#include "WindowBackground.h"

#include <QMouseEvent>
#include <QPainter>

WindowBackground::WindowBackground(QWidget *parent)
    : QWidget(parent)
{
}

void WindowBackground::paintEvent(QPaintEvent *)
{
    if (!Paint)
        return;
    QPainter g(this);
    Paint(g);
}

void WindowBackground::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    m_pressTaken = event->button() == Qt::LeftButton && MouseDown && MouseDown(at.x(), at.y());
    event->setAccepted(m_pressTaken);
}

void WindowBackground::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressTaken)
        return;
    const QPoint at = event->position().toPoint();
    emit MouseDrag(at.x(), at.y());
}

void WindowBackground::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressTaken || event->button() != Qt::LeftButton)
        return;
    m_pressTaken = false;
    const QPoint at = event->position().toPoint();
    emit MouseUp(at.x(), at.y());
}
