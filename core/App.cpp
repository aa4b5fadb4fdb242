/*
 * Keeps the process's registered App and defers its Open event to the event loop.
 */
#include "App.h"

#include <QTimer>

namespace {

App *registeredApp = nullptr;

} // namespace

App::App() = default;

App::~App()
{
    flushLog();
    // Another object may have registered since.
    if (registeredApp == this)
        registeredApp = nullptr;
}

App *App::instance()
{
    return registeredApp;
}

void App::registerInstance()
{
    registeredApp = this;
}

void App::scheduleOpenEvent()
{
    QTimer::singleShot(0, this, &App::Event_Open);
}
