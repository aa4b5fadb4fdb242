#include "FWLine.h"

#include <QPainter>

FWLine::FWLine(QWidget *parent)
    : QWidget(parent)
{
}

void FWLine::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_opened)
        return;
    m_opened = true;
    emit OPen();

    m_backdrop = QPixmap(size());
    m_backdrop.fill(Qt::transparent);
    // For an odd height the lighter line is the middle row, the dark one just above.
    const int y1 = height() / 2 - 1;
    const int y2 = height() / 2;
    QPainter painter(&m_backdrop);
    painter.setPen(QColor(0x121212));
    painter.drawLine(0, y1, width(), y1);
    painter.setPen(QColor(0x4A4A4A));
    painter.drawLine(0, y2, width(), y2);
}

void FWLine::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, m_backdrop);
}
