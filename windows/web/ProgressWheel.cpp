/*
 * Draws a turning wheel from one piece of state, the index of the leading spoke: the timer
 * advances it and asks for a repaint, and painting derives each spoke's opacity from it. Showing
 * and hiding start and stop the timer.
 */
#include "ProgressWheel.h"

#include <QPainter>

ProgressWheel::ProgressWheel(QWidget *parent)
    : QWidget(parent)
{
    m_turn.setInterval(80);
    connect(&m_turn, &QTimer::timeout, this, [this] {
        m_leadingSpoke = (m_leadingSpoke + 1) % spokes;
        update();
    });
}

void ProgressWheel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = qMin(width(), height()) / 2.0;
    painter.translate(width() / 2.0, height() / 2.0);
    QPen pen(Qt::black, qMax(1.5, radius / 4), Qt::SolidLine, Qt::RoundCap);
    for (int i = 0; i < spokes; ++i) {
        // The spokes fade behind the leading one as it goes round.
        const int behind = (m_leadingSpoke - i + spokes) % spokes;
        QColor colour(0x40, 0x40, 0x40);
        colour.setAlphaF(1.0 - 0.75 * behind / spokes);
        pen.setColor(colour);
        painter.setPen(pen);
        painter.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius * 0.85));
        painter.rotate(360.0 / spokes);
    }
}

void ProgressWheel::showEvent(QShowEvent *)
{
    m_turn.start();
}

void ProgressWheel::hideEvent(QHideEvent *)
{
    m_turn.stop();
}
