/*
 * Computes window positions from the primary screen's full geometry and its origin.
 */
#include "ScreenPlace.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace {

// With 1000 pixels of screen and a height of 400, shareAbove 2 leaves 300 above, 3 leaves 200.
QPoint place(QSize size, int shareAbove)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return {screen.x() + (screen.width() - size.width()) / 2,
            screen.y() + (screen.height() - size.height()) / shareAbove};
}

} // namespace

QPoint centredOnMainScreen(QSize size)
{
    return place(size, 2);
}

QPoint highOnMainScreen(QSize size)
{
    return place(size, 3);
}
