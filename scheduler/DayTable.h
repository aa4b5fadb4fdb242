#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The days a scheduled copy can run on, as the day menu shows them: "Every
// day" (day 0), then Monday (1) to Sunday (7).
namespace DayTable {

// The captions of days 0 to 7, in menu order.
QStringList captions();
// The day of a caption, letter case ignored; 0 for a text that names no day.
qint32 dayNumber(const QString &caption);
// The caption of a day; none outside 0 to 7.
std::optional<QString> caption(qint32 day);

} // namespace DayTable
