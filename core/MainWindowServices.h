#pragma once

#include <QStringList>

#include <functional>

// What the core needs of the main window. The main window implements it; tests
// implement it with a fake.
class MainWindowServices
{
public:
    virtual ~MainWindowServices();

    // Makes the window visible and brings it to the front.
    virtual void Show() = 0;
    // The copy's work list: the home-relative path of each item of the current copy.
    virtual QStringList TmpPath() const = 0;
};

// The main window, created through the installed factory on first use.
// Without a factory there is no main window: a missing object.
MainWindowServices &F_Princ();
void setMainWindowFactory(std::function<MainWindowServices *()> factory);
