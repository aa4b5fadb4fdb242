// Drawers and sheets: the window that holds one, and sliding a drawer in.

#include "OSXWindow.h"

#include "Exceptions.h"

#include <QApplication>
#include <QPropertyAnimation>

namespace {

// Remembers on the drawer itself, as a dynamic property, the edge it was last shown at.
const char drawerEdgeProperty[] = "OSXWindow.drawerEdge";
const char slideName[] = "OSXWindow.slide";
const int slideMilliseconds = 200;

// Where a drawer of `size` stands open inside a window of `window` size, and
// where it starts sliding from, just outside that edge.
struct DrawerPlaces
{
    QRect open;
    QRect start;
};

// The drawer keeps its depth and takes the window's full length along the edge. In an 800 x 600
// window a drawer 200 wide at the right edge opens at x = 600, starts at x = 800 and becomes 600
// high.
DrawerPlaces drawerPlaces(QSize window, QSize drawer, qint32 edge)
{
    switch (edge) {
    case OSXWindow::EdgeTop:
        return {QRect(0, 0, window.width(), drawer.height()),
                QRect(0, -drawer.height(), window.width(), drawer.height())};
    case OSXWindow::EdgeBottom:
        return {QRect(0, window.height() - drawer.height(), window.width(), drawer.height()),
                QRect(0, window.height(), window.width(), drawer.height())};
    case OSXWindow::EdgeRight:
        return {QRect(window.width() - drawer.width(), 0, drawer.width(), window.height()),
                QRect(window.width(), 0, drawer.width(), window.height())};
    default:
        // The leading edge, as for a left-to-right window.
        return {QRect(0, 0, drawer.width(), window.height()),
                QRect(-drawer.width(), 0, drawer.width(), window.height())};
    }
}

} // namespace

QWidget *OSXWindow::GetWindowParent()
{
    // A drawer is not a window of its own, so its holder is the window around its parent widget;
    // LastErrorCode stays untouched here.
    if (!isWindow())
        return parentWidget() ? parentWidget()->window() : nullptr;
    if (windowType() != Qt::Sheet)
        return nullptr;
    if (!parentWidget()) {
        LastErrorCode = NoParentWindow;
        return nullptr;
    }
    LastErrorCode = 0;
    return parentWidget()->window();
}

void OSXWindow::ShowDrawer(QWidget *drawer, qint32 edge)
{
    if (!drawer)
        throw NilObjectException("no drawer to show");
    // Invalid until the first ShowDrawer for this drawer, so a first showing does not beep.
    const QVariant openEdge = drawer->property(drawerEdgeProperty);
    if (drawer->isVisible() && openEdge.isValid() && openEdge.toInt() != edge)
        QApplication::beep();
    drawer->setProperty(drawerEdgeProperty, edge);

    // A slide still running must go first, or two animations would set the geometry at once.
    // Finished slides have deleted themselves, and deleting null does nothing.
    delete drawer->findChild<QPropertyAnimation *>(QLatin1String(slideName), Qt::FindDirectChildrenOnly);
    const DrawerPlaces places = drawerPlaces(size(), drawer->size(), edge);
    drawer->setGeometry(places.start);
    drawer->show();
    drawer->raise();
    // Without a start value the animation begins at the current geometry, so the drawer must
    // already stand at its starting place. As the drawer's child, the animation ends with it.
    auto *slide = new QPropertyAnimation(drawer, "geometry", drawer);
    slide->setObjectName(QLatin1String(slideName));
    slide->setDuration(slideMilliseconds);
    slide->setEndValue(places.open);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
    LastErrorCode = 0;
}
