#pragma once

#include <QImage>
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

// Pictures the core's accessors load.
QList<Picture> corePictures();
// Pictures of the main window's source tree.
QList<Picture> mainWindowPictures();
// Pictures the update, about and preferences windows show.
QList<Picture> windowsPictures();
// Pictures the floating panels' controls load.
QList<Picture> hudPictures();

} // namespace Artwork
