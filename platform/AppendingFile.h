#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <sys/types.h>

// A file that text is appended to, held open from one append to the next for
// as long as its path still names it. Every write goes to the end of the file
// (O_APPEND), so what other writers append meanwhile stays in order; a file
// removed, moved away or replaced under us is given up, and the file at the
// path (made anew when missing) is opened in its place.
class AppendingFile
{
public:
    AppendingFile() = default;
    ~AppendingFile();
    AppendingFile(const AppendingFile &) = delete;
    AppendingFile &operator=(const AppendingFile &) = delete;

    // Makes the file held the one at `path` now: keeps it when the path still
    // names it, otherwise opens the file there, creating it when missing.
    // False when that cannot be opened.
    bool open(const QString &path);
    // Appends what it can of `bytes` to the file held: the number of bytes
    // written, or -1 when the write fails, after which the file is given up
    // so that the next open opens it anew.
    qint64 write(QByteArrayView bytes);

private:
    void close();

    QString m_path;
    QByteArray m_nativePath;
    int m_descriptor = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};
