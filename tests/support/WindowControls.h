#pragma once

#include <QApplication>
#include <QList>
#include <QWidget>
#include <QtTest>

// The control of that name in `window`; the test stops when there is none.
template <typename Control = QWidget>
Control *control(QWidget *window, const char *name)
{
    auto *found = window->findChild<Control *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// A click at the middle of the control of that name.
inline void click(QWidget *window, const char *name)
{
    QWidget *target = control(window, name);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

// The open windows of that class.
template <typename Window>
QList<Window *> windowsOf()
{
    QList<Window *> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<Window *>(window))
            windows << found;
    return windows;
}
