/*
 * Wraps prctl's dumpable flag; a value of 2 reads as not dumpable.
 */
#include "ProcessDumps.h"

#include <sys/prctl.h>

namespace ProcessDumps {

bool isDumpable()
{
    return prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) == 1;
}

void setDumpable(bool dumpable)
{
    prctl(PR_SET_DUMPABLE, dumpable ? 1 : 0, 0, 0, 0);
}

} // namespace ProcessDumps
