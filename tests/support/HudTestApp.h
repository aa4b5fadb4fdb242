#pragma once

#include "App.h"
#include "TestHome.h"

// What the kit's controls and the windows that load pictures need of the
// program: an application object whose resources folder holds the pictures
// the build drew. Its own home folder too.
struct HudTestApp
{
    HudTestApp()
    {
        app.registerInstance();
        app.MyResourcesFolder = qEnvironmentVariable("BRIVEL_TEST_RESOURCES");
    }

    TestHome home;
    App app;
};
