#pragma once

#include "WNDOSXFloatingWindow.h"

#include <QMenu>

// A floating panel with one of each of the kit's controls in each of its
// states, to look at the kit at once.
class HudGallery : public WNDOSXFloatingWindow
{
    Q_OBJECT

public:
    HudGallery();

private:
    QMenu m_days;
};
