/*
 * File helpers for tests, of which filesHolding builds on filesOf and filesOf on readFile, so a
 * file that cannot be opened shows up there with empty contents.
 */
#include "TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <sys/stat.h>

void writeFile(const QString &path, const QByteArray &bytes)
{
    // A failed check records the failure and returns from this function only; the caller runs on.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

uint ownerOf(const QString &path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? uint(status.st_uid) : uint(-1);
}

QMap<QString, QByteArray> filesOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Hidden files need their own flag, and System adds entries such as broken links.
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        // With the folder "/tmp/a", the file "/tmp/a/b/c" gets the key "b/c".
        files.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return files;
}

QStringList filesHolding(const QString &folder, const QByteArray &bytes)
{
    QStringList holding;
    const QMap<QString, QByteArray> files = filesOf(folder);
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        if (file.value().contains(bytes))
            holding.append(file.key());
    }
    return holding;
}
