/*
 * Supplies the about window's wording, each text looked up by its own key with the English passed
 * beside it, and builds the list of thanked names.
 */
#include "F_About.h"

#include "LocalizedText.h"
#include "Strings.h"

#include <QStringList>

QString F_About::CreditsStr()
{
    return localizedText("F_About.CreditsStr", "Credits");
}

QString F_About::ContactStr()
{
    return localizedText("F_About.ContactStr", "Contact");
}

QString F_About::BackStr()
{
    return localizedText("F_About.BackStr", "Back");
}

QString F_About::AndThankYouStr()
{
    return localizedText("F_About.AndThankYouStr", "And thank you for using Brivel");
}

QString F_About::creditsList(const QStringList &names)
{
    QStringList lines;
    for (const QString &name : names)
        lines << QStringLiteral("- ") + name;
    // Stands outside the loop, so an empty list of names still yields this one line.
    lines << QStringLiteral("- ") + Strings::ForumMembersStr();
    return lines.join(QLatin1Char('\n'));
}
