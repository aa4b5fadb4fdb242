/*
 * Loads pictures on first request and hands out shared pointers to the same immutable image
 * afterwards. Each named picture owns a static cache, which it passes to the common loader.
 */
#include "StoredPictures.h"

#include "ApplicationInfo.h"
#include "Exceptions.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A picture that fails to load leaves the cache empty, so the next call tries again.
Picture loadOnce(Picture &cache, const char *fileName)
{
    if (cache)
        return cache;
    const QDir resources(ApplicationInfo::resourcesFolder());
    // Reached only while the cache is empty. A missing folder throws, whereas an unreadable file
    // gives null.
    if (!resources.exists())
        throw NilObjectException("no resources folder");
    cache = OpenAsPictureWithMask(resources.filePath(QString::fromLatin1(fileName)));
    return cache;
}

} // namespace

Picture OpenAsPictureWithMask(const QString &path)
{
    QImage image(path);
    if (image.isNull())
        return nullptr;
    return std::make_shared<const QImage>(std::move(image));
}

Picture BlueGradientFinder()
{
    static Picture cache;
    return loadOnce(cache, "BlueGradientFinder.png");
}

Picture walllight()
{
    static Picture cache;
    return loadOnce(cache, "walllight.png");
}
