/*
 * Gives the rest of the program its auxiliary windows through one accessor per window, each backed
 * by its own SingleInstance holder. The holders get their factories from
 * setAuxiliaryWindowFactories(), and a window being destroyed has itself forgotten by them. All of
 * this goes through one shared set of holders.
 */
#include "AuxiliaryWindows.h"

#include "SingleInstance.h"

namespace {

struct Instances
{
    SingleInstance<AuxiliaryWindow> about;
    SingleInstance<AuxiliaryWindow> prefs;
    SingleInstance<AuxiliaryWindow> bugReport;
    SingleInstance<UpdateWindow> newVersion;
    SingleInstance<AuxiliaryWindow> catalogue;
    SingleInstance<AuxiliaryWindow> inspector;
};

Instances &instances()
{
    // Built on the first call, so it is ready whichever function here is used first.
    static Instances all;
    return all;
}

} // namespace

AuxiliaryWindow::~AuxiliaryWindow()
{
    // A window does not record which holder it came from, so it reports to each holder of this
    // type; newVersion is left to the destructor of UpdateWindow.
    Instances &all = instances();
    all.about.forget(this);
    all.prefs.forget(this);
    all.bugReport.forget(this);
    all.catalogue.forget(this);
    all.inspector.forget(this);
}

UpdateWindow::~UpdateWindow()
{
    instances().newVersion.forget(this);
}

AuxiliaryWindow &F_About()
{
    return instances().about.get();
}

AuxiliaryWindow &F_Prefs()
{
    return instances().prefs.get();
}

AuxiliaryWindow &F_BugReport()
{
    return instances().bugReport.get();
}

UpdateWindow &F_NewVersion()
{
    return instances().newVersion.get();
}

AuxiliaryWindow &F_Add()
{
    return instances().catalogue.get();
}

AuxiliaryWindow &F_Inspec()
{
    return instances().inspector.get();
}

void setAuxiliaryWindowFactories(AuxiliaryWindowFactories factories)
{
    Instances &all = instances();
    all.about.setFactory(std::move(factories.about));
    all.prefs.setFactory(std::move(factories.prefs));
    all.bugReport.setFactory(std::move(factories.bugReport));
    all.newVersion.setFactory(std::move(factories.newVersion));
    all.catalogue.setFactory(std::move(factories.catalogue));
    all.inspector.setFactory(std::move(factories.inspector));
}
