#pragma once

#include <QApplication>
#include <QLineEdit>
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

// Types `text` into `field` in place of what it held.
inline void typeInto(QLineEdit *field, const QString &text)
{
    field->clear();
    QTest::keyClicks(field, text);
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

// The windows of that class that are shown.
template <typename Window>
QList<Window *> shownWindowsOf()
{
    QList<Window *> shown;
    for (Window *window : windowsOf<Window>())
        if (window->isVisible())
            shown << window;
    return shown;
}
