#pragma once

#include <QString>

#include <functional>

// Opens a file or folder with the desktop's default application for it and
// returns at once. It goes through xdg-open when that is installed, whose end
// tells whether an application took the item, else through Qt's desktop
// services. `failed` is called, on the event loop, when nothing opened it:
// no opener at all, or none for that kind of item.
void openWithDefaultApplication(const QString &path, std::function<void()> failed = {});
