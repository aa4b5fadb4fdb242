/*
 * Cuts a server reply into name and path, and tests the path before use.
 */
#include "CatalogueEntry.h"

#include "HomeRelativePath.h"

#include <QStringList>

CatalogueEntry::CatalogueEntry(const QByteArray &reply)
{
    const QStringList fields = QString::fromUtf8(reply).split(QStringLiteral("<br>"));
    name = fields.value(0);
    path = fields.value(1);
}

bool CatalogueEntry::hasSafePath() const
{
    // One character such as "é" refuses the path; an empty path goes straight to HomeRelativePath.
    for (const QChar c : path) {
        if (c.unicode() > 0x7F)
            return false;
    }
    return HomeRelativePath::isValid(path);
}
