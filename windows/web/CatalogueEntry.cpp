/*
 * Splits a server reply into a name and a path, then checks the name before the path, so a refusal
 * gives the first reason found.
 */
#include "CatalogueEntry.h"

#include "HomeRelativePath.h"
#include "ListedName.h"
#include "LogValue.h"

#include <QStringList>

CatalogueEntry::CatalogueEntry(const QByteArray &reply)
{
    const QStringList fields = QString::fromUtf8(reply).split(QStringLiteral("<br>"));
    // value() gives an empty string past the end: a reply of "Mail" alone sets the name and leaves
    // the path empty.
    name = fields.value(0);
    path = fields.value(1);
}

std::optional<QString> CatalogueEntry::refusal() const
{
    if (const std::optional<QString> refusal = ListedName::refusal(name))
        return QStringLiteral("its name ") + *refusal;
    const auto pathRefusal = [this](const QString &reason) {
        return QStringLiteral("its path \"%1\" %2").arg(logValue(path), reason);
    };
    for (const QChar c : path) {
        if (c.unicode() > 0x7F)
            return pathRefusal(QStringLiteral("holds a character other than ASCII"));
    }
    if (const std::optional<QString> refusal = HomeRelativePath::refusal(path))
        return pathRefusal(*refusal);
    return std::nullopt;
}
