/*
 * Keeps one menu action in step with one window: EnableMenu copies the title into the text,
 * setMark swaps the icon, and triggering calls bringToFront. The title update and the trigger both
 * reach the window through Window(), which answers null for a hidden or destroyed one, so either
 * then does nothing.
 */
#include "WindowMenuItem.h"

#include "OpenWindows.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace {

// The marks are drawn in the menu's text colour, in the icon column.
QIcon markIcon(WindowMenuItem::Mark mark)
{
    if (mark == WindowMenuItem::Mark::None)
        return QIcon();
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = QApplication::palette().color(QPalette::WindowText);
    if (mark == WindowMenuItem::Mark::Check) {
        painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF stroke[] = {{3.5, 8.5}, {6.5, 11.5}, {12.5, 4.5}};
        painter.drawPolyline(stroke, 3);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        const QPointF corners[] = {{8, 3}, {13, 8}, {8, 13}, {3, 8}};
        painter.drawPolygon(corners, 4);
    }
    return QIcon(pixmap);
}

} // namespace

WindowMenuItem::WindowMenuItem(QWidget &window, QObject *parent)
    : QAction(parent)
    , m_window(&window)
{
    // deleteLater waits for the event loop, so the item can briefly outlive its window; m_window
    // keeps it from touching the dead one.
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
    if (const QWidget *window = Window()) {
        // The title as shown: no "[*]" placeholder, and a "&" is no shortcut mark.
        QString title = window->windowTitle();
        // A title "R&D[*]" becomes "R&&D", which the menu shows as "R&D".
        title.remove(QStringLiteral("[*]")).replace(QLatin1Char('&'), QStringLiteral("&&"));
        setText(title);
    }
}

WindowMenuItem::Mark WindowMenuItem::mark() const
{
    return m_mark;
}

void WindowMenuItem::setMark(Mark mark)
{
    // The icon is painted only on a change, so it keeps the palette colour of that moment.
    if (mark == m_mark)
        return;
    m_mark = mark;
    setIcon(markIcon(mark));
}
