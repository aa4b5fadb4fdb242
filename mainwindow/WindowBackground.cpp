/*
 * Hands each paint of the canvas to the Paint callback, if set.
 */
#include "WindowBackground.h"

#include <QPainter>

WindowBackground::WindowBackground(QWidget *parent)
    : Canvas(parent)
{
}

void WindowBackground::paintEvent(QPaintEvent *)
{
    if (!Paint)
        return;
    QPainter g(this);
    Paint(g);
}
