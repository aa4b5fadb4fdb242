#pragma once

#include <QString>
#include <QStringList>

// Settings chosen when the program is built (CMake cache variables).

// The maker's web server, as host or host:port: the update check, the
// catalogue of applications and the bug report go there.
QString WebServerAddress();
// The maker's mail address: bug reports are sent to it, and the about
// window's Contact button writes to it.
QString ContactAddress();
// The one-line notice at the foot of the about window.
QString AboutNoticeText();
// The people the about window thanks, in order.
QStringList CreditedNames();
