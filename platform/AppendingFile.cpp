/*
 * Keeps one descriptor open across appends and decides at each open() whether it still stands for
 * the path, by comparing device and inode. A failed write closes the descriptor, so write()
 * returns -1 until open() succeeds again. Both forms of write() end in writev.
 */
#include "AppendingFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

AppendingFile::~AppendingFile()
{
    close();
}

bool AppendingFile::open(const QString &path)
{
    if (path != m_path) {
        close();
        m_path = path;
        m_nativePath = QFile::encodeName(path);
    }
    struct stat named = {};
    if (m_descriptor >= 0) {
        // The same path can come to name another file, so device and inode decide; a missing file
        // fails stat and is opened anew.
        if (::stat(m_nativePath.constData(), &named) == 0 && named.st_dev == m_device && named.st_ino == m_inode)
            return true;
        close();
    }
    do
        m_descriptor = ::open(m_nativePath.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    while (m_descriptor < 0 && errno == EINTR);
    if (m_descriptor < 0)
        return false;
    struct stat held = {};
    if (::fstat(m_descriptor, &held) != 0) {
        close();
        return false;
    }
    m_device = held.st_dev;
    m_inode = held.st_ino;
    return true;
}

qint64 AppendingFile::write(QByteArrayView bytes)
{
    return write(QList<QByteArrayView>{bytes});
}

qint64 AppendingFile::write(const QList<QByteArrayView> &pieces)
{
    if (m_descriptor < 0)
        return -1;
    std::vector<iovec> vector;
    vector.reserve(size_t(std::min<qsizetype>(pieces.size(), IOV_MAX)));
    for (const QByteArrayView piece : pieces) {
        // writev refuses more than IOV_MAX pieces, so the rest is left out and the caller sees a
        // smaller count.
        if (vector.size() == IOV_MAX)
            break;
        if (!piece.isEmpty())
            vector.push_back({const_cast<char *>(piece.data()), size_t(piece.size())});
    }
    if (vector.empty())
        return 0;
    ssize_t written;
    do
        written = ::writev(m_descriptor, vector.data(), int(vector.size()));
    while (written < 0 && errno == EINTR);
    if (written < 0)
        close();
    return written;
}

void AppendingFile::close()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}
