/*
 * Paints the controls of the dark floating panels: close box, pop-up button, radio buttons, check
 * boxes and scroll bar. Buttons and boxes get their normal or pressed colours through one shared
 * face painter, and marks such as dots and ticks go on top. The pop-up button, the track and the
 * thumb are each drawn whole and then cut into pieces, so that borders and gradients match where
 * the pieces meet. The list at the end binds the on and pressed flags to file names; nothing is
 * painted until an entry's function is called.
 */
#include "Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// The dark face of a HUD control, and the lighter one it shows while pressed.
struct Face
{
    // The fill runs from this colour at the upper edge of the control to the next one at the lower
    // edge.
    QColor top;
    QColor bottom;
    QColor border;
};

// The normal face has an alpha of 236 out of 255, so a little of what lies behind shows through;
// the pressed face is opaque.
Face face(bool pressed)
{
    return pressed ? Face{QColor(161, 163, 167), QColor(108, 110, 113), QColor(196, 198, 206)}
                   : Face{QColor(64, 64, 64, 236), QColor(26, 26, 26, 236), QColor(184, 187, 193)};
}

// Fills and outlines the shape; `bounds` only sets where the gradient starts and ends, so it has
// to be the shape's own box. The painter keeps the border pen, the gradient brush and antialiasing
// afterwards, so a caller that draws a mark on top must set its own pen and brush.
void paintFace(QPainter &painter, const QPainterPath &shape, const QRectF &bounds, bool pressed)
{
    const Face colours = face(pressed);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colours.border, 1.0));
    painter.setBrush(Artwork::verticalGradient(bounds.top(), bounds.bottom(), colours.top, colours.bottom));
    painter.drawPath(shape);
}

QPainterPath roundedRect(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// The close box: a light grey disc with a dark cross.
QImage closeButton()
{
    QImage image = Artwork::transparentImage(13, 13);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Artwork::verticalGradient(0, 13, QColor(222, 222, 222), QColor(168, 168, 168)));
    painter.drawEllipse(QRectF(0.5, 0.5, 12, 12));
    painter.setPen(QPen(QColor(40, 40, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(4.2, 4.2), QPointF(8.8, 8.8));
    painter.drawLine(QPointF(8.8, 4.2), QPointF(4.2, 8.8));
    return image;
}

// The pop-up button at full length, cut later into its left cap (6 pixels),
// its fill (one column) and its right cap (19 pixels, with the arrows).
QImage popupWhole(bool pressed)
{
    QImage image = Artwork::transparentImage(40, 20);
    QPainter painter(&image);
    // Inset by half a pixel, so the one-pixel border fills the outermost pixels instead of being
    // cut off at the image's edge.
    const QRectF bounds(0.5, 0.5, 39, 19);
    paintFace(painter, roundedRect(bounds, 6), bounds, pressed);
    return image;
}

QImage popupLeft(bool pressed)
{
    return popupWhole(pressed).copy(0, 0, 6, 20);
}

// Column 20 lies clear of the rounded corners, which end at x 6.5 and start again at 33.5. It
// holds nothing but border and gradient, so it can be repeated to any width.
QImage popupFill(bool pressed)
{
    return popupWhole(pressed).copy(20, 0, 1, 20);
}

// Takes columns 21 to 39, the right end of the button. The divider and arrows are painted after
// the cut, so their coordinates count from the piece's own left edge: x 9.5 here is 30.5 in the
// whole button.
QImage popupRight(bool pressed)
{
    QImage image = popupWhole(pressed).copy(21, 0, 19, 20);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(120, 122, 128), 1.0));
    painter.drawLine(QPointF(1.5, 4), QPointF(1.5, 16));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255));
    // The two arrows mirror each other about y = 10, the middle of the 20 rows: 8.5 and 11.5 for
    // the bases, 5 and 15 for the tips.
    const QPolygonF up({QPointF(6.5, 8.5), QPointF(12.5, 8.5), QPointF(9.5, 5)});
    const QPolygonF down({QPointF(6.5, 11.5), QPointF(12.5, 11.5), QPointF(9.5, 15)});
    painter.drawPolygon(up);
    painter.drawPolygon(down);
    return image;
}

