#include "Artwork.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The look of one state of the source tree's check box.
struct BoxLook
{
    QColor border, fillTop, fillBottom, mark;
};

// The colours are filled in by position: border, upper fill, lower fill, tick. Reordering the
// fields would mix them up without an error.
const BoxLook normalBox{QColor(128, 128, 128), QColor(255, 255, 255), QColor(226, 226, 226), QColor(32, 32, 32)};
const BoxLook pressedBox{QColor(88, 88, 88), QColor(196, 196, 196), QColor(164, 164, 164), QColor(16, 16, 16)};
const BoxLook disabledBox{QColor(196, 196, 196), QColor(246, 246, 246), QColor(240, 240, 240), QColor(168, 168, 168)};

// 18 pixels wide, so that it fills the band in which a press lands on it.
QImage checkBox(const BoxLook &look, bool ticked)
{
    QImage image = Artwork::transparentImage(18, 18);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // With its one-pixel border the box covers 2 to 16, leaving two clear pixels on each side of
    // the 18.
    const QRectF box(2.5, 2.5, 13, 13);
    painter.setPen(QPen(look.border, 1));
    painter.setBrush(Artwork::verticalGradient(box.top(), box.bottom(), look.fillTop, look.fillBottom));
    painter.drawRoundedRect(box, 2.5, 2.5);
    if (ticked) {
        QPainterPath mark;
        mark.moveTo(5.5, 9.0);
        mark.lineTo(8.0, 12.0);
        mark.lineTo(13.0, 5.0);
        painter.setPen(QPen(look.mark, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The brush still holds the box's gradient, and drawPath would fill the open tick with it
        // as if its ends were joined.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(mark);
    }
    return image;
}

// A blue folder with a tab, for a folder whose own icon cannot be had.
QImage folder()
{
    QImage image = Artwork::transparentImage(16, 16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor edge(46, 98, 170);
    painter.setPen(QPen(edge, 1));
    painter.setBrush(QColor(128, 176, 232));
    painter.drawRoundedRect(QRectF(1.5, 2.5, 6, 3), 1, 1);
    painter.setBrush(Artwork::verticalGradient(4, 14, QColor(150, 194, 242), QColor(84, 142, 216)));
    // Painted over the tab, which reaches down to y 5.5, so that the tab's lower edge disappears
    // behind the body.
    painter.drawRoundedRect(QRectF(1.5, 4.5, 13, 9), 1.5, 1.5);
    painter.setPen(QPen(QColor(196, 222, 250), 1));
    // Fills the row just below the body's top border, between the two side borders.
    painter.drawLine(QPointF(2.5, 5.5), QPointF(13.5, 5.5));
    return image;
}

// A grey tile with a small window on it, for an application the desktop
// knows no icon for.
QImage application()
{
    QImage image = Artwork::transparentImage(16, 16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(70, 72, 80), 1));
    painter.setBrush(Artwork::verticalGradient(1, 15, QColor(168, 172, 182), QColor(96, 100, 112)));
    painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 250, 250));
    // Without a pen the edges can lie on whole pixels and still come out sharp.
    painter.drawRect(QRectF(4, 5, 8, 6));
    painter.setBrush(QColor(70, 120, 200));
    painter.drawRect(QRectF(4, 5, 8, 1.5));
    return image;
}

} // namespace

namespace Artwork {

QList<Picture> mainWindowPictures()
{
    // Three looks, each ticked and unticked, make the six boxes. The CB/ folder also keeps
    // Check.png apart from the step guide's picture of the same name.
    return {
        {QStringLiteral("CB/Check.png"), [] { return checkBox(normalBox, true); }},
        {QStringLiteral("CB/Check_Press.png"), [] { return checkBox(pressedBox, true); }},
        {QStringLiteral("CB/Check_Disabled.png"), [] { return checkBox(disabledBox, true); }},
        {QStringLiteral("CB/UnCheck.png"), [] { return checkBox(normalBox, false); }},
        {QStringLiteral("CB/UnCheck_Press.png"), [] { return checkBox(pressedBox, false); }},
        {QStringLiteral("CB/UnCheck_Disabled.png"), [] { return checkBox(disabledBox, false); }},
        {QStringLiteral("Folder1616.png"), folder},
        {QStringLiteral("Application1616.png"), application},
    };
}

} // namespace Artwork
