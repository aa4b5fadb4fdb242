#pragma once

#include <functional>

// What the core and the main window need of the other windows: the about,
// preferences, bug-report and update windows, the catalogue of applications
// and the profile inspector. Each is reached through its accessor, which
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
// The catalogue of further applications, opened from the source tree's add menu.
AuxiliaryWindow &F_Add();
// The profile inspector, opened from the action bar's info button.
AuxiliaryWindow &F_Inspec();

struct AuxiliaryWindowFactories
{
    std::function<AuxiliaryWindow *()> about;
    std::function<AuxiliaryWindow *()> prefs;
    std::function<AuxiliaryWindow *()> bugReport;
    std::function<UpdateWindow *()> newVersion;
    std::function<AuxiliaryWindow *()> catalogue;
    std::function<AuxiliaryWindow *()> inspector;
};
void setAuxiliaryWindowFactories(AuxiliaryWindowFactories factories);
