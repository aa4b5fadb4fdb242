#include "Artwork.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// An arrow along the top of a circle, pointing clockwise, and its twin
// turned half a circle: data going over and coming back.
void drawArrowPair(QPainter &painter, const QPointF &centre, qreal radius)
{
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        painter.translate(centre);
        painter.rotate(180.0 * turn);
        const QRectF circle(-radius, -radius, 2 * radius, 2 * radius);
        QPainterPath arc;
        arc.arcMoveTo(circle, 160);
        arc.arcTo(circle, 160, -120);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(arc);
        // The head at the arc's end, 40 degrees above the right-hand side.
        painter.rotate(-40);
        const QPointF tip(radius, 0);
        const qreal size = radius * 0.45;
        painter.setBrush(painter.pen().color());
        painter.drawPolygon(QPolygonF{tip + QPointF(-size * 0.6, -size * 0.2), tip + QPointF(size * 0.6, -size * 0.2),
                                      tip + QPointF(0, size * 0.7)});
        painter.restore();
    }
}

// The program's icon: white arrows going round on a blue rounded square,
// drawn on a grid of 128 at `size` pixels. Small sizes keep their lines at
// least a pixel or two wide, so the arrows still read.
QImage applicationIcon(int size)
{
    QImage image = Artwork::transparentImage(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scale = size / 128.0;
    painter.scale(scale, scale);
    painter.setPen(QPen(QColor(0x17, 0x45, 0x8f), qMax(3.0, 1.0 / scale)));
    painter.setBrush(Artwork::verticalGradient(0, 128, QColor(0x5f, 0xa8, 0xf0), QColor(0x1f, 0x5a, 0xb8)));
    painter.drawRoundedRect(QRectF(6, 6, 116, 116), 26, 26);
    QPen arrows(Qt::white, qMax(11.0, 2.0 / scale), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(arrows);
    drawArrowPair(painter, QPointF(64, 64), 34);
    return image;
}

// The General preferences: two sliders on a grey panel.
QImage generalPreferences()
{
    QImage image = Artwork::transparentImage(32, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(100, 100, 100), 1));
    painter.setBrush(Artwork::verticalGradient(2, 30, QColor(238, 238, 238), QColor(168, 168, 168)));
    painter.drawRoundedRect(QRectF(2.5, 2.5, 27, 27), 6, 6);
    const struct
    {
        qreal y;
        qreal knob;
    } sliders[] = {{11.5, 19.5}, {20.5, 12.5}};
    for (const auto &slider : sliders) {
        painter.setPen(QPen(QColor(70, 70, 70), 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(8, slider.y), QPointF(24, slider.y));
        painter.setPen(QPen(QColor(60, 60, 60), 1));
        painter.setBrush(QColor(250, 250, 250));
        painter.drawEllipse(QPointF(slider.knob, slider.y), 3.5, 3.5);
    }
    return image;
}

} // namespace

namespace Artwork {

QList<Picture> windowsPictures()
{
    return {
        {QStringLiteral("ApplicationIcon.png"), [] { return applicationIcon(128); }},
        {QStringLiteral("generalprefs.png"), generalPreferences},
    };
}

QList<Picture> themeIcons()
{
    QList<Picture> icons;
    for (const int size : themeIconSizes)
        icons.append({QStringLiteral("hicolor/%1x%1/apps/ApplicationIcon.png").arg(size),
                      [size] { return applicationIcon(size); }});
    return icons;
}

} // namespace Artwork
