/*
 * Paints five 16 x 16 icons with QPainter and offers them as a list that pairs a file name under
 * BuiltIn/ with the function painting it. Building the list paints nothing; a picture is made when
 * its draw function is called. The drawing functions pass their strokes as a lambda to one helper,
 * which supplies the transparent canvas and an antialiasing painter. They share no state, so they
 * can run in any order.
 */
#include "Artwork.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A 16 x 16 picture drawn by `draw` with antialiasing.
QImage icon(const std::function<void(QPainter &)> &draw)
{
    QImage image = Artwork::transparentImage(16, 16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

// Contacts: a card with a person on it.
QImage contacts()
{
    return icon([](QPainter &painter) {
        painter.setPen(QPen(QColor(90, 70, 40), 1));
        painter.setBrush(Artwork::verticalGradient(1, 15, QColor(250, 236, 200), QColor(222, 196, 140)));
        // Edges lie on half pixels so that the one-pixel pen fills whole ones: the left edge at
        // 1.5 covers x from 1 to 2, the right one at 14.5 covers 14 to 15.
        painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(80, 96, 130));
        painter.drawEllipse(QPointF(8, 6.5), 2.5, 2.5);
        QPainterPath shoulders;
        shoulders.moveTo(3.5, 13.5);
        // The control points lie at y = 9, but the curve peaks at about 10.1, which leaves a gap
        // below the head, whose lowest point is 9.
        shoulders.cubicTo(4, 9, 12, 9, 12.5, 13.5);
        shoulders.closeSubpath();
        painter.drawPath(shoulders);
    });
}

// Calendars: a page with a red band and the days on it.
QImage calendars()
{
    return icon([](QPainter &painter) {
        painter.setPen(QPen(QColor(110, 110, 110), 1));
        painter.setBrush(QColor(252, 252, 252));
        painter.drawRoundedRect(QRectF(1.5, 2.5, 13, 12), 2, 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(206, 54, 46));
        // Starts at (2, 3), just inside the page's outline, so the band does not paint over the
        // border.
        painter.drawRect(QRectF(2, 3, 12, 3.5));
        painter.setBrush(QColor(90, 90, 90));
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                painter.drawRect(QRectF(3.5 + column * 2.5, 8 + row * 2, 1.5, 1.2));
    });
}

// Keyrings: a golden key.
QImage keyrings()
{
    return icon([](QPainter &painter) {
        painter.setPen(QPen(QColor(120, 88, 10), 1));
        painter.setBrush(Artwork::verticalGradient(2, 14, QColor(255, 222, 110), QColor(214, 160, 30)));
        QPainterPath key;
        key.addEllipse(QPointF(5, 8), 3.5, 3.5);
        key.addRect(QRectF(7.5, 7, 7, 2));
        key.addRect(QRectF(11.5, 9, 1.5, 2.5));
        key.addRect(QRectF(13.5, 9, 1, 2));
        // The bow reaches x = 8.5 and the shaft starts at 7.5. With the default odd-even rule that
        // overlap would become a hole; simplified() then merges the parts, so no outline is drawn
        // across the joints.
        key.setFillRule(Qt::WindingFill);
        painter.drawPath(key.simplified());
        painter.setBrush(QColor(120, 88, 10));
        painter.drawEllipse(QPointF(4.5, 8), 1.2, 1.2);
    });
}

// Mail: an envelope.
QImage mail()
{
    return icon([](QPainter &painter) {
        painter.setPen(QPen(QColor(60, 80, 120), 1));
        painter.setBrush(Artwork::verticalGradient(3, 13, QColor(255, 255, 255), QColor(206, 216, 232)));
        painter.drawRect(QRectF(1.5, 3.5, 13, 9));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(QPolygonF{QPointF(1.5, 3.5), QPointF(8, 9), QPointF(14.5, 3.5)});
    });
}

// The web: a blue globe with its meridian and parallels.
QImage web()
{
    return icon([](QPainter &painter) {
        painter.setPen(QPen(QColor(20, 70, 140), 1));
        painter.setBrush(Artwork::verticalGradient(1, 15, QColor(110, 176, 240), QColor(30, 100, 190)));
        painter.drawEllipse(QPointF(8, 8), 6.5, 6.5);
        painter.setPen(QPen(QColor(230, 242, 255), 0.8));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(8, 8), 2.8, 6.5);
        painter.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        // At 3.5 above the centre the globe spans about x 2.5 to 13.5, so a line from 3 to 13
        // stays inside it.
        painter.drawLine(QPointF(3, 4.5), QPointF(13, 4.5));
        painter.drawLine(QPointF(3, 11.5), QPointF(13, 11.5));
    });
}

} // namespace

namespace Artwork {

QList<Picture> builtInApplicationPictures()
{
    return {
        {QStringLiteral("BuiltIn/Address Book.png"), contacts},
        {QStringLiteral("BuiltIn/iCal.png"), calendars},
        {QStringLiteral("BuiltIn/Keychain Access.png"), keyrings},
        {QStringLiteral("BuiltIn/Mail.png"), mail},
        {QStringLiteral("BuiltIn/Safari.png"), web},
    };
}

} // namespace Artwork
