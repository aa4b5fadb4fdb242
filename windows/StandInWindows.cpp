#include "StandInWindows.h"

void installStandInWindows()
{
    setAuxiliaryWindowFactories({
        [] { return new StandInWindow; },
        [] { return new StandInWindow; },
        [] { return new StandInWindow; },
        [] { return new StandInUpdateWindow; },
    });
}
