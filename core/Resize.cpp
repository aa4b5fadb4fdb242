/*
 * Computes the final geometry from the anchor, then animates the window there or sets it directly.
 */
#include "Resize.h"

#include "Exceptions.h"

#include <QPropertyAnimation>
#include <QWidget>

namespace {

const char animationName[] = "Resize.animation";
const int animationMilliseconds = 200;

} // namespace

namespace Resize {

void Resize(QWidget *win, int newWidth, int newHeight, int anchor)
{
    if (!win)
        throw NilObjectException("no window to resize");

    QRect target = win->geometry();
    const int dw = newWidth - target.width();
    const int dh = newHeight - target.height();
    // Moving the origin by the growth keeps the opposite edge still: at anchor 3, a window at
    // (100, 100) growing from 400x300 to 500x360 moves to (0, 40).
    if (anchor == 1 || anchor == 3)
        target.moveLeft(target.left() - dw);
    if (anchor == 2 || anchor == 3)
        target.moveTop(target.top() - dh);
    target.setSize({newWidth, newHeight});

    // Two animations would fight over the geometry. Deleting the old one does not emit finished,
    // so its outdated target is never applied.
    delete win->findChild<QPropertyAnimation *>(QLatin1String(animationName), Qt::FindDirectChildrenOnly);

    const auto finish = [win, target] {
        win->setGeometry(target);
        win->update();
    };
    if (anchor < 0 || anchor > 3) {
        finish();
        return;
    }
    // With no start value set, the animation begins at the current geometry, even halfway through
    // a replaced one.
    auto *animation = new QPropertyAnimation(win, "geometry", win);
    animation->setObjectName(QLatin1String(animationName));
    animation->setDuration(animationMilliseconds);
    animation->setEndValue(target);
    QObject::connect(animation, &QPropertyAnimation::finished, win, finish);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace Resize
