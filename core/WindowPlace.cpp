#include "WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The start of a span of `length` within [first, first + room), nearest to
// `wanted`; `first` when the span is longer than the room. In 64 bits, since
// a stored place may lie anywhere a 32-bit number reaches.
qint64 nearestStart(qint64 wanted, qint64 length, qint64 first, qint64 room)
{
    return std::max(first, std::min(wanted, first + room - length));
}

QMargins frameOf(const QWidget &window)
{
    const QWindow *handle = window.windowHandle();
    if (handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    return QMargins(0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0);
}

} // namespace

namespace WindowPlace {

QPoint nearestInside(QPoint wanted, QSize size, const QMargins &frame, const QList<QRect> &areas)
{
    // Worked out on the frame's top-left corner, the content's follows from it.
    const qint64 wantedLeft = qint64(wanted.x()) - frame.left();
    const qint64 wantedTop = qint64(wanted.y()) - frame.top();
    const qint64 width = qint64(size.width()) + frame.left() + frame.right();
    const qint64 height = qint64(size.height()) + frame.top() + frame.bottom();
    QPoint nearest = wanted;
    qint64 shortest = -1;
    for (const QRect &area : areas) {
        const qint64 left = nearestStart(wantedLeft, width, area.x(), area.width());
        const qint64 top = nearestStart(wantedTop, height, area.y(), area.height());
        const qint64 distance = std::abs(left - wantedLeft) + std::abs(top - wantedTop);
        if (shortest < 0 || distance < shortest) {
            shortest = distance;
            nearest = QPoint(int(left + frame.left()), int(top + frame.top()));
        }
    }
    return nearest;
}

QPoint nearestOnScreen(const QWidget &window, QPoint wanted)
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return nearestInside(wanted, window.size(), frameOf(window), areas);
}

} // namespace WindowPlace
