#pragma once

#include <QString>
#include <QStringList>

// Cuts the output of a run, as it arrives piece by piece, into records: the
// texts between carriage returns. On a terminal every line ends in CR LF and
// rsync rewrites its progress line after a CR, so each record is one line or
// one state of a progress line (a line feed stays at the start of the record
// that follows it). What follows the last CR is the unfinished tail: a line
// still being written, or a prompt waiting for an answer.
class OutputRecords
{
public:
    // Adds a piece of output; gives the records that it completes, in order.
    QStringList add(const QString &piece);
    QString tail() const { return m_tail; }
    // Forgets the tail: at the start of a run, and once a prompt in it has
    // been answered.
    void clear() { m_tail.clear(); }

private:
    QString m_tail;
};
