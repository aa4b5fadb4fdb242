/*
 * Compares two versions by turning each into a list of numbers and letting the first difference
 * decide; equal lists are not newer.
 */
#include "VersionNumber.h"

#include <QList>
#include <QRegularExpression>

#include <optional>

namespace {

// The numbers of a version, none when the text is not one.
std::optional<QList<qulonglong>> versionNumbers(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
    const QString version = text.trimmed();
    if (!form.match(version).hasMatch())
        return std::nullopt;
    QList<qulonglong> numbers;
    for (const QString &part : version.split(QLatin1Char('.'))) {
        // The pattern sets no limit on digits, so a number too big for 64 bits is caught here and
        // voids the whole version.
        bool ok = false;
        numbers.append(part.toULongLong(&ok));
        if (!ok)
            return std::nullopt;
    }
    return numbers;
}

} // namespace

bool isNewerVersion(const QString &running, const QString &offered)
{
    const std::optional<QList<qulonglong>> mine = versionNumbers(running);
    const std::optional<QList<qulonglong>> theirs = versionNumbers(offered);
    if (!theirs)
        return false;
    // An unreadable running version counts as all zeros, so an offer of "0.1" is newer but "0.0"
    // is not.
    const QList<qulonglong> base = mine.value_or(QList<qulonglong>{});
    for (qsizetype i = 0; i < qMax(base.size(), theirs->size()); ++i) {
        // value() gives 0 past the end of the shorter list.
        const qulonglong a = base.value(i);
        const qulonglong b = theirs->value(i);
        if (a != b)
            return b > a;
    }
    return false;
}
