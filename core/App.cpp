#include "App.h"

namespace {

App *registeredApp = nullptr;

} // namespace

App::App() = default;

App::~App()
{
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
