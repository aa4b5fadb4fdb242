/*
 * Checks that the texts of Strings and StdMenuStrings are English by default and come from a
 * translation while one is installed. The tests share the application object, so the second one
 * removes its translator before it ends.
 */
#include "StdMenuStrings.h"
#include "Strings.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

class TestStrings : public QObject
{
    Q_OBJECT

private slots:
    void englishDefaultsWithoutTranslation()
    {
        QCOMPARE(Strings::CopyFilesStr(), QStringLiteral("Copying files"));
        QCOMPARE(Strings::RegisteredUserStr(), QStringLiteral("Resgistered User"));
        QCOMPARE(Strings::TheFileDoesntSeemsToExistStr(),
                 QStringLiteral("The file \"xxx\" doesn't seem to exist."));
        QCOMPARE(Strings::ForumMembersStr(), QStringLiteral("Pertwick Forum members"));
        QCOMPARE(Strings::RestoreStr(), QStringLiteral("Restore"));
        QCOMPARE(StdMenuStrings::ShowLogStr(), QStringLiteral("Show Log"));
        QCOMPARE(StdMenuStrings::SelectAllStr(), QStringLiteral("Select All"));
        QCOMPARE(Strings::CurrentLangage(), QStringLiteral("en"));
        QCOMPARE(Strings::LangNumber(), QStringLiteral("1"));
        // Equal in English, but two separate texts: the translation below gives them different
        // words.
        QCOMPARE(Strings::DeleteStr(), StdMenuStrings::DeleteMenuStr());
        QVERIFY(Strings::ThisComputerStr.isEmpty());
    }

    void aTranslationOverridesItsKeysOnly()
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(TEST_TRANSLATION)));
        QVERIFY(QCoreApplication::installTranslator(&translator));

        QCOMPARE(Strings::DeleteStr(), QStringLiteral("Supprimer"));
        QCOMPARE(StdMenuStrings::DeleteMenuStr(), QStringLiteral("Effacer"));
        QCOMPARE(Strings::CheckUpdatesOnStartupStr(), QStringLiteral("Vérifier au démarrage"));
        // The test translation has no entry for this text, so the English one shows through while
        // its neighbours are French.
        QCOMPARE(StdMenuStrings::CheckUpdatesStr(), QStringLiteral("Check for updates"));
        QCOMPARE(Strings::CurrentLangage(), QStringLiteral("fr"));
        QCOMPARE(Strings::LangNumber(), QStringLiteral("2"));
        QCOMPARE(Strings::CopyFilesStr(), QStringLiteral("Copying files"));

        QCoreApplication::removeTranslator(&translator);
        // English is back at once, so the text is looked up at each call and not kept from the
        // first one.
        QCOMPARE(Strings::DeleteStr(), QStringLiteral("Delete"));
    }
};

QTEST_GUILESS_MAIN(TestStrings)
#include "tst_strings.moc"
