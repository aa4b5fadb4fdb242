/*
 * Routes construction, destruction, access and factory through one shared SingleInstance.
 */
#include "MainWindowServices.h"

#include "SingleInstance.h"

namespace {

SingleInstance<MainWindowServices> &mainWindow()
{
    // Built on first call, so it is ready even for callers that run during static initialisation.
    static SingleInstance<MainWindowServices> instance;
    return instance;
}

} // namespace

MainWindowServices::MainWindowServices()
{
    // The derived window is not constructed yet, so only the pointer may be kept here.
    mainWindow().adopt(this);
}

MainWindowServices::~MainWindowServices()
{
    mainWindow().forget(this);
}

MainWindowServices &F_Princ()
{
    return mainWindow().get();
}

void setMainWindowFactory(std::function<MainWindowServices *()> factory)
{
    mainWindow().setFactory(std::move(factory));
}
