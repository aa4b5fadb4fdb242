#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// Whole-file reads and writes for tests; writeFile makes the parent folders.
void writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// The uid of the owner of `path`; -1 when it cannot be read.
uint ownerOf(const QString &path);

// The files below `folder`, hidden ones too, by their path there, with their contents.
QMap<QString, QByteArray> filesOf(const QString &folder);
// The files below `folder` that hold `bytes`, by their path there.
QStringList filesHolding(const QString &folder, const QByteArray &bytes);
