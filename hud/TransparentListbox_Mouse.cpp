// The list's mouse: selecting rows, the arrows, the track and its thumb, the wheel.

#include "TransparentListbox.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>
#include <limits>

namespace {

using ListboxGeometry::BarZone;

QPoint pixelAt(const QPointF &position)
{
    return QPoint(qFloor(position.x()), qFloor(position.y()));
}

// One step of a mouse wheel.
const int wheelStep = 120;

} // namespace

void TransparentListbox::selectRowAt(int y)
{
    ListIndex = ListboxGeometry::rowAt(y, RowHeight, ScrollingIndex, qint32(Content.size()));
}

void TransparentListbox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint at = pixelAt(event->position());
    const ListboxGeometry::Layout now = layout();
    if (ListboxGeometry::onScrollBar(at.x(), width(), now)) {
        ArrowSBDragging = true;
        ArrowSBPressed = 0;
        // An arrow only shows pressed: it scrolls once the pointer moves.
        switch (ListboxGeometry::barZone(at.y(), height())) {
        case BarZone::UpArrow:
            ArrowSBPressed = 1;
            break;
        case BarZone::DownArrow:
            ArrowSBPressed = 2;
            break;
        case BarZone::Track:
            // Five rows a press above or below the thumb, then the thumb
            // follows the pointer from here.
            if (at.y() < now.SBTop)
                IncrementScrollingIndex(-5);
            else if (at.y() > now.SBTop + now.SBHeight)
                IncrementScrollingIndex(5);
            InitialY = at.y();
            InitialScrollingIndex = ScrollingIndex;
            ScrollBarDragging = true;
            break;
        case BarZone::None:
            break;
        }
    } else {
        selectRowAt(at.y());
    }
    update();
}

void TransparentListbox::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = pixelAt(event->position());
    if (!ArrowSBDragging) {
        // Also above and below the list: rows scrolled out of view can be reached.
        selectRowAt(at.y());
    } else if (ListboxGeometry::onScrollBar(at.x(), width(), layout())) {
        ArrowSBPressed = 0;
        // Every drag event over an arrow scrolls one row, whichever arrow
        // the press began on; not while the thumb is dragged.
        const BarZone zone = ListboxGeometry::barZone(at.y(), height());
        if (zone == BarZone::UpArrow && !ScrollBarDragging) {
            ArrowSBPressed = 1;
            IncrementScrollingIndex(-1);
        } else if (zone == BarZone::DownArrow && !ScrollBarDragging) {
            ArrowSBPressed = 2;
            IncrementScrollingIndex(1);
        }
    } else {
        ArrowSBPressed = 0;
    }
    if (ScrollBarDragging) {
        const double rapport = layout().Rapport;
        // A track too short for the rows moves nothing.
        const qint64 rows = rapport > 0 ? qint64(qFloor((at.y() - InitialY) / rapport)) : 0;
        SetScrollingValue(qint32(std::clamp<qint64>(InitialScrollingIndex + rows, std::numeric_limits<qint32>::min(),
                                                    std::numeric_limits<qint32>::max())));
    }
    update();
}

void TransparentListbox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    emit CellAction(ListIndex);
    ArrowSBPressed = 0;
    ArrowSBDragging = false;
    ScrollBarDragging = false;
    InitialScrollingIndex = 0;
    InitialY = 0;
    update();
    emit Change();
}

void TransparentListbox::wheelEvent(QWheelEvent *event)
{
    // The window sees the wheel too.
    event->ignore();
    if (!layout().hasScrollBar)
        return;
    // A positive step scrolls towards later rows: the wheel turned towards the user.
    m_wheelRemainder -= event->angleDelta().y();
    const int steps = m_wheelRemainder / wheelStep;
    m_wheelRemainder -= steps * wheelStep;
    IncrementScrollingIndex(steps);
}
