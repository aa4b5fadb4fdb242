#pragma once

#include "MaskedPicture.h"

#include <QString>

namespace HudPictures {

// The picture of that file name in the application's resources folder (a
// name may hold a sub-folder), read anew at every call; null when the file
// is missing or unreadable, or the folder is not known yet. Without an
// application object there is no resources folder: NilObjectException.
MaskedPicture load(const QString &fileName);

} // namespace HudPictures
