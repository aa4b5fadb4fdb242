#include "Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

namespace {

// Background of a selected row of the source tree: a blue vertical gradient
// with a lighter top edge.
QImage blueGradientFinder()
{
    QImage image(64, 18, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, image.height());
    gradient.setColorAt(0.0, QColor(0x6a, 0xa3, 0xe8));
    gradient.setColorAt(1.0, QColor(0x2c, 0x6b, 0xcf));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QColor(0x8c, 0xb9, 0xf0));
    painter.drawLine(0, 0, image.width() - 1, 0);
    painter.setPen(QColor(0x24, 0x5c, 0xb8));
    painter.drawLine(0, image.height() - 1, image.width() - 1, image.height() - 1);
    return image;
}

// The highlight behind the chosen destination kind: a light brushed-metal
// gradient, 200 pixels wide and as high as the top bar.
QImage wallLight()
{
    QImage image(200, 223, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, image.height());
    gradient.setColorAt(0.0, QColor(0xf4, 0xf4, 0xf4));
    gradient.setColorAt(1.0, QColor(0xd6, 0xd6, 0xd6));
    painter.fillRect(image.rect(), gradient);
    // Faint horizontal streaks give the brushed look; a fixed seed keeps the
    // picture the same on every build.
    QRandomGenerator random(180);
    for (int y = 0; y < image.height(); ++y) {
        const int shade = random.bounded(-6, 7);
        painter.setPen(QColor(128 + shade * 20, 128 + shade * 20, 128 + shade * 20, 10));
        painter.drawLine(0, y, image.width() - 1, y);
    }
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
