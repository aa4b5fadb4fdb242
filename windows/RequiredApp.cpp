/*
 * Turns a missing application object into an exception, so callers need no null test.
 */
#include "RequiredApp.h"

#include "App.h"
#include "Exceptions.h"

App &requiredApp()
{
    App *app = App::instance();
    if (!app)
        throw NilObjectException("no application object");
    return *app;
}
