/*
 * Supplies the update window's wording, each function handing localizedText its own key and the
 * English text. Some texts are only halves of a sentence, which the callers join around the
 * program's name.
 */
#include "F_NewVersion.h"

#include "LocalizedText.h"

QString F_NewVersion::DownloadStr()
{
    return localizedText("F_NewVersion.DownloadStr", "Download");
}

QString F_NewVersion::CancelStr()
{
    return localizedText("F_NewVersion.CancelStr", "Cancel");
}

QString F_NewVersion::ErrorCheckingVersionStr()
{
    return localizedText("F_NewVersion.ErrorCheckingVersionStr",
                         "Impossible to check updates due to a connection error");
}

// Comes before the program's name, with AvailableStr after it; the caller adds the spaces between,
// so neither text carries one at its ends. ANewVersionOfStr and IsAvailableStr frame the headline
// likewise.
QString F_NewVersion::NoNewerVersionStr()
{
    return localizedText("F_NewVersion.NoNewerVersionStr", "There is no newer version of");
}

QString F_NewVersion::AvailableStr()
{
    return localizedText("F_NewVersion.AvailableStr", "available");
}

QString F_NewVersion::WhatsNewStr()
{
    return localizedText("F_NewVersion.WhatsNewStr", "What's new");
}

QString F_NewVersion::ANewVersionOfStr()
{
    return localizedText("F_NewVersion.ANewVersionOfStr", "A new version of");
}

QString F_NewVersion::IsAvailableStr()
{
    return localizedText("F_NewVersion.IsAvailableStr", "is available");
}

QString F_NewVersion::SoftwareUpdateStr()
{
    return localizedText("F_NewVersion.SoftwareUpdateStr", "Software update");
}
