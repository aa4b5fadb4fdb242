#pragma once

#include <QString>

// Whether a profile's copies can run unattended as far as its folders go.
namespace ProfileOverlap {

// Why profile `profile` cannot be scheduled: its items overlap its folder or
// account destination (CopyOverlap), named as the message shows it; empty
// when they do not, or when the profile has no such destination.
QString reason(qint32 profile);

} // namespace ProfileOverlap
