/*
 * Registers one factory for each of six auxiliary windows; a call makes a new object, and
 * newVersion uses a type of its own.
 */
#include "StandInWindows.h"

void installStandInWindows()
{
    setAuxiliaryWindowFactories({
        .about = [] { return new StandInWindow; },
        .prefs = [] { return new StandInWindow; },
        .bugReport = [] { return new StandInWindow; },
        .newVersion = [] { return new StandInUpdateWindow; },
        .catalogue = [] { return new StandInWindow; },
        .inspector = [] { return new StandInWindow; },
    });
}
