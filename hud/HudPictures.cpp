#include "HudPictures.h"

#include "App.h"
#include "Exceptions.h"

#include <QDir>

namespace HudPictures {

MaskedPicture load(const QString &fileName)
{
    const App *app = App::instance();
    if (!app)
        throw NilObjectException("no application object for the resources folder");
    // Until the Open event has set the folder there is none to read from.
    if (app->MyResourcesFolder.isEmpty())
        return {};
    return MaskedPicture::fromFile(QDir(app->MyResourcesFolder).filePath(fileName));
}

} // namespace HudPictures
