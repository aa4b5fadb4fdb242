#include "PanelBottomBar.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The rows along the top that stay square.
const int squareTop = 22;
// The panel's corners: ovals of 20 x 20 pixels.
const qreal cornerRadius = 10;

} // namespace

PanelBottomBar::PanelBottomBar(QWidget *parent)
    : QWidget(parent)
{
}

void PanelBottomBar::paintEvent(QPaintEvent *)
{
    const QRect whole = rect();
    QPainterPath veil;
    veil.addRoundedRect(whole, cornerRadius, cornerRadius);
    veil.addRect(QRect(0, 0, whole.width(), squareTop));
    veil.setFillRule(Qt::WindingFill);

    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.fillPath(veil.simplified(), QColor(0, 0, 0, 51));
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QColor(178, 178, 178));
    g.drawLine(0, 0, whole.width(), 0);
}
