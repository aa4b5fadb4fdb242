#pragma once

#include <QByteArray>
#include <QString>

// The form a bug report is posted as: its three fields, in this order.
struct BugReportForm
{
    QString mail;
    QString subject;
    QString content;

    // The body of the POST, application/x-www-form-urlencoded. The content
    // travels in ISO-8859-1 (a character it lacks becomes "?"), the mail and
    // subject in UTF-8.
    QByteArray encoded() const;
};
