#pragma once

#include <QAction>
#include <QPointer>
#include <QWidget>

// The Window-menu item of one window: it shows the window's title and brings
// the window to the front when chosen. It holds the window through a QPointer
// and deletes itself when the window is destroyed, so it never stands for
// another window.
class WindowMenuItem : public QAction
{
    Q_OBJECT

public:
    // Check: the front window. Diamond: a minimised window.
    enum class Mark { None, Check, Diamond };

    WindowMenuItem(QWidget &window, QObject *parent);

    // The window, while it is open (visible); null once it is closed.
    QWidget *Window() const;

    // Takes the window's title; the item has no text until then.
    void EnableMenu();

    Mark mark() const;
    void setMark(Mark mark);

private:
    QPointer<QWidget> m_window;
    Mark m_mark = Mark::None;
};
