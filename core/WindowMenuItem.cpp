/*
 * A menu action that stands for one window: choosing it brings the window forward, and the action
 * goes when the window is destroyed. Triggering and title updates both ask Window(), which gives
 * null for a hidden window, so neither acts on one.
 */
#include "WindowMenuItem.h"

#include "OpenWindows.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace {

QIcon diamondIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The colour is fixed when the icon is drawn; a later palette change does not reach an icon
    // already set.
    painter.setBrush(QApplication::palette().color(QPalette::WindowText));
    const QPointF corners[] = {{8, 3}, {13, 8}, {8, 13}, {3, 8}};
    painter.drawPolygon(corners, 4);
    return QIcon(pixmap);
}

} // namespace

WindowMenuItem::WindowMenuItem(QWidget &window, QObject *parent)
    : QAction(parent)
    , m_window(&window)
{
    connect(&window, &QObject::destroyed, this, &QObject::deleteLater);
    connect(this, &QAction::triggered, this, [this] {
        if (QWidget *target = Window())
            bringToFront(*target);
    });
}

QWidget *WindowMenuItem::Window() const
{
    return m_window && m_window->isVisible() ? m_window.data() : nullptr;
}

void WindowMenuItem::EnableMenu()
{
    if (const QWidget *window = Window())
        setText(window->windowTitle());
}

WindowMenuItem::Mark WindowMenuItem::mark() const
{
    return m_mark;
}

void WindowMenuItem::setMark(Mark mark)
{
    // An unchanged mark ends here, which spares drawing the diamond again.
    if (mark == m_mark)
        return;
    m_mark = mark;
    setCheckable(mark == Mark::Check);
    setChecked(mark == Mark::Check);
    setIcon(mark == Mark::Diamond ? diamondIcon() : QIcon());
}
