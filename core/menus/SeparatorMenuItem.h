#pragma once

#include <QAction>

// A separator line in a menu.
class SeparatorMenuItem : public QAction
{
public:
    explicit SeparatorMenuItem(QObject *parent = nullptr)
        : QAction(parent)
    {
        setSeparator(true);
    }
};
