/*
 * Caches pictures by file name; an entry still null, for want of a folder or a readable file, is
 * tried again.
 */
#include "ResourcePictures.h"

#include <QDir>

ResourcePictures::ResourcePictures(std::function<QString()> folder)
    : m_folder(std::move(folder))
{
}

Picture ResourcePictures::picture(const QString &fileName)
{
    Picture &read = m_read[fileName];
    if (!read) {
        const QString folder = m_folder();
        if (!folder.isEmpty())
            read = OpenAsPictureWithMask(QDir(folder).filePath(fileName));
    }
    return read;
}
