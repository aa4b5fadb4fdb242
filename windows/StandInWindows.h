#pragma once

#include "AuxiliaryWindows.h"

// Until the about and preferences windows exist, this stand-in takes their
// place: it counts how often it was shown and shows nothing.
class StandInWindow : public AuxiliaryWindow
{
public:
    void Show() override { ++timesShown; }
    int timesShown = 0;
};
