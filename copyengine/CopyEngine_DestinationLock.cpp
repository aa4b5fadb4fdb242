// One copy at a time per destination: a copy holds its destination's lock
// from its first run to its end, so that it never reads or deletes what
// another copy there (a scheduled one, another window) is writing.

#include "CopyEngine.h"

#include "DestKind.h"
#include "LogValue.h"
#include "Strings.h"

bool CopyEngine::holdDestination(const RsyncRun &run)
{
    if (m_destinationLock.isLocked() || m_destinationLock.tryLock(DestinationLock::keyOf(run)))
        return true;
    const QString destination = IndexAtCopyStart == DestKindFolder ? m_destination.folderName
        : IndexAtCopyStart == DestKindComputer                    ? bonjourName
                                                                  : UserName;
    refuse(Strings::DestinationBusyStr().arg(QLatin1Char('"') + destination + QLatin1Char('"')));
    return false;
}
