#pragma once

#include <QString>

#include <optional>

// Whether a scheduled profile can be given a launch agent as the profile
// table stands: the regeneration writes none for a profile that cannot, and
// the inspector says why while its box is ticked.
namespace ScheduleCheck {

// The stem of the profile's file names; none when the profile has no name,
// or when an earlier scheduled profile's name gives the same stem (that
// profile has the files).
std::optional<QString> stemOf(qint32 profile);

// Why the profile cannot be scheduled, as a clause for the log and the
// panel; empty when it can. Each reason is a check of its own, asked in
// turn; the first that finds one gives it.
QString whyNot(qint32 profile);

} // namespace ScheduleCheck
