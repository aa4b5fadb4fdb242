#include "RsyncOutput.h"

#include "RsyncCommand.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QStringTokenizer>

#include <algorithm>
#include <limits>

namespace {

const QChar CR = QLatin1Char('\r');

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isOctal(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('7');
}

// A group separator of the locale rsync ran in: followed by exactly three digits.
bool isGroupSeparator(QStringView text, qsizetype at)
{
    if (!QStringView(u",.'").contains(text[at]) || at + 3 >= text.size())
        return false;
    for (qsizetype i = at + 1; i <= at + 3; ++i) {
        if (!isDigit(text[i]))
            return false;
    }
    return at + 4 >= text.size() || !isDigit(text[at + 4]);
}

// The whole number that `text` begins with, its digits possibly grouped; 0
// when it begins with no digit, the largest number when it overflows.
qint64 leadingNumber(QStringView text)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    qint64 number = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            const int digit = text[i].unicode() - '0';
            number = number > (largest - digit) / 10 ? largest : number * 10 + digit;
        } else if (i == 0 || !isGroupSeparator(text, i)) {
            break;
        }
    }
    return number;
}

// The last record of `output` that starts with `marker` and holds `then`,
// from the end of the marker on.
std::optional<QStringView> lastAfterRecordStart(QStringView output, QLatin1String marker, QLatin1String then)
{
    std::optional<QStringView> last;
    for (const QStringView record : output.tokenize(CR)) {
        const QStringView trimmed = record.trimmed();
        if (trimmed.startsWith(marker, Qt::CaseInsensitive) && trimmed.contains(then, Qt::CaseInsensitive))
            last = trimmed.mid(marker.size());
    }
    return last;
}

// How rsync, ssh and sudo begin the messages of their failures; the speaker's
// name in front is no part of the reason.
struct MessageStart
{
    QLatin1String text;
    bool speaker;
};
const MessageStart messageStarts[] = {
    {QLatin1String("rsync error: "), true}, {QLatin1String("rsync: "), true},
    {QLatin1String("ssh: "), true}, {QLatin1String("sudo: "), true},
    {QLatin1String("Sorry, user "), false}, {QLatin1String("Permission denied"), false},
    {QLatin1String("Host key verification failed"), false},
};

// The reason a message gives: the system's error text of "...: No space
// left on device (28)", "rsync error: error in file IO (code 11) at ..."
// without where it happened, or else the message itself.
QString reasonIn(QStringView message)
{
    static const QRegularExpression errorText(QStringLiteral(": ([^:]+) \\(\\d+\\)$"));
    static const QRegularExpression errorCode(QStringLiteral("^(.*?) \\(code \\d+\\)"));
    const QString text = message.toString();
    if (const QRegularExpressionMatch match = errorText.match(text); match.hasMatch())
        return match.captured(1);
    if (const QRegularExpressionMatch match = errorCode.match(text); match.hasMatch())
        return match.captured(1);
    return text;
}

// What ssh or sudo said before rsync began: the records of `output` before
// the first login marker, trimmed; `loggedIn` tells whether there was one.
QStringList beforeLogin(QStringView output, bool &loggedIn)
{
    QStringList records;
    loggedIn = false;
    for (const QStringView record : output.tokenize(CR)) {
        loggedIn = RsyncOutput::isLogin(record.toString());
        if (loggedIn)
            break;
        records.append(record.trimmed().toString());
    }
    return records;
}

bool anyContains(const QStringList &records, QLatin1String text)
{
    return std::any_of(records.cbegin(), records.cend(),
                       [text](const QString &record) { return record.contains(text, Qt::CaseInsensitive); });
}

// ssh could not reach the computer.
bool cannotConnect(const QStringList &records)
{
    static const QLatin1String failures[] = {
        QLatin1String("Connection refused"), QLatin1String("Connection timed out"),
        QLatin1String("Could not resolve hostname"), QLatin1String("No route to host"),
        QLatin1String("Operation timed out")};
    return std::any_of(records.cbegin(), records.cend(), [](const QString &record) {
        return record.startsWith(QLatin1String("ssh: "), Qt::CaseInsensitive)
            && std::any_of(std::begin(failures), std::end(failures),
                           [&record](QLatin1String failure) { return record.contains(failure, Qt::CaseInsensitive); });
    });
}

