#pragma once

#include <QByteArray>
#include <QString>

// One application of the maker's catalogue, as the web server describes it:
// fields separated by "<br>", the name first, then its data folder relative
// to the home folder ("Library/Mail"); later fields are not read, a missing
// one is empty.
struct CatalogueEntry
{
    explicit CatalogueEntry(const QByteArray &reply);

    // The folder can be copied with deletion at the target: plain ASCII and
    // below the home folder.
    bool hasSafePath() const;

    QString name;
    QString path;
};
