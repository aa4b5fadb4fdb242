// The preferences file: an XML document of the program's own form named
// "com.pertwick.brivel.plist" in the Preferences folder.

#include "App.h"

#include "ApplicationInfo.h"
#include "SpecialFolders.h"
#include "StandartMethods.h"
#include "TextNumbers.h"
#include "XmlTree.h"

#include <QXmlStreamWriter>

namespace {

// Serves both as the file's name and as its root element, which SavePrefs writes and LoadPrefs
// demands.
const QString fileName = QStringLiteral("com.pertwick.brivel.plist");

QString prefsPath()
{
    return SpecialFolders::preferences() + QLatin1Char('/') + fileName;
}

} // namespace

// An element absent from the file leaves its members as they were. This has to run before
// ChargeProfiles, which looks at SaveState to decide whether the remembered selection is put back.
void App::LoadPrefs()
{
    const std::optional<XmlElement> root = readDataFile(prefsPath(), fileName);
    if (root) {
        for (const XmlElement entry : root->children()) {
            const bool value = StandartMethods::MakeStrBool(entry.attribute(u"Value"));
            if (entry.is(u"CheckUpdatesOnStartup")) {
                CheckUpdatesOnStartup = value;
            } else if (entry.is(u"GrowlEnabled")) {
                GrowlEnabled = value;
            } else if (entry.is(u"SaveState")) {
                SaveState = value;
            } else if (entry.is(u"SavePositions")) {
                SavePositions = value;
                // The positions are attributes of the SavePositions element and are read even when
                // its Value is off.
                FPrincTop = leadingInteger(entry.attribute(u"FPrincTop"));
                FPrincLeft = leadingInteger(entry.attribute(u"FPrincLeft"));
                FInspecTop = leadingInteger(entry.attribute(u"FInspecTop"));
                FInspecLeft = leadingInteger(entry.attribute(u"FInspecLeft"));
            }
        }
        return;
    }

    // Reached when the file is missing, cannot be read or has another root element. The defaults
    // are written at once; a file with another root was marked by readDataFile, so SavePrefs
    // copies it aside first.
    CheckUpdatesOnStartup = true;
    SaveState = true;
    SavePositions = false;
    GrowlEnabled = true;
    SavePrefs();
}

void App::SavePrefs()
{
    writeDataFile(prefsPath(), [this](QXmlStreamWriter &xml) {
        xml.writeStartElement(fileName);
        xml.writeAttribute(QStringLiteral("version"), ApplicationInfo::longVersion());
        const auto flag = [&xml](const char *name, bool value) {
            // An empty element still accepts attributes until the next element is started, so
            // Value lands on this one.
            xml.writeEmptyElement(QLatin1String(name));
            xml.writeAttribute(QStringLiteral("Value"), StandartMethods::MakeBoolStr(value));
        };
        flag("CheckUpdatesOnStartup", CheckUpdatesOnStartup);
        flag("GrowlEnabled", GrowlEnabled);
        flag("SaveState", SaveState);
        flag("SavePositions", SavePositions);
        // These four join SavePositions because it was the last element started. A flag() call
        // placed in between would take them, and LoadPrefs would no longer find them.
        xml.writeAttribute(QStringLiteral("FPrincTop"), QString::number(FPrincTop));
        xml.writeAttribute(QStringLiteral("FPrincLeft"), QString::number(FPrincLeft));
        xml.writeAttribute(QStringLiteral("FInspecTop"), QString::number(FInspecTop));
        xml.writeAttribute(QStringLiteral("FInspecLeft"), QString::number(FInspecLeft));
        xml.writeEndElement();
    });
}
