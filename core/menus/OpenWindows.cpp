/*
 * Orders the program's windows by following Qt's focus changes. noteActiveWindow() keeps
 * m_activated with the latest window first and then emits changed(); list() filters it afresh at
 * each call, so a hidden window drops out but keeps its place for when it is shown again.
 */
#include "OpenWindows.h"

#include <QApplication>
#include <QWindow>

namespace {

bool isWindowKind(const QWidget &widget)
{
    switch (widget.windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
}

bool isOpen(const QWidget *widget)
{
    return widget && widget->isWindow() && widget->isVisible() && isWindowKind(*widget);
}

} // namespace

OpenWindows::OpenWindows(QObject *parent)
    : QObject(parent)
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &OpenWindows::noteActiveWindow);
    // Records a window that is already active, for which no focus change would come.
    noteActiveWindow();
}

void OpenWindows::noteActiveWindow()
{
    // A QPointer turns null once its window is deleted; those entries are dropped here.
    m_activated.removeAll(nullptr);
    if (QWidget *active = QApplication::activeWindow()) {
        // Removed before it is put in front, so a window is held once: with A, B and B now active,
        // the order becomes B, A.
        m_activated.removeAll(active);
        m_activated.prepend(active);
    }
    emit changed();
}

QList<QWidget *> OpenWindows::list() const
{
    QList<QWidget *> windows;
    for (const QPointer<QWidget> &window : m_activated)
        if (isOpen(window))
            windows.append(window);
    for (QWidget *window : QApplication::topLevelWidgets())
        if (isOpen(window) && !windows.contains(window))
            windows.append(window);
    return windows;
}

QWidget *OpenWindows::frontNonFloatingWindow() const
{
    for (QWidget *window : list())
        if (window->windowType() != Qt::Tool && !window->isMinimized())
            return window;
    return nullptr;
}

bool isDocumentWindow(const QWidget &window)
{
    return window.windowType() == Qt::Window;
}

void bringToFront(QWidget &window)
{
    // Clears the minimised bit alone, so a maximised window stays maximised.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}
