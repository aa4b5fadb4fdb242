#pragma once

#include "AuxiliaryWindows.h"

// Until the profile inspector exists, this stand-in takes its place: it
// counts how often it was shown and shows nothing.
class StandInWindow : public AuxiliaryWindow
{
public:
    void Show() override { ++timesShown; }
    int timesShown = 0;
};