// ssh tried every way to log in it was allowed ("Permission denied
// (publickey,password)."), or sudo every password it asks for.
bool refusedPasswords(const QStringList &records)
{
    static const QRegularExpression sshRefusal(QStringLiteral("Permission denied \\([a-z-]+(,[a-z-]+)*\\)"),
                                               QRegularExpression::CaseInsensitiveOption);
    return anyContains(records, QLatin1String("incorrect password attempt"))
        || std::any_of(records.cbegin(), records.cend(),
                       [](const QString &record) { return sshRefusal.match(record).hasMatch(); });
}

// Where the last record of `output` that starts with `marker` begins, before
// `before`; -1 when none does.
qsizetype lastRecordStart(QStringView output, QLatin1String marker, qsizetype before)
{
    // A negative start would search from the end.
    for (qsizetype at = before; at > 0;) {
        at = output.lastIndexOf(marker, at - 1);
        if (at <= 0 || output[at - 1] == CR || output[at - 1] == QLatin1Char('\n'))
            return at;
    }
    return -1;
}

// One line of rsync's summary: its count and, of it, the folders ("dir: 2").
struct SummaryCount
{
    qint64 total = 0;
    qint64 folders = 0;
};
SummaryCount summaryCount(QStringView output, qsizetype at, QLatin1String marker)
{
    QStringView line = output.mid(at + marker.size());
    const qsizetype end = line.indexOf(CR);
    if (end >= 0)
        line.truncate(end);
    SummaryCount count{leadingNumber(line), 0};
    const qsizetype folders = line.indexOf(QLatin1String("dir: "));
    if (folders >= 0)
        count.folders = leadingNumber(line.mid(folders + 5));
    return count;
}

// A name as rsync writes it: every byte it would not print (a control
// character, a byte of a non-ASCII character, a "\" that would look like such
// an escape) as "\#" and three octal digits.
QString unescapedName(QStringView written)
{
    QByteArray bytes;
    bytes.reserve(written.size());
    for (qsizetype i = 0; i < written.size(); ++i) {
        if (written[i] == QLatin1Char('\\') && i + 4 < written.size() && written[i + 1] == QLatin1Char('#')
            && isOctal(written[i + 2]) && isOctal(written[i + 3]) && isOctal(written[i + 4])) {
            bytes.append(char(written.mid(i + 2, 3).toInt(nullptr, 8)));
            i += 4;
        } else {
            bytes.append(written.mid(i, 1).toUtf8());
        }
    }
    return QFile::decodeName(bytes);
}

// The name of a deletion record, as the command line's record format writes
// it: our marker, rsync's "*deleting" padded to its 11 characters, a blank,
// the name. The records of files are written in that format too, and no name
// can start a line (rsync writes a line feed in it escaped), so no name makes one.
std::optional<QString> deletedName(QStringView record)
{
    static const QLatin1String marker(RsyncCommand::RecordMarker);
    constexpr qsizetype itemized = 12; // "*deleting", its padding, the blank
    if (!record.startsWith(marker) || !record.mid(marker.size()).startsWith(QLatin1String("*deleting"))
        || record.size() <= marker.size() + itemized)
        return std::nullopt;
    return unescapedName(record.mid(marker.size() + itemized));
}

} // namespace

