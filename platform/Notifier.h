#pragma once

#include <QString>

// Desktop notifications through the freedesktop notification service.
namespace Notifier {

// True when org.freedesktop.Notifications has an owner on the session bus or
// can be started by it.
bool isPresent();
// Posts one notification titled `title` showing `message`; returns at once.
void post(const QString &title, const QString &message);

} // namespace Notifier
