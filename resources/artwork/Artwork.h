#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QString>

#include <functional>

// The program's pictures, drawn in code. Each area of the program lists the
// pictures it loads, under the file names it opens them by (relative to the
// resources folder; a sub-folder is created as needed).
namespace Artwork {

struct Picture
{
    QString fileName;
    std::function<QImage()> draw;
};

// A picture of that size, fully transparent, to draw on.
inline QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    return image;
}

// A gradient from `from` at y = `top` to `to` at y = `bottom`.
inline QLinearGradient verticalGradient(qreal top, qreal bottom, const QColor &from, const QColor &to)
{
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0.0, from);
    gradient.setColorAt(1.0, to);
    return gradient;
}

// Pictures the core's accessors load.
QList<Picture> corePictures();
// Pictures of the main window's source tree.
QList<Picture> mainWindowPictures();
// The built-in applications' icons in the source tree, where the icon theme
// has none, named after their key names.
QList<Picture> builtInApplicationPictures();
// Pictures the update, about and preferences windows show.
QList<Picture> windowsPictures();
// The program's icon at each size of the desktop's icon theme, in
// "hicolor/<size>x<size>/apps", for the install to put in the theme.
constexpr int themeIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
QList<Picture> themeIcons();
// Pictures the floating panels' controls load.
QList<Picture> hudPictures();
// The destination kinds' pictures in the main window's top bar.
QList<Picture> destinationKindPictures();
// The buttons of the main window's action bar.
QList<Picture> actionBarPictures();
// The step guide's pictures and the add-destination button under the destination list.
QList<Picture> stepGuidePictures();
// The picture of the credentials window.
QList<Picture> copyEnginePictures();

} // namespace Artwork
