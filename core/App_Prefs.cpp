// The preferences file: an XML document of the program's own form named
// "com.pertwick.brivel.plist" in the Preferences folder.

#include "App.h"

#include "ApplicationInfo.h"
#include "DataFile.h"
#include "SpecialFolders.h"
#include "StandartMethods.h"
#include "TextNumbers.h"

#include <QFile>
#include <QList>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Also the name of the root element: SavePrefs writes it, and LoadPrefs takes settings from no
// other root.
const QString fileName = QStringLiteral("com.pertwick.brivel.plist");

QString prefsPath()
{
    return SpecialFolders::preferences() + QLatin1Char('/') + fileName;
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

struct Entry
{
    QString name;
    QXmlStreamAttributes attributes;
};

// The parsed file: whether it is well-formed, its root's name and the
// elements directly under the root, in document order.
struct PrefsDocument
{
    bool wellFormed = false;
    QString rootName;
    QList<Entry> entries;
};

// The depth counts the open elements, so the root starts at 0 and its children at 1; anything
// deeper is skipped. With A inside the root and B inside A, only A becomes an entry.
PrefsDocument readDocument(QFile &file)
{
    PrefsDocument document;
    QXmlStreamReader xml(&file);
    int depth = 0;
    bool rootSeen = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            // A comment ahead of the root leaves rootName empty, and LoadPrefs then falls back to
            // the defaults.
            if (depth == 0 && !rootSeen)
                document.rootName = xml.name().toString();
            else if (depth == 1)
                document.entries.append({xml.name().toString(), xml.attributes()});
            rootSeen = true;
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            // Before the root, this node is the document's first child.
            rootSeen = true;
            break;
        default:
            break;
        }
    }
    // Entries read before an error stay in the list, so a caller must test this flag before using
    // them.
    document.wellFormed = !xml.hasError();
    return document;
}

QString attribute(const Entry &entry, const char *name)
{
    // An attribute that is absent gives an empty string.
    return entry.attributes.value(QLatin1String(name)).toString();
}

} // namespace

// Takes the settings from the file, or sets the defaults and writes them out when the file is
// missing, cannot be opened, is malformed or has another root. An element the file lacks leaves
// its member unchanged; of two with the same name the later one wins.
void App::LoadPrefs()
{
    const QString path = prefsPath();
    QFile file(path);
    if (file.exists() && file.open(QIODevice::ReadOnly)) {
        const PrefsDocument document = readDocument(file);
        file.close();
        if (!document.wellFormed) {
            // The damaged file is moved before SavePrefs, further down, writes a new one to the
            // same path.
            const QString aside = DataFile::moveAside(path);
            WriteToLog(QStringLiteral("Preferences file unreadable, moved to ") + aside);
        } else if (sameName(document.rootName, fileName)) {
            for (const Entry &entry : document.entries) {
                const bool value = StandartMethods::MakeStrBool(attribute(entry, "Value"));
                if (sameName(entry.name, u"CheckUpdatesOnStartup")) {
                    CheckUpdatesOnStartup = value;
                } else if (sameName(entry.name, u"GrowlEnabled")) {
                    GrowlEnabled = value;
                } else if (sameName(entry.name, u"SaveState")) {
                    SaveState = value;
                } else if (sameName(entry.name, u"SavePositions")) {
                    SavePositions = value;
                    // The positions are attributes of the SavePositions element and are read even
                    // when its value is false.
                    FPrincTop = leadingInteger(attribute(entry, "FPrincTop"));
                    FPrincLeft = leadingInteger(attribute(entry, "FPrincLeft"));
                    FInspecTop = leadingInteger(attribute(entry, "FInspecTop"));
                    FInspecLeft = leadingInteger(attribute(entry, "FInspecLeft"));
                }
            }
            // Leaving here keeps the values just read; going on would replace them, and the file,
            // with the defaults.
            return;
        }
    }

    // The four window positions get no default here: they keep their present values, and SavePrefs
    // writes those.
    CheckUpdatesOnStartup = true;
    SaveState = true;
    SavePositions = false;
    GrowlEnabled = true;
    SavePrefs();
}

void App::SavePrefs()
{
    const bool written = DataFile::writeXml(prefsPath(), [this](QXmlStreamWriter &xml) {
        xml.writeStartElement(fileName);
        xml.writeAttribute(QStringLiteral("version"), ApplicationInfo::longVersion());
        const auto flag = [&xml](const char *name, bool value) {
            xml.writeEmptyElement(QLatin1String(name));
            xml.writeAttribute(QStringLiteral("Value"), StandartMethods::MakeBoolStr(value));
        };
        flag("CheckUpdatesOnStartup", CheckUpdatesOnStartup);
        flag("GrowlEnabled", GrowlEnabled);
        flag("SaveState", SaveState);
        // Must stay the last flag: writeEmptyElement() leaves its element open for attributes
        // until the next one is written, so the four positions below land on SavePositions, where
        // LoadPrefs looks for them.
        flag("SavePositions", SavePositions);
        xml.writeAttribute(QStringLiteral("FPrincTop"), QString::number(FPrincTop));
        xml.writeAttribute(QStringLiteral("FPrincLeft"), QString::number(FPrincLeft));
        xml.writeAttribute(QStringLiteral("FInspecTop"), QString::number(FInspecTop));
        xml.writeAttribute(QStringLiteral("FInspecLeft"), QString::number(FInspecLeft));
        xml.writeEndElement();
    });
    if (!written)
        WriteToLog(QStringLiteral("Cannot write the preferences file ") + prefsPath());
}
