/*
 * Paints three pictures, 128 pixels square, and lists them with their file names for a caller to
 * draw when it needs them. Each function starts from a transparent image and builds its subject
 * from back to front, so the order of the drawing calls decides what hides what. The painter's pen
 * and brush carry over from one shape to the next until they are set again.
 */
#include "Artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// The coordinates below are written out for a canvas of 128. Changing this number alone would crop
// the pictures or add empty space, not scale them.
constexpr int side = 128;

// A blue folder seen from the front: the back with its tab, a sheet of paper
// peeking out, and the front flap.
QImage folder()
{
    QImage image = Artwork::transparentImage(side, side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor edge(28, 78, 150);
    painter.setPen(QPen(edge, 2));
    QPainterPath back;
    back.moveTo(10, 30);
    back.lineTo(10, 22);
    back.quadTo(10, 17, 15, 17);
    back.lineTo(44, 17);
    back.lineTo(52, 26);
    back.lineTo(113, 26);
    back.quadTo(118, 26, 118, 31);
    back.lineTo(118, 108);
    // The lower corners can stay square because the front flap, from x 6 to 122 and down to y 112,
    // is painted over them.
    back.lineTo(10, 108);
    back.closeSubpath();
    painter.setBrush(Artwork::verticalGradient(17, 108, QColor(96, 150, 220), QColor(52, 104, 186)));
    painter.drawPath(back);

    painter.setPen(QPen(QColor(190, 190, 190), 1));
    painter.setBrush(QColor(250, 250, 246));
    // The sheet runs from y 32 to 72, but the flap painted next starts at 44, so about 12 pixels
    // of it show.
    painter.drawRect(QRectF(20, 32, 88, 40));

    painter.setPen(QPen(edge, 2));
    painter.setBrush(Artwork::verticalGradient(44, 112, QColor(140, 192, 246), QColor(70, 130, 214)));
    painter.drawRoundedRect(QRectF(6, 44, 116, 68), 5, 5);
    painter.setPen(QPen(QColor(196, 226, 252), 2));
    // Kept 5 pixels in from the flap's sides, the same as its corner radius, so that the highlight
    // stays off the rounded corners.
    painter.drawLine(QPointF(11, 49), QPointF(117, 49));
    return image;
}

// A flat screen on a stand, its screen lit in blue.
QImage computer()
{
    QImage image = Artwork::transparentImage(side, side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 94, 104), 2));
    painter.setBrush(Artwork::verticalGradient(92, 116, QColor(214, 218, 226), QColor(150, 154, 164)));
    QPainterPath stand;
    stand.moveTo(54, 92);
    stand.lineTo(74, 92);
    stand.lineTo(80, 110);
    stand.lineTo(48, 110);
    stand.closeSubpath();
    painter.drawPath(stand);
    painter.drawRoundedRect(QRectF(34, 108, 60, 8), 4, 4);

    painter.setBrush(Artwork::verticalGradient(12, 96, QColor(232, 234, 240), QColor(168, 172, 182)));
    // Painted after the stand so that the case, which ends at y 94, covers the top of the neck at
    // 92.
    painter.drawRoundedRect(QRectF(6, 12, 116, 82), 8, 8);
    // The light's centre is 12 pixels above the middle of the screen. The lower corners are about
    // 67 away from it, close to the radius of 70, so they get nearly the darkest blue.
    QRadialGradient glow(QPointF(64, 40), 70);
    glow.setColorAt(0.0, QColor(120, 190, 255));
    glow.setColorAt(1.0, QColor(20, 60, 150));
    painter.setPen(QPen(QColor(40, 44, 54), 2));
    painter.setBrush(glow);
    painter.drawRect(QRectF(14, 20, 100, 64));
    // A glint across the top left of the screen.
    QPainterPath glint;
    // The screen's two-pixel outline covers 13 to 15 across and 19 to 21 down, so the glint begins
    // where the outline ends.
    glint.moveTo(15, 21);
    glint.lineTo(70, 21);
    glint.lineTo(15, 60);
    glint.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 40));
    painter.drawPath(glint);
    return image;
}

// A small house: a red roof with a chimney, light walls, a door and a window.
QImage home()
{
    QImage image = Artwork::transparentImage(side, side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen outline(QColor(80, 52, 36), 2);
    painter.setPen(outline);
    painter.setBrush(QColor(150, 70, 50));
    // Painted before the roof, whose slope then crosses it.
    painter.drawRect(QRectF(84, 20, 14, 30));

    painter.setBrush(Artwork::verticalGradient(56, 116, QColor(250, 240, 220), QColor(216, 196, 164)));
    painter.drawRect(QRectF(22, 56, 84, 60));
    QPainterPath roof;
    roof.moveTo(8, 62);
    roof.lineTo(64, 12);
    roof.lineTo(120, 62);
    roof.lineTo(108, 66);
    roof.lineTo(64, 28);
    roof.lineTo(20, 66);
    roof.closeSubpath();
    painter.setBrush(Artwork::verticalGradient(12, 66, QColor(230, 90, 64), QColor(170, 44, 30)));
    painter.drawPath(roof);

    painter.setBrush(Artwork::verticalGradient(76, 116, QColor(150, 96, 56), QColor(104, 62, 34)));
    painter.drawRoundedRect(QRectF(36, 76, 24, 40), 3, 3);
    painter.setBrush(Artwork::verticalGradient(72, 98, QColor(200, 230, 255), QColor(110, 170, 230)));
    painter.drawRect(QRectF(72, 74, 22, 22));
    // The bars cross in the middle of the pane, at 72 + 22 / 2 = 83 and 74 + 22 / 2 = 85, and must
    // be moved along with it.
    painter.drawLine(QPointF(83, 74), QPointF(83, 96));
    painter.drawLine(QPointF(72, 85), QPointF(94, 85));
    return image;
}

} // namespace

namespace Artwork {

QList<Picture> destinationKindPictures()
{
    return {
        {QStringLiteral("Folder.png"), folder},
        {QStringLiteral("computer128128.png"), computer},
        {QStringLiteral("home.png"), home},
    };
}

} // namespace Artwork
