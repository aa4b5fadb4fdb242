/*
 * Runs a stored drawing function with a painter opened for each paint event.
 */
#include "PaintedCanvas.h"

#include <QPainter>

PaintedCanvas::PaintedCanvas(QWidget *parent, std::function<void(QPainter &g)> paint)
    : QWidget(parent)
    , m_paint(std::move(paint))
{
}

void PaintedCanvas::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    m_paint(g);
}
