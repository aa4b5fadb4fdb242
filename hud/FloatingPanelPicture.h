#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

namespace FloatingPanelPicture {

// Height of the painted title header.
constexpr int headerHeight = 20;

// The picture of a floating panel of `size`: a black body with rounded
// corners at 217/255 opacity, a grey two-tone header with `title` centred in
// white over a black shadow, and a light one-pixel frame just outside each of
// `fieldFrames` (the text fields' rectangles, in the panel's coordinates).
QImage draw(QSize size, const QString &title, const QList<QRect> &fieldFrames, qreal devicePixelRatio);

} // namespace FloatingPanelPicture
