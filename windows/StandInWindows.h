#pragma once

#include "AuxiliaryWindows.h"

// Until the about, preferences, bug-report, update, catalogue and inspector
// windows exist, these
// stand-ins take their place: they record what they were asked and show nothing.

class StandInWindow : public AuxiliaryWindow
{
public:
    void Show() override { ++timesShown; }
    int timesShown = 0;
};

class StandInUpdateWindow : public UpdateWindow
{
public:
    void Show() override { ++timesShown; }
    void CheckForUpdatesNow(bool talkAboutMAJ) override
    {
        TalkAboutMAJ = talkAboutMAJ;
        ++checks;
    }
    int timesShown = 0;
    int checks = 0;
    bool TalkAboutMAJ = false;
};

// Installs the stand-ins as the auxiliary windows.
void installStandInWindows();
