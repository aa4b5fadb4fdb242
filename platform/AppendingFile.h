#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <sys/types.h>

// A file that text is appended to, held open from one append to the next for
// as long as its path still names it. Every write goes to the end of the file
// (O_APPEND), so what other writers append meanwhile stays in order; a file
// removed, moved away or replaced under us is given up at the next open(),
// and the file at the path (made anew when missing) is opened in its place.
// The caller chooses how often open() looks at the path: writes go to the
// file held.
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
    // The same for the pieces one after the other, in one write as far as
    // the system allows: the number of bytes written from the first piece on.
    qint64 write(const QList<QByteArrayView> &pieces);
    // A file is held, the one last opened at `path`.
    bool holds(const QString &path) const { return m_descriptor >= 0 && path == m_path; }

private:
    void close();

    QString m_path;
    QByteArray m_nativePath;
    int m_descriptor = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};
