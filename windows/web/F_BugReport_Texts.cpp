/*
 * Supplies the bug-report window's wording: each function hands localizedText its own key, made of
 * class and function name, together with the English text. MailSentStr and MailNotSentStr are the
 * two outcomes Submit can report.
 */
#include "F_BugReport.h"

#include "LocalizedText.h"

QString F_BugReport::SubmitStr()
{
    return localizedText("F_BugReport.SubmitStr", "Submit");
}

QString F_BugReport::MailAddressStr()
{
    return localizedText("F_BugReport.MailAddressStr", "Mail address");
}

QString F_BugReport::OptionalFieldStr()
{
    return localizedText("F_BugReport.OptionalFieldStr", "Optional field");
}

QString F_BugReport::DescriptionStr()
{
    return localizedText("F_BugReport.DescriptionStr", "Description");
}

QString F_BugReport::MailSentStr()
{
    return localizedText("F_BugReport.MailSentStr", "Mail sent");
}

QString F_BugReport::MailNotSentStr()
{
    return localizedText("F_BugReport.MailNotSentStr", "The report could not be sent");
}
