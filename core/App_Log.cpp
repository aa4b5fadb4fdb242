// The daily log: one file per launch day, one time-stamped line per message,
// each line ending in CR.

#include "App.h"

#include "ApplicationInfo.h"
#include "LogFolder.h"
#include "LogValue.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringEncoder>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

const QChar CR = QLatin1Char('\r');

// Log lines end in CR; on a terminal each should stand on its own line.
void toStandardError(QString text)
{
    text.replace(CR, QLatin1Char('\n'));
    std::fputs(text.trimmed().toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
}

// The number of bytes of `text` in UTF-8, as QStringEncoder writes it: a
// character that stands alone in place of a surrogate pair becomes U+FFFD.
qsizetype utf8Size(QStringView text)
{
    qsizetype size = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80) {
            size += 1;
        } else if (unit < 0x800) {
            size += 2;
        } else if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            size += 4;
            ++i;
        } else {
            size += 3;
        }
    }
    return size;
}

// `stamp`, `message` and CR in UTF-8, in one buffer of exactly that size: a
// message may hold the whole output of a run.
QByteArray utf8Line(QStringView stamp, QStringView message)
{
    constexpr qsizetype piece = 16384;
    QStringEncoder encoder(QStringEncoder::Utf8);
    QByteArray bytes;
    bytes.reserve(utf8Size(stamp) + utf8Size(message) + 1);
    bytes += encoder.encode(stamp);
    for (qsizetype at = 0; at < message.size(); at += piece)
        bytes += encoder.encode(message.mid(at, piece)); // a pair cut in two is kept whole by the encoder
    bytes += '\r';
    return bytes;
}

qsizetype joinedSize(const QList<QByteArrayView> &pieces)
{
    qsizetype size = 0;
    for (const QByteArrayView piece : pieces)
        size += piece.size();
    return size;
}

// The pieces as one text, from byte `from` of the first on.
QByteArray joined(const QList<QByteArrayView> &pieces, qsizetype from = 0)
{
    QByteArray text;
    text.reserve(joinedSize(pieces) - from);
    for (const QByteArrayView piece : pieces) {
        const qsizetype skipped = std::min(from, piece.size());
        text.append(piece.sliced(skipped));
        from -= skipped;
    }
    return text;
}

QString posixPath(const QString &item)
{
    return QDir::cleanPath(QFileInfo(item).absoluteFilePath());
}

} // namespace

void App::InitLog()
{
    const QDateTime started = now();
    OpenedDate = started.date().toString(QStringLiteral("yyyy-MM-dd"));

    const QString folder = LogFolder();
    QDir().mkpath(folder);
    LogFile = folder + QLatin1Char('/') + OpenedDate;
    m_waitingLog.clear();
    m_waitingLogBytes = 0;
    m_droppedLogLines = 0;

    // An earlier run of the same day is kept, separated by one CR; the new
    // lines go after it without its text being read.
    const QString header = QFileInfo::exists(LogFile) ? QString(CR) : QString();

    const QLocale locale = QLocale::system();
    const QString opening = QStringLiteral("Opened : ")
        + locale.toString(started.date(), QLocale::LongFormat) + QLatin1Char(' ')
        + locale.toString(started.time(), QLocale::LongFormat) + CR
        + QStringLiteral("Version: ") + ApplicationInfo::longVersion() + CR;
    const QByteArray opened = (header + opening).toUtf8();
    appendToLogFile({opened}, started);
}

QString App::timeStamp() const
{
    return stampOf(now());
}

QString App::stampOf(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(": ");
}

void App::WriteToLog(const QString &message)
{
    const QDateTime time = now();
    const QString stamp = stampOf(time);
    if (LogFile.isEmpty()) {
        toStandardError(stamp + message + CR);
        return;
    }
    QByteArray line = utf8Line(stamp, message);
    if (!m_slicedLog.isEmpty())
        m_slicedLog.append(std::move(line));
    else
        appendToLogFile({line}, time);
}

void App::WriteUtf8ToLog(QList<QByteArray> message)
{
    const QDateTime time = now();
    QByteArray stamp = stampOf(time).toUtf8();
    if (LogFile.isEmpty()) {
        const QList<QByteArrayView> pieces(message.cbegin(), message.cend());
        toStandardError(QString::fromUtf8(stamp + joined(pieces)) + CR);
        return;
    }
    const bool writing = !m_slicedLog.isEmpty();
    m_slicedLog.append(std::move(stamp));
    m_slicedLog.append(std::move(message));
    m_slicedLog.append(QByteArray(1, '\r'));
    if (!writing)
        writeLogSlice();
}