// Radio buttons: a round face, with a white dot when on.
QImage radio(bool on, bool pressed)
{
    QImage image = Artwork::transparentImage(15, 15);
    QPainter painter(&image);
    const QRectF bounds(0.5, 0.5, 14, 14);
    QPainterPath disc;
    disc.addEllipse(bounds);
    paintFace(painter, disc, bounds, pressed);
    if (on) {
        // Drops the border pen left by paintFace, which would otherwise put a ring round the dot.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255));
        painter.drawEllipse(QPointF(7.5, 7.5), 3, 3);
    }
    return image;
}

// Check boxes: a rounded square face, with a white tick when on.
QImage checkBox(bool on, bool pressed)
{
    QImage image = Artwork::transparentImage(15, 15);
    QPainter painter(&image);
    const QRectF bounds(0.5, 0.5, 14, 14);
    paintFace(painter, roundedRect(bounds, 3), bounds, pressed);
    if (on) {
        painter.setPen(QPen(QColor(255, 255, 255), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        // Coordinates are for the 15 pixel box; the round caps add one pixel beyond each end,
        // which still stays within the border.
        painter.drawPolyline(QPolygonF({QPointF(4, 7.5), QPointF(6.5, 10.5), QPointF(11, 4)}));
    }
    return image;
}

// The scroll bar's track at full length, cut later into its top end (8
// pixels), its middle (one row), the up arrow (14) and the down arrow (17).
const int trackTopHeight = 8;
const int upArrowHeight = 14;
const int downArrowHeight = 17;
// 8 + 1 + 14 + 17 = 40 rows. The pieces start at rows 0, 8, 9 and 23, so the down arrow ends on
// row 39, the last one. A changed height moves the later cuts along with it.
const int trackWholeHeight = trackTopHeight + 1 + upArrowHeight + downArrowHeight;

QImage trackWhole()
{
    QImage image = Artwork::transparentImage(15, trackWholeHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), 1.0));
    painter.setBrush(QColor(22, 22, 22, 230));
    // A radius of 7 on a width of 14 makes the ends half circles. The upper one ends at y 7.5,
    // within the 8 rows of the top piece.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 14, trackWholeHeight - 1), 7, 7);
    return image;
}

QImage trackTop()
{
    return trackWhole().copy(0, 0, 15, trackTopHeight);
}

// Row 8 is the first one below the curve, with straight sides only, so it can be repeated to any
// length.
QImage trackMiddle()
{
    return trackWhole().copy(0, trackTopHeight, 15, 1);
}

// Paints onto the given piece in place, with coordinates counted from that piece's top left
// corner. The pressed wash goes on first, so that it does not tint the divider and the arrow.
void drawArrowButton(QImage &image, const QPolygonF &arrow, bool pressed, qreal dividerY)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (pressed) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 60));
        // Spans x 1 to 14, which leaves the track's one-pixel side borders as they are.
        painter.drawRect(QRectF(1, 0, 13, image.height()));
    }
    painter.setPen(QPen(QColor(90, 90, 90), 1.0));
    painter.drawLine(QPointF(1, dividerY), QPointF(14, dividerY));
    painter.setPen(Qt::NoPen);
    painter.setBrush(pressed ? QColor(255, 255, 255) : QColor(200, 200, 200));
    painter.drawPolygon(arrow);
}

QImage upArrow(bool pressed)
{
    QImage image = trackWhole().copy(0, trackTopHeight + 1, 15, upArrowHeight);
    drawArrowButton(image, QPolygonF({QPointF(4, 9.5), QPointF(11, 9.5), QPointF(7.5, 5)}), pressed, 0.5);
    return image;
}

// Its 17 rows include the track's rounded lower end, so the arrow sits in the upper part, between
// y 5.5 and 10.
QImage downArrow(bool pressed)
{
    QImage image = trackWhole().copy(0, trackTopHeight + 1 + upArrowHeight, 15, downArrowHeight);
    drawArrowButton(image, QPolygonF({QPointF(4, 5.5), QPointF(11, 5.5), QPointF(7.5, 10)}), pressed, 0.5);
    return image;
}

