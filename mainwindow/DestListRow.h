#pragma once

#include <QString>
#include <QStringList>

// One row of the destination list as the window and its readers use it: the
// shown text in cell 0 and two hidden cells, whether the shown text may be
// edited in place, and, for a row that no copy can go to, why not.
struct DestListRow
{
    QStringList cells;
    bool editable = false;
    // Empty when a copy can go to the row.
    QString whyNoDestination;

    // A destination folder: its display name and its coded folder reference.
    static DestListRow folder(const QString &name, const QString &codedReference);
    // A discovered computer: the row of the table of discovered computers,
    // "name - address", the service name and the address.
    static DestListRow computer(const QStringList &discovered);
    // A typed-in address, in all three cells; no destination unless it is an
    // IP address or a host name, nor while it still reads "Enter an IP address".
    static DestListRow typedAddress(const QString &address);
    // Another user account of this computer.
    static DestListRow account(const QString &name);
};
