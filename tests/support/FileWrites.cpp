/*
 * Watches one folder from construction on and, at each count, drains all queued events, so events
 * for other names are discarded too.
 */
#include "FileWrites.h"

#include <QFile>

#include <sys/inotify.h>
#include <unistd.h>

FileWrites::FileWrites(const QString &folder)
    : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    // One event comes per closing of a file opened for writing, however many writes it had, and
    // one per rename into the folder.
    if (m_fd >= 0 && inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_CLOSE_WRITE | IN_MOVED_TO) < 0) {
        close(m_fd);
        m_fd = -1;
    }
}

FileWrites::~FileWrites()
{
    if (m_fd >= 0)
        close(m_fd);
}

int FileWrites::count(const QString &name)
{
    if (m_fd < 0)
        return -1;
    const QByteArray wanted = QFile::encodeName(name);
    int seen = 0;
    alignas(inotify_event) char buffer[64 * 1024];
    ssize_t size;
    // The descriptor does not block, so an empty queue ends the loop.
    while ((size = read(m_fd, buffer, sizeof buffer)) > 0) {
        for (ssize_t at = 0; at < size;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            if (event->mask & IN_Q_OVERFLOW)
                return -1;
            if (event->len > 0 && wanted == event->name)
                ++seen;
            // Records vary in length: a 16-byte header plus a name padded to 16 bytes moves on by
            // 32.
            at += ssize_t(sizeof(inotify_event)) + event->len;
        }
    }
    return seen;
}
