/*
 * Builds the path only; the folder itself is created by callers.
 */
#include "AppSupFold.h"

#include "SpecialFolders.h"

QString AppSupFold()
{
    return SpecialFolders::applicationSupport() + QStringLiteral("/Brivel");
}
