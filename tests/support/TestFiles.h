#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and writes for tests; writeFile makes the parent folders.
void writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);
