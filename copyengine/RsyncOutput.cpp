#include "RsyncOutput.h"

#include <QStringTokenizer>

namespace {

const QChar CR = QLatin1Char('\r');

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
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
// when it begins with no digit.
qint64 leadingNumber(QStringView text)
{
    qint64 number = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isDigit(text[i]))
            number = number * 10 + (text[i].unicode() - '0');
        else if (i == 0 || !isGroupSeparator(text, i))
            break;
    }
    return number;
}

// The first record of `output` that starts with `marker`, from the end of the marker on.
std::optional<QStringView> afterRecordStart(QStringView output, QLatin1String marker)
{
    for (const QStringView record : output.tokenize(CR)) {
        const QStringView trimmed = record.trimmed();
        if (trimmed.startsWith(marker, Qt::CaseInsensitive))
            return trimmed.mid(marker.size());
    }
    return std::nullopt;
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
    const std::optional<QStringView> size = afterRecordStart(output, QLatin1String("total size is "));
    return size ? leadingNumber(*size) : 0;
}

RunVerdict verdict(const QString &output, int exitStatus)
{
    if (afterRecordStart(output, QLatin1String("rsync error:")))
        return RunVerdict::Failed;
    if (isPasswordPrompt(output.mid(output.lastIndexOf(CR) + 1)))
        return RunVerdict::AuthenticationFailed;
    if (output.contains(QLatin1String("port 22: Operation timed out"), Qt::CaseInsensitive))
        return RunVerdict::CannotConnect;
    if (exitStatus != 0 && exitStatus != 24)
        return RunVerdict::Failed;
    return RunVerdict::Succeeded;
}

} // namespace RsyncOutput
