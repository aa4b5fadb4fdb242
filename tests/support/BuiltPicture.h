#pragma once

#include <QDir>
#include <QImage>
#include <QString>

// A picture the build drew, as the file holds it.
inline QImage builtPicture(const QString &fileName)
{
    return QImage(QDir(qEnvironmentVariable("BRIVEL_TEST_RESOURCES")).filePath(fileName))
        .convertToFormat(QImage::Format_ARGB32);
}
