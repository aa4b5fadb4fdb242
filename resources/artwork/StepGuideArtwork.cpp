#include "Artwork.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The step pictures are 68 pixels square, centred over their captions.
constexpr int side = 68;
// The add-destination button under the destination list.
constexpr QSize addButtonSize(31, 20);

// A round badge with a light rim, shaded from `top` to `bottom`.
QImage badge(const QColor &top, const QColor &bottom, const QColor &rim)
{
    QImage image = Artwork::transparentImage(side, side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(rim, 3));
    painter.setBrush(Artwork::verticalGradient(6, side - 6, top, bottom));
    painter.drawEllipse(QRectF(6, 6, side - 12, side - 12));
    return image;
}

// The figure of a step not yet done, written with round strokes on a grey badge.
QImage numbered(int step)
{
    QImage image = badge(QColor(238, 238, 238), QColor(196, 196, 196), QColor(164, 164, 164));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(104, 104, 104), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath figure;
    switch (step) {
    case 1:
        figure.moveTo(28, 25);
        figure.lineTo(35, 20);
        figure.lineTo(35, 48);
        figure.moveTo(27, 48);
        figure.lineTo(43, 48);
        break;
    case 2:
        figure.moveTo(25, 27);
        figure.cubicTo(25, 16, 43, 16, 43, 27);
        figure.cubicTo(43, 34, 33, 38, 25, 48);
        figure.lineTo(44, 48);
        break;
    default:
        figure.moveTo(25, 24);
        figure.cubicTo(27, 15, 44, 16, 43, 26);
        figure.cubicTo(42, 32, 36, 33, 32, 33);
        figure.cubicTo(38, 33, 45, 35, 44, 42);
        figure.cubicTo(43, 51, 27, 52, 24, 43);
        break;
    }
    painter.drawPath(figure);
    return image;
}

// A step that is done: a white tick on a green badge.
QImage done()
{
    QImage image = badge(QColor(132, 210, 98), QColor(54, 146, 42), QColor(40, 112, 32));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(21, 35);
    tick.lineTo(30, 44);
    tick.lineTo(47, 24);
    painter.drawPath(tick);
    return image;
}

// A light plus on the dark strip; held, it lights up in a hollow.
QImage addDark(bool pressed)
{
    QImage image = Artwork::transparentImage(addButtonSize.width(), addButtonSize.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (pressed) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 90));
        painter.drawRoundedRect(QRectF(4, 1, 23, 18), 4, 4);
    }
    const QPointF centre(addButtonSize.width() / 2.0, addButtonSize.height() / 2.0);
    const auto plus = [&painter, centre](QPointF offset, const QColor &ink) {
        painter.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(centre + offset + QPointF(-6, 0), centre + offset + QPointF(6, 0));
        painter.drawLine(centre + offset + QPointF(0, -6), centre + offset + QPointF(0, 6));
    };
    plus(QPointF(0, 1), QColor(0, 0, 0, 150));
    plus(QPointF(0, 0), pressed ? QColor(255, 255, 255) : QColor(200, 200, 200));
    return image;
}

} // namespace

namespace Artwork {

QList<Picture> stepGuidePictures()
{
    return {
        {QStringLiteral("n1.png"), [] { return numbered(1); }},
        {QStringLiteral("n2.png"), [] { return numbered(2); }},
        {QStringLiteral("n3.png"), [] { return numbered(3); }},
        {QStringLiteral("Check.png"), done},
        {QStringLiteral("AddDark-N.png"), [] { return addDark(false); }},
        {QStringLiteral("AddDark-P.png"), [] { return addDark(true); }},
    };
}

} // namespace Artwork
