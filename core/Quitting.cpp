/*
 * Keeps one process-wide flag and closes the windows.
 */
#include "Quitting.h"

#include <QApplication>

namespace {

bool quitting = false;

} // namespace

namespace Quitting {

bool inProgress()
{
    return quitting;
}

void closeAllWindows()
{
    // Close handlers run inside the next call, so the flag must be set first.
    quitting = true;
    QApplication::closeAllWindows();
}

} // namespace Quitting
