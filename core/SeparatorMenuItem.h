#pragma once

#include <QAction>

// A separator line in a menu; its text is "-", as menus write a separator.
class SeparatorMenuItem : public QAction
{
public:
    explicit SeparatorMenuItem(QObject *parent = nullptr)
        : QAction(QStringLiteral("-"), parent)
    {
        setSeparator(true);
    }
};
