/*
 * Joins a fixed subfolder name to the path from SpecialFolders::logs().
 */
#include "LogFolder.h"

#include "SpecialFolders.h"

QString LogFolder()
{
    return SpecialFolders::logs() + QStringLiteral("/Brivel");
}
