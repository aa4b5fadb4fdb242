#include "AppendingFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    if (m_descriptor < 0)
        return -1;
    ssize_t written;
    do
        written = ::write(m_descriptor, bytes.data(), size_t(bytes.size()));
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
