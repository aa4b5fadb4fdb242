/*
 * Reads a property list in one forward pass with a stream reader. read() checks the plist and dict
 * elements, then readDictionary hands each value to a callback that picks a reader by key. The
 * value helpers are entered on a start element and must consume it up to its end, or the elements
 * that follow would be taken at the wrong depth. Unknown keys are skipped whole.
 */
#include "LaunchAgent.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// The reader stands on the start of a value element; reads it whole.
std::optional<qint64> integerValue(QXmlStreamReader &xml)
{
    // A value of another type counts as missing, but still has to be skipped.
    if (xml.name() != QLatin1String("integer")) {
        xml.skipCurrentElement();
        return std::nullopt;
    }
    bool ok = false;
    // Text of " 300 " gives 300; "5m" gives no value rather than 5.
    const qint64 value = xml.readElementText().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

QStringList stringArray(QXmlStreamReader &xml)
{
    QStringList strings;
    if (xml.name() != QLatin1String("array")) {
        xml.skipCurrentElement();
        return strings;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("string"))
            strings.append(xml.readElementText());
        else
            xml.skipCurrentElement();
    }
    return strings;
}

// Calls `onValue` with each key of the dictionary the reader stands on, the
// reader then standing on that key's value element.
template <typename OnValue>
void readDictionary(QXmlStreamReader &xml, OnValue onValue)
{
    QString key;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("key")) {
            key = xml.readElementText();
            continue;
        }
        onValue(key);
        // A value without a key of its own then arrives with an empty key instead of the previous
        // one.
        key.clear();
    }
}

LaunchAgent::CalendarInterval calendarInterval(QXmlStreamReader &xml)
{
    LaunchAgent::CalendarInterval interval;
    if (xml.name() != QLatin1String("dict")) {
        xml.skipCurrentElement();
        return interval;
    }
    readDictionary(xml, [&](const QString &key) {
        if (key == QLatin1String("Hour"))
            interval.hour = integerValue(xml);
        else if (key == QLatin1String("Minute"))
            interval.minute = integerValue(xml);
        else if (key == QLatin1String("Weekday"))
            interval.weekday = integerValue(xml);
        else
            xml.skipCurrentElement();
    });
    return interval;
}

} // namespace

std::optional<LaunchAgent> LaunchAgent::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("plist"))
        return std::nullopt;
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("dict"))
        return std::nullopt;

    LaunchAgent agent;
    readDictionary(xml, [&](const QString &key) {
        // A Label that is not a string falls through to the last branch and is skipped, which
        // leaves the label as it was.
        if (key == QLatin1String("Label") && xml.name() == QLatin1String("string"))
            agent.label = xml.readElementText();
        else if (key == QLatin1String("ProgramArguments"))
            agent.programArguments = stringArray(xml);
        else if (key == QLatin1String("StartInterval"))
            agent.startInterval = integerValue(xml);
        else if (key == QLatin1String("StartCalendarInterval"))
            agent.startCalendarInterval = calendarInterval(xml);
        else
            xml.skipCurrentElement();
    });
    // readNextStartElement also returns false on malformed XML, so the end of the loop proves
    // nothing; hasError tells a broken dictionary from a finished one.
    if (xml.hasError() || agent.label.isEmpty())
        return std::nullopt;
    return agent;
}
