#pragma once

#include <QImage>
#include <QWidget>

// A control as it paints itself, alone over nothing.
inline QImage rendered(QWidget &control)
{
    QImage image(control.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    control.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}
