#include "Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

// Background of a selected row of the source tree: a blue vertical gradient
// with a lighter top edge.
QImage blueGradientFinder()
{
    QImage image(64, 18, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.fillRect(image.rect(), Artwork::verticalGradient(0, image.height(), QColor(0x6a, 0xa3, 0xe8), QColor(0x2c, 0x6b, 0xcf)));
    painter.setPen(QColor(0x8c, 0xb9, 0xf0));
    painter.drawLine(0, 0, image.width() - 1, 0);
    painter.setPen(QColor(0x24, 0x5c, 0xb8));
    painter.drawLine(0, image.height() - 1, image.width() - 1, image.height() - 1);
    return image;
}

// The highlight behind the chosen destination kind: a soft light falling
// from the top on the black top bar, 200 pixels wide and as high as the bar,
// dark enough below for the white caption to stand out.
QImage wallLight()
{
    QImage image(200, 223, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    QRadialGradient light(QPointF(image.width() / 2.0, -30), 250);
    light.setColorAt(0.0, QColor(0xa8, 0xac, 0xb4));
    light.setColorAt(0.45, QColor(0x5a, 0x5c, 0x62));
    light.setColorAt(1.0, QColor(0x0c, 0x0c, 0x0e));
    painter.fillRect(image.rect(), light);
    // Both sides fade into the bar's black.
    QLinearGradient sides(0, 0, image.width(), 0);
    sides.setColorAt(0.0, QColor(0, 0, 0, 255));
    sides.setColorAt(0.25, QColor(0, 0, 0, 0));
    sides.setColorAt(0.75, QColor(0, 0, 0, 0));
    sides.setColorAt(1.0, QColor(0, 0, 0, 255));
    painter.fillRect(image.rect(), sides);
    return image;
}

} // namespace

namespace Artwork {

QList<Picture> corePictures()
{
    return {
        {QStringLiteral("BlueGradientFinder.png"), blueGradientFinder},
        {QStringLiteral("walllight.png"), wallLight},
    };
}

} // namespace Artwork