namespace RsyncOutput {

bool isLogin(const QString &record)
{
    const QStringView trimmed = QStringView(record).trimmed();
    return trimmed.compare(QLatin1String("sending incremental file list"), Qt::CaseInsensitive) == 0
        || trimmed.compare(QLatin1String("receiving incremental file list"), Qt::CaseInsensitive) == 0
        || trimmed.startsWith(QLatin1String("building file list"), Qt::CaseInsensitive);
}

bool isPasswordPrompt(const QString &tail)
{
    return tail.contains(QLatin1String("password:"), Qt::CaseInsensitive);
}

std::optional<qint64> transferredBytes(const QString &record)
{
    if (!record.contains(QLatin1String(" (xfr#"), Qt::CaseInsensitive)
        && !record.contains(QLatin1String(" (xfer#"), Qt::CaseInsensitive))
        return std::nullopt;
    QStringView size(record);
    const qsizetype percent = size.indexOf(QLatin1String(" 100%"));
    if (percent >= 0)
        size.truncate(percent);
    // A line feed may stand in front, left from the end of the line before.
    return leadingNumber(size.trimmed());
}

qint64 totalSize(const QString &output)
{
    const std::optional<QStringView> size =
        lastAfterRecordStart(output, QLatin1String("total size is "), QLatin1String("  speedup is "));
    return size ? leadingNumber(*size) : 0;
}

QString failureReason(const QString &output)
{
    // A message may follow the state of a progress line it cut short.
    static const QRegularExpression progress(QStringLiteral("^\\s*[\\d,.']+\\s+\\d+%\\s+\\S+\\s+\\d+:\\d\\d:\\d\\d\\s+"));
    for (const QStringView record : QStringView(output).tokenize(CR)) {
        QStringView trimmed = record.trimmed();
        if (const QRegularExpressionMatch match = progress.match(trimmed); match.hasMatch())
            trimmed = trimmed.mid(match.capturedLength());
        for (const MessageStart &start : messageStarts) {
            if (!trimmed.startsWith(start.text, Qt::CaseInsensitive))
                continue;
            if (!start.speaker)
                return reasonIn(trimmed);
            QStringView message = trimmed.mid(start.text.size());
            // "rsync: [sender] ...": which part of rsync speaks.
            const qsizetype part = message.indexOf(QLatin1String("] "));
            if (message.startsWith(QLatin1Char('[')) && part > 0)
                message = message.mid(part + 2);
            return reasonIn(message);
        }
    }
    return {};
}

bool asksAboutHostKey(const QString &tail)
{
    return tail.contains(QLatin1String("want to continue connecting"), Qt::CaseInsensitive);
}

std::optional<HostKey> hostKeyQuestion(const QString &tail, const QString &output)
{
    if (!asksAboutHostKey(tail))
        return std::nullopt;
    static const QRegularExpression host(QStringLiteral("authenticity of host '([^']*)'"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression key(QStringLiteral("(\\S+) key fingerprint is (\\S+?)\\.?\\s*$"),
                                        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    HostKey shown;
    // ssh shows the question once per connection: the last one counts.
    QRegularExpressionMatchIterator hosts = host.globalMatch(output);
    while (hosts.hasNext())
        shown.host = hosts.next().captured(1);
    QRegularExpressionMatchIterator keys = key.globalMatch(QString(output).replace(CR, QLatin1Char('\n')));
    while (keys.hasNext()) {
        const QRegularExpressionMatch match = keys.next();
        shown.keyType = match.captured(1);
        shown.fingerprint = match.captured(2);
    }
    return shown;
}

bool exitedWell(int exitStatus)
{
    return exitStatus == 0 || exitStatus == 24;
}

RunVerdict verdict(const QString &output, int exitStatus)
{
    if (exitedWell(exitStatus))
        return RunVerdict::Succeeded;
    bool loggedIn = false;
    const QStringList preamble = beforeLogin(output, loggedIn);
    if (anyContains(preamble, QLatin1String("REMOTE HOST IDENTIFICATION HAS CHANGED")))
        return RunVerdict::HostKeyChanged;
    if (anyContains(preamble, QLatin1String("Host key verification failed")))
        return RunVerdict::HostNotTrusted;
    if ((!loggedIn && !preamble.isEmpty() && isPasswordPrompt(preamble.last())) || refusedPasswords(preamble))
        return RunVerdict::AuthenticationFailed;
    if (cannotConnect(preamble))
        return RunVerdict::CannotConnect;
    return RunVerdict::Failed;
}

Deletions deletions(const QString &output)
{
    static const QLatin1String deletedMarker("Number of deleted files: ");
    static const QLatin1String filesMarker("Number of files: ");
    static const QLatin1String createdMarker("Number of created files: ");
    Deletions found;
    const qsizetype deleted = lastRecordStart(output, deletedMarker, output.size());
    const qsizetype created = lastRecordStart(output, createdMarker, deleted >= 0 ? deleted : output.size());
    const qsizetype files = lastRecordStart(output, filesMarker, created >= 0 ? created : deleted >= 0 ? deleted : output.size());
    if (files >= 0) {
        const SummaryCount source = summaryCount(output, files, filesMarker);
        found.sourceEntries = source.total - (source.folders > 0 ? 1 : 0);
    }
    found.targetKept = found.sourceEntries;
    if (created >= 0)
        found.targetKept = std::max<qint64>(0, found.sourceEntries - summaryCount(output, created, createdMarker).total);
    if (deleted >= 0) {
        const SummaryCount count = summaryCount(output, deleted, deletedMarker);
        found.folders = count.folders;
        found.files = count.total - count.folders;
        if (count.total == 0)
            return found;
    }
    // Records end at a carriage return or a line feed, whichever the terminal gives.
    for (const QStringView record : QStringView(output).tokenize(CR)) {
        for (const QStringView line : record.tokenize(QLatin1Char('\n'))) {
            const std::optional<QString> name = deletedName(line);
            if (!name)
                continue;
            if (deleted < 0)
                ++(name->endsWith(QLatin1Char('/')) ? found.folders : found.files);
            found.names.append(*name);
        }
    }
    return found;
}

} // namespace RsyncOutput
