#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// One application of the maker's catalogue, as the web server describes it:
// fields separated by "<br>", the name first, then its data folder relative
// to the home folder ("Library/Mail"); later fields are not read, a missing
// one is empty.
struct CatalogueEntry
{
    explicit CatalogueEntry(const QByteArray &reply);

    // Why the entry cannot join the source table, for the log ("its name
    // holds a control character"); none when it can. The selection lists
    // carry its name, and its folder is copied with deletion at the target:
    // plain ASCII and below the home folder.
    std::optional<QString> refusal() const;

    QString name;
    QString path;
};
