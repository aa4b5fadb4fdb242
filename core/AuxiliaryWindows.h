#pragma once

#include <functional>

// What the core needs of the auxiliary windows: the about, preferences,
// bug-report and update windows. Each is reached through its accessor, which
// makes the window on first use through the installed factory; a window that
// is destroyed is made anew on the next request.

class AuxiliaryWindow
{
public:
    virtual ~AuxiliaryWindow();
    // Makes the window visible and brings it to the front.
    virtual void Show() = 0;
};

class UpdateWindow : public AuxiliaryWindow
{
public:
    ~UpdateWindow() override;

    // Asks the maker's web server for a newer version and returns at once.
    // With `talkAboutMAJ` the user also hears that there is none, or that the
    // check failed.
    virtual void CheckForUpdatesNow(bool talkAboutMAJ) = 0;
};

AuxiliaryWindow &F_About();
AuxiliaryWindow &F_Prefs();
AuxiliaryWindow &F_BugReport();
UpdateWindow &F_NewVersion();

struct AuxiliaryWindowFactories
{
    std::function<AuxiliaryWindow *()> about;
    std::function<AuxiliaryWindow *()> prefs;
    std::function<AuxiliaryWindow *()> bugReport;
    std::function<UpdateWindow *()> newVersion;
};
void setAuxiliaryWindowFactories(AuxiliaryWindowFactories factories);
