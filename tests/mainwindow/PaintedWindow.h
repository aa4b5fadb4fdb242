#pragma once

#include "BuiltPicture.h"
#include "DestinationKindChooser.h"
#include "F_Princ.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

// What the tests of the window's painted parts share besides the pictures as
// the build drew them: the parts as painted, a picture found in them, and the
// drawer put in its open state at once.

inline QImage painted(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether `image` shows `picture` with its top-left corner at `corner`: every
// fully opaque pixel of the picture stands there unchanged.
inline bool showsPicture(const QImage &image, QPoint corner, const QImage &picture)
{
    int opaque = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) < 255)
                continue;
            ++opaque;
            if (image.pixel(corner + QPoint(x, y)) != (pixel | 0xff000000))
                return false;
        }
    }
    return opaque > 0;
}

// The window as the drawer leaves it once open on `kind`: the chooser 320
// wide, the list and its header slid in.
inline void showOpenDrawer(class F_Princ &window, qint32 kind)
{
    window.TopBarGoesToIndex(kind);
    window.Timer1->stop();
    window.Timer2->stop();
    window.TopBar->setGeometry(205, -1, 320, 223);
    window.Listbox2().move(524, 21);
    window.Canvas1->move(525, -1);
    window.Timermode = 1;
    window.OldIndex = kind;
}
