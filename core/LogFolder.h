#pragma once

#include <QString>

// The program's own folder of daily logs, "Brivel" in the Logs folder.
QString LogFolder();
