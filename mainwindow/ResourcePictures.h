#pragma once

#include "StoredPictures.h"

#include <QHash>
#include <QString>

#include <functional>

// The interface pictures of the resources folder, read by file name the first
// time they are asked for and kept from then on: they never change while the
// program runs.
class ResourcePictures
{
public:
    // `folder` answers the resources folder, which is known only once the
    // application has opened.
    explicit ResourcePictures(std::function<QString()> folder);

    // The picture of that file; null, and asked again next time, while it
    // cannot be read.
    Picture picture(const QString &fileName);

private:
    std::function<QString()> m_folder;
    QHash<QString, Picture> m_read;
};
