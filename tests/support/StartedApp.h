#pragma once

#include "App.h"
#include "AuxiliaryWindows.h"

// An application whose Open event has run, so that its log, preferences and
// tables are in place, and which is the registered one. Make a TestHome first.
// The start-up's update check goes to a window that does nothing.
struct StartedApp
{
    struct SilentUpdateWindow : UpdateWindow
    {
        void Show() override {}
        void CheckForUpdatesNow(bool) override {}
    };

    StartedApp()
    {
        AuxiliaryWindowFactories factories;
        factories.newVersion = [this] { return &updates; };
        setAuxiliaryWindowFactories(factories);
        app.registerInstance();
        app.Event_Open();
    }
    ~StartedApp() { setAuxiliaryWindowFactories({}); }

    SilentUpdateWindow updates;
    App app;
};
