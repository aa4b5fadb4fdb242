#pragma once

#include <QString>
#include <QStringList>

// The web server's answer to an update request: fields separated by "\",
// numbered from 1; a field beyond the last one reads as empty.
//   1      the latest version ("1.2.1")
//   2      the download page
//   2 + n  the news of the release in language n; language 1 is English,
//          whose news stands in for any language that has none.
class UpdateReply
{
public:
    explicit UpdateReply(const QString &body);

    QString version() const { return field(1); }
    QString downloadPage() const { return field(2); }
    // The news in the language of that number, its accented letters written
    // out in place of their entities.
    QString news(int langNumber) const;

private:
    QString field(int number) const;

    QStringList m_fields;
};
