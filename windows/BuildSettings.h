#pragma once

#include <QString>

// Settings chosen when the program is built (CMake cache variables).

// The maker's web server, as host or host:port: the update check, the
// catalogue of applications and the bug report go there.
QString WebServerAddress();
// The maker's mail address: bug reports are sent to it.
QString ContactAddress();
