/*
 * Paints a bordered rectangle in two layers, without a pen.
 */
#include "FilledRectangle.h"

#include <QPainter>

FilledRectangle::FilledRectangle(QWidget *parent, const QColor &fill, const QColor &border)
    : QWidget(parent)
    , m_fill(fill)
    , m_border(border)
{
}

void FilledRectangle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_border);
    // Painted second, one pixel in from each side: a 10 by 10 control keeps an 8 by 8 inside.
    painter.fillRect(rect().adjusted(1, 1, -1, -1), m_fill);
}
