#include "MainWindowServices.h"

#include "Exceptions.h"

namespace {

MainWindowServices *currentMainWindow = nullptr;

std::function<MainWindowServices *()> &mainWindowFactory()
{
    static std::function<MainWindowServices *()> factory;
    return factory;
}

} // namespace

MainWindowServices::~MainWindowServices()
{
    if (currentMainWindow == this)
        currentMainWindow = nullptr;
}

MainWindowServices &F_Princ()
{
    if (!currentMainWindow && mainWindowFactory())
        currentMainWindow = mainWindowFactory()();
    if (!currentMainWindow)
        throw NilObjectException("no main window");
    return *currentMainWindow;
}

void setMainWindowFactory(std::function<MainWindowServices *()> factory)
{
    mainWindowFactory() = std::move(factory);
}
