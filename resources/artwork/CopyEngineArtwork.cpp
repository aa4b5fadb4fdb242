#include "Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int side = 64;

// A computer screen, dark grey, with a golden padlock standing in front of
// its lower right corner: a computer that asks who logs in.
QImage lockedComputer()
{
    QImage image = Artwork::transparentImage(side, side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The foot and the screen's frame.
    painter.setPen(QPen(QColor(70, 72, 80), 1.5));
    QLinearGradient foot(0, 46, 0, 58);
    foot.setColorAt(0.0, QColor(196, 200, 208));
    foot.setColorAt(1.0, QColor(120, 124, 134));
    painter.setBrush(foot);
    painter.drawRoundedRect(QRectF(18, 53, 28, 5), 2.5, 2.5);
    painter.drawRect(QRectF(28, 45, 8, 9));
    QLinearGradient frame(0, 4, 0, 47);
    frame.setColorAt(0.0, QColor(98, 102, 112));
    frame.setColorAt(1.0, QColor(46, 48, 56));
    painter.setBrush(frame);
    painter.drawRoundedRect(QRectF(3, 5, 58, 41), 4, 4);
    // The screen, lit in green-blue, a glint across its top.
    QLinearGradient screen(0, 9, 0, 41);
    screen.setColorAt(0.0, QColor(112, 200, 214));
    screen.setColorAt(1.0, QColor(22, 92, 122));
    painter.setPen(Qt::NoPen);
    painter.setBrush(screen);
    painter.drawRect(QRectF(7, 9, 50, 32));
    painter.setBrush(QColor(255, 255, 255, 46));
    painter.drawRect(QRectF(7, 9, 50, 10));

    // The padlock: its shackle, then its body.
    painter.setPen(QPen(QColor(150, 152, 160), 3.5, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    shackle.moveTo(40, 42);
    shackle.lineTo(40, 36);
    shackle.arcTo(QRectF(40, 29, 14, 14), 180, -180);
    shackle.lineTo(54, 42);
    painter.drawPath(shackle);
    QLinearGradient brass(0, 40, 0, 61);
    brass.setColorAt(0.0, QColor(252, 214, 96));
    brass.setColorAt(1.0, QColor(196, 138, 22));
    painter.setPen(QPen(QColor(128, 86, 10), 1.5));
    painter.setBrush(brass);
    painter.drawRoundedRect(QRectF(35, 41, 24, 20), 3, 3);
    // Its keyhole.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(92, 60, 8));
    painter.drawEllipse(QRectF(44.5, 46, 5, 5));
    painter.drawRect(QRectF(46, 49, 2, 7));
    return image;
}

} // namespace

namespace Artwork {

QList<Picture> copyEnginePictures()
{
    return {{QStringLiteral("Computer6464.png"), lockedComputer}};
}

} // namespace Artwork