// A long line goes out a slice per turn of the event loop, so that writing
// it never holds the program up for long; the lines logged meanwhile follow
// it in their order.
void App::writeLogSlice()
{
    QList<QByteArrayView> slice;
    qsizetype size = 0;
    for (const QByteArray &piece : std::as_const(m_slicedLog)) {
        if (!slice.isEmpty() && size + piece.size() > logSliceBytes)
            break;
        slice.append(piece);
        size += piece.size();
    }
    appendToLogFile(slice, now());
    m_slicedLog.remove(0, slice.size());
    if (!m_slicedLog.isEmpty())
        QTimer::singleShot(0, this, &App::writeLogSlice);
}

void App::flushLog()
{
    while (!m_slicedLog.isEmpty())
        writeLogSlice();
}

// Lines are appended, so lines that a scheduled script adds meanwhile stay in
// place; the file stays open between lines, and one removed or replaced under
// us is followed to the file at its path. What a write could not put in the
// file waits for the next one, and is reported on standard error. While the
// file stays unwritable the oldest waiting lines are dropped, and the file
// later says how many.
void App::appendToLogFile(const QList<QByteArrayView> &line, const QDateTime &time)
{
    const bool ready = logFileReady(time);
    // A line with nothing waiting before it goes out from its pieces as they are.
    const bool direct = ready && m_waitingLog.isEmpty() && m_droppedLogLines == 0;
    const qsizetype written = direct ? writeToLogFile(line) : 0;
    if (written == joinedSize(line))
        return;

    m_waitingLog.append(joined(line, written));
    m_waitingLogBytes += m_waitingLog.constLast().size();
    while (m_waitingLog.size() > 1
           && (m_waitingLog.size() > maximumWaitingLogLines || m_waitingLogBytes > maximumWaitingLogBytes)) {
        m_waitingLogBytes -= m_waitingLog.takeFirst().size();
        ++m_droppedLogLines;
    }
    if (ready && !direct)
        writeWaitingLog();
    if (!m_waitingLog.isEmpty()) {
        m_waitingLog.last().squeeze(); // a waiting line keeps only its own bytes
        toStandardError(QStringLiteral("Cannot write the log %1: %2").arg(LogFile, QString::fromUtf8(joined(line))));
    }
}

// The day's file is looked for at its path again only when that can have
// changed: when none is held (a write failed, or the path is another), on a
// new day, and otherwise at most once a second. The times are compared as
// the clock shows them, which takes no look at the time zone.
bool App::logFileReady(const QDateTime &time)
{
    const QDate day = time.date();
    const int sinceMidnight = time.time().msecsSinceStartOfDay();
    if (m_logFile.holds(LogFile) && day == m_logCheckedDay && qAbs(sinceMidnight - m_logCheckedAt) < 1000)
        return true;
    m_logCheckedDay = day;
    m_logCheckedAt = sinceMidnight;
    return m_logFile.open(LogFile);
}

// Writes the pieces of a line until all are written or a write fails; gives
// the number of bytes written.
qsizetype App::writeToLogFile(QList<QByteArrayView> rest)
{
    qsizetype total = 0;
    for (;;) {
        while (!rest.isEmpty() && rest.constFirst().isEmpty())
            rest.removeFirst();
        if (rest.isEmpty())
            return total;
        qint64 written = m_logFile.write(rest);
        if (written <= 0)
            return total;
        total += written;
        while (written > 0) {
            const qsizetype first = rest.constFirst().size();
            if (first > written) {
                rest.first() = rest.constFirst().sliced(written);
                break;
            }
            written -= first;
            rest.removeFirst();
        }
    }
}

void App::writeWaitingLog()
{
    if (m_droppedLogLines > 0) {
        m_waitingLog.prepend(utf8Line(timeStamp(), QStringLiteral("%1 earlier lines could not be written to the log")
                                                       .arg(m_droppedLogLines)));
        m_waitingLogBytes += m_waitingLog.constFirst().size();
        m_droppedLogLines = 0;
    }
    while (!m_waitingLog.isEmpty()) {
        QByteArray &next = m_waitingLog.first();
        const qint64 written = m_logFile.write(next);
        if (written <= 0)
            break;
        m_waitingLogBytes -= written;
        if (written < next.size()) {
            next.remove(0, written);
            break;
        }
        m_waitingLog.removeFirst();
    }
}

void App::CheckParentsExistence(const QString &folder)
{
    WriteToLog(QStringLiteral("Starts CheckParentsExistence"));
    QString current = posixPath(folder);
    if (QFileInfo::exists(current)) {
        WriteToLog(logValue(current) + QStringLiteral(" exists"));
        return;
    }
    for (;;) {
        current = posixPath(QFileInfo(current).path());
        if (QFileInfo::exists(current)) {
            WriteToLog(logValue(current) + QStringLiteral(" exists"));
            return;
        }
        WriteToLog(logValue(current) + QStringLiteral("doesn't exists"));
    }
}