// The thumb, cut later into its top (6 pixels), middle (one row) and bottom (6).
QImage thumbWhole()
{
    QImage image = Artwork::transparentImage(13, 13);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(150, 150, 150), 1.0));
    QLinearGradient across(QPointF(2, 0), QPointF(11, 0));
    across.setColorAt(0.0, QColor(128, 128, 128));
    across.setColorAt(1.0, QColor(88, 88, 88));
    painter.setBrush(across);
    // With a radius of 4 the corners end at y 4.5 and start again at 8.5, so row 6, the middle
    // piece, has straight sides. Two clear columns remain on either side of the thumb.
    painter.drawRoundedRect(QRectF(2.5, 0.5, 8, 12), 4, 4);
    return image;
}

QImage thumbTop()
{
    return thumbWhole().copy(0, 0, 13, 6);
}

QImage thumbMiddle()
{
    return thumbWhole().copy(0, 6, 13, 1);
}

QImage thumbBottom()
{
    return thumbWhole().copy(0, 7, 13, 6);
}

// Turns "blkScrollerKnobVT" into "BlackScrollBar/blkScrollerKnobVT.png". The name is read as
// Latin-1, so keep it to plain ASCII.
QString scrollBarFile(const char *name)
{
    return QStringLiteral("BlackScrollBar/") + QLatin1String(name) + QStringLiteral(".png");
}

} // namespace

namespace Artwork {

QList<Picture> hudPictures()
{
    // A draw function takes no arguments, so the lambdas fix the flags. For radio and checkBox the
    // first is on and the second pressed; swapping them would still compile but put the wrong
    // picture under a name.
    return {
        {QStringLiteral("CloseButton.png"), closeButton},
        {QStringLiteral("hud_popupLeft-N.png"), [] { return popupLeft(false); }},
        {QStringLiteral("hud_popupLeft-P.png"), [] { return popupLeft(true); }},
        {QStringLiteral("hud_popupFill-N.png"), [] { return popupFill(false); }},
        {QStringLiteral("hud_popupFill-P.png"), [] { return popupFill(true); }},
        {QStringLiteral("hud_popupRight-N.png"), [] { return popupRight(false); }},
        {QStringLiteral("hud_popupRight-P.png"), [] { return popupRight(true); }},
        {QStringLiteral("HUDRadioOffN.png"), [] { return radio(false, false); }},
        {QStringLiteral("HUDRadioOffP.png"), [] { return radio(false, true); }},
        {QStringLiteral("HUDRadioOnN.png"), [] { return radio(true, false); }},
        {QStringLiteral("HUDRadioOnP.png"), [] { return radio(true, true); }},
        {QStringLiteral("HUD-Checkbox_Off-N.png"), [] { return checkBox(false, false); }},
        {QStringLiteral("HUD-Checkbox_Off-P.png"), [] { return checkBox(false, true); }},
        {QStringLiteral("HUD-Checkbox_On-N.png"), [] { return checkBox(true, false); }},
        {QStringLiteral("HUD-Checkbox_On-P.png"), [] { return checkBox(true, true); }},
        {scrollBarFile("blkScrollerBackVT"), trackTop},
        {scrollBarFile("blkScrollerBackVM"), trackMiddle},
        {scrollBarFile("blkScrollerBackVBUp"), [] { return upArrow(false); }},
        {scrollBarFile("blkScrollerBackVBUpSelected"), [] { return upArrow(true); }},
        {scrollBarFile("blkScrollerBackVBDown"), [] { return downArrow(false); }},
        {scrollBarFile("blkScrollerBackVBDownSelected"), [] { return downArrow(true); }},
        {scrollBarFile("blkScrollerKnobVT"), thumbTop},
        {scrollBarFile("blkScrollerKnobVM"), thumbMiddle},
        {scrollBarFile("blkScrollerKnobVB"), thumbBottom},
    };
}

} // namespace Artwork
