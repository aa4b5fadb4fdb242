/*
 * Translates between day numbers and menu captions through one ordered list: a caption's index is
 * its day number, so Wednesday, at index 3, is day 3.
 */
#include "DayTable.h"

#include "Strings.h"

namespace DayTable {

QStringList captions()
{
    return {Strings::EveryDayStr(),  Strings::MondayStr(), Strings::TuesdayStr(),  Strings::WednesdayStr(),
            Strings::ThursdayStr(), Strings::FridayStr(), Strings::SaturdayStr(), Strings::SundayStr()};
}

qint32 dayNumber(const QString &caption)
{
    const QStringList days = captions();
    for (qsizetype day = 0; day < days.size(); ++day) {
        if (days[day].compare(caption, Qt::CaseInsensitive) == 0)
            return qint32(day);
    }
    // An unknown text can't be told from "Every day" by this result.
    return 0;
}

std::optional<QString> caption(qint32 day)
{
    const QStringList days = captions();
    if (day < 0 || day >= days.size())
        return std::nullopt;
    return days[day];
}

} // namespace DayTable
