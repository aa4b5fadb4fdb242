/*
 * Checks the conversions that stored data depends on: bytes to decimal codes and back, folders to
 * paths below the home folder, booleans and leading integers to and from text, and the rules for
 * names and paths that may be stored. Most tests are tables, where a _data slot supplies the rows
 * and the slot of the same name runs once for each. Refusals are compared by their exact message,
 * with an empty expected text meaning that the value is accepted. The path lookups need a main
 * window, so an inert one is installed through the factory.
 */
#include "App.h"
#include "HomeRelativePath.h"
#include "ListedName.h"
#include "MainWindowServices.h"
#include "StandartMethods.h"
#include "TextNumbers.h"

#include "InertMainWindow.h"
#include "TestHome.h"

#include <QRandomGenerator>
#include <QtTest>

class TestStandartMethods : public QObject
{
    Q_OBJECT

private slots:
    void code_data()
    {
        QTest::addColumn<QByteArray>("reference");
        QTest::addColumn<QString>("coded");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("abc") << QByteArray("abc") << QStringLiteral("97 98 99 ");
        // The length is given because the data starts with a zero byte, at which a constructor
        // reading a C string would stop.
        QTest::newRow("0 10 255") << QByteArray("\x00\x0a\xff", 3) << QStringLiteral("0 10 255 ");
        // Bytes count as unsigned: the accented letter is C3 A9 in UTF-8 and must become 195 169,
        // not the negative values of a signed char.
        QTest::newRow("above 127") << QByteArray("/h\xc3\xa9") << QStringLiteral("47 104 195 169 ");
    }

    void code()
    {
        QFETCH(QByteArray, reference);
        QFETCH(QString, coded);
        QCOMPARE(StandartMethods::Code(reference), coded);
        QCOMPARE(StandartMethods::Decode(coded), reference);
    }

    void everyByteSurvivesCoding()
    {
        QByteArray reference(512, Qt::Uninitialized);
        // The first 256 bytes cover each value once, in order; the other 256 are random, to try
        // values next to neighbours that differ from run to run.
        for (int i = 0; i < reference.size(); ++i)
            reference[i] = char(i < 256 ? i : QRandomGenerator::global()->bounded(256));
        QCOMPARE(StandartMethods::Decode(StandartMethods::Code(reference)), reference);
    }

    void malformedCodeDecodesAsEmpty_data()
    {
        // One bad field spoils the whole text: "97 256 " gives an empty result, not the byte 97
        // alone. An empty result therefore does not tell a malformed code from the code of an
        // empty reference.
        QTest::addColumn<QString>("coded");
        QTest::newRow("above 255") << QStringLiteral("97 256 ");
        QTest::newRow("four digits") << QStringLiteral("0097 ");
        // The blank ends a field rather than separating two, so its absence shows that the text
        // was cut short.
        QTest::newRow("no final blank") << QStringLiteral("97 98");
        QTest::newRow("empty field") << QStringLiteral("97  98 ");
        QTest::newRow("leading blank") << QStringLiteral(" 97 ");
        QTest::newRow("not a number") << QStringLiteral("97 x ");
        QTest::newRow("sign") << QStringLiteral("-1 ");
    }

    void malformedCodeDecodesAsEmpty()
    {
        QFETCH(QString, coded);
        QCOMPARE(StandartMethods::Decode(coded), QByteArray());
    }

    void genPathForSave_data()
    {
        QTest::addColumn<QString>("below");     // below the home folder; absolute when it starts with "/"
        QTest::addColumn<QString>("expected");  // "-" for no home-relative path
        QTest::newRow("one level") << "Documents" << "Documents";
        QTest::newRow("two levels") << "Documents/Work" << "Documents/Work";
        // The slash is dropped here, while HomeRelativePath refuses a path that still ends in one.
        QTest::newRow("trailing slash") << "Documents/Work/" << "Documents/Work";
        QTest::newRow("blanks and accents") << "My Documents/Été 2026" << "My Documents/Été 2026";
        QTest::newRow("the home itself") << "" << "-";
        QTest::newRow("outside the home") << "/tmp" << "-";
        // The raw text begins with the home folder and a slash, so comparing beginnings alone
        // would accept it. The ".." has to be resolved first, and then the folder lies beside the
        // home.
        QTest::newRow("a sibling sharing the prefix") << "../homeX/Documents" << "-";
        QTest::newRow("backslash in a name") << "a\\b" << "-";
    }

    void genPathForSave()
    {
        QFETCH(QString, below);
        QFETCH(QString, expected);
        TestHome home;
        App app;
        // A row starting with "/" is used as it stands; the others are put below the test home, so
        // the empty row becomes the home folder with a trailing slash.
        const QString folder = below.startsWith(QLatin1Char('/')) ? below
                                                                  : home.home() + QLatin1Char('/') + below;
        const std::optional<QString> path = app.GenPathForSave(folder);
        QCOMPARE(path.value_or(QStringLiteral("-")), expected);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("mirrored");
        QTest::addColumn<QString>("flat");
        // The mirrored form keeps the whole path below the base, the flat form only its last name.
        // With a single name, as in the last row, the two are the same.
        QTest::newRow("three names") << "Library/Application Support/AddressBook"
                                     << "B/Library/Application Support/AddressBook"
                                     << "B/AddressBook";
        QTest::newRow("two names") << "Library/Mail" << "B/Library/Mail" << "B/Mail";
        QTest::newRow("one name") << "Documents" << "B/Documents" << "B/Documents";
    }

    void lookups()
    {
        QFETCH(QString, path);
        QFETCH(QString, mirrored);
        QFETCH(QString, flat);
        InertMainWindow window;
        // The entry at index 0 is there so that a lookup ignoring its index would give
        // "Other/Item" and fail.
        window.workList = {QStringLiteral("Other/Item"), path};
        // Hands out the address of a local object, so the pointer is good only while this method
        // runs.
        setMainWindowFactory([&window] { return &window; });

        const QString base = QStringLiteral("B");
        // For these two methods the flag makes no difference: AddFinFile mirrors and
        // AddFinFileLocal flattens with either value. In AddFinFileAutoSave below, which takes the
        // path itself, the flag chooses between the two forms.
        for (const bool flag : {false, true}) {
            QCOMPARE(StandartMethods::AddFinFile(base, 1, flag), mirrored);
            QCOMPARE(StandartMethods::AddFinFileLocal(base, 1, flag), flat);
        }
        QCOMPARE(StandartMethods::AddFinFileAutoSave(base, path, false), mirrored);
        QCOMPARE(StandartMethods::AddFinFileAutoSave(base, path, true), flat);
        setMainWindowFactory({});
    }

    void booleans_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("value");
        QTest::newRow("True") << "True" << true;
        QTest::newRow("true") << "true" << true;
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("yes") << "yes" << false;
        QTest::newRow("empty") << "" << false;
        // The text is not trimmed, and whatever is not the word "true" in some letter case counts
        // as false, "1" and "yes" included.
        QTest::newRow("padded") << " True" << false;
    }

    void booleans()
    {
        QFETCH(QString, text);
        QFETCH(bool, value);
        QCOMPARE(StandartMethods::MakeStrBool(text), value);
        // Writing uses one spelling: "TRUE" is read as true and would be written back as "True".
        QCOMPARE(StandartMethods::MakeBoolStr(value), value ? QStringLiteral("True") : QStringLiteral("False"));
    }

    void homeRelativePaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("refusal"); // empty for a valid path
        const QString notBelow = QStringLiteral("is not below the home folder");
        const QString emptyOrDot = QStringLiteral("has an empty or \".\" segment");
        QTest::newRow("plain") << "Library/Mail" << "";
        QTest::newRow("spaces and accents") << "Library/Application Support/Café" << "";
        QTest::newRow("hidden name") << ".ssh" << "";
        QTest::newRow("empty") << "" << "is empty";
        QTest::newRow("absolute") << "/etc" << notBelow;
        QTest::newRow("trailing slash") << "Documents/" << emptyOrDot;
        QTest::newRow("double slash") << "a//b" << emptyOrDot;
        QTest::newRow("dot") << "a/./b" << emptyOrDot;
        QTest::newRow("dot dot") << "Documents/../../etc" << notBelow;
        // The path has two faults, an empty segment and "..", and the second one decides the
        // message. Resolved, it would be "etc" below the home, yet it is refused, so the ".."
        // itself counts and not where it leads.
        QTest::newRow("dot dot after a double slash") << "a//../etc" << notBelow;
        QTest::newRow("backslash") << "a\\b" << "holds a \"\\\"";
        QTest::newRow("newline") << "a\nb" << "holds a control character";
        QTest::newRow("carriage return") << "a\rb" << "holds a control character";
    }

    void homeRelativePaths()
    {
        QFETCH(QString, path);
        QFETCH(QString, refusal);
        QCOMPARE(HomeRelativePath::isValid(path), refusal.isEmpty());
        // A valid path gives no refusal at all, which value_or turns into the empty text of the
        // table.
        QCOMPARE(HomeRelativePath::refusal(path).value_or(QString()), refusal);
    }

    void listedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal"); // empty for a name the lists can carry
        QTest::newRow("plain") << "Work" << "";
        QTest::newRow("blanks, accents, a slash") << " Été 2026 / old " << "";
        QTest::newRow("empty: not refused here") << "" << "";
        QTest::newRow("a backslash, the lists' separator") << "A\\B" << "holds a \"\\\"";
        QTest::newRow("a tab") << "A\tB" << "holds a control character";
        QTest::newRow("a line break") << "A\nB" << "holds a control character";
        // The literal is split because B is a hexadecimal digit and would otherwise be read as
        // part of the escape.
        QTest::newRow("delete") << "A\x7f" "B" << "holds a control character";
        QTest::newRow("a C1 control") << QStringLiteral("A\u0085B") << "holds a control character";
        QTest::newRow("a character no data file keeps") << QStringLiteral("A\uFFFEB")
                                                        << "holds a character that a data file cannot keep";
    }

    void listedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        QCOMPARE(ListedName::refusal(name).value_or(QString()), refusal);
    }

    void firstFreeListedName_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("free");
        QTest::newRow("free") << QStringList{"Photos"} << "Work" << "Work";
        QTest::newRow("taken") << QStringList{"Photos", "Work"} << "Work" << "Work 2";
        QTest::newRow("taken in another letter case") << QStringList{"WORK"} << "work" << "work 2";
        // Numbering starts at 2 and compares without regard to case: "work 2" and "Work 3" are
        // both taken, which leaves 4.
        QTest::newRow("the first gap") << QStringList{"Work", "Work 3", "work 2"} << "Work" << "Work 4";
        QTest::newRow("a gap further on") << QStringList{"Work", "Work 2", "Work 4"} << "Work" << "Work 3";
    }

    void firstFreeListedName()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, base);
        QFETCH(QString, free);
        QCOMPARE(ListedName::firstFree(names, base), free);
        QVERIFY(!ListedName::taken(names, free));
        // When the base itself was returned, the line above has already shown that it is free.
        // Otherwise a number may be added only because the base was taken.
        if (free != base)
            QVERIFY(ListedName::taken(names, base));
    }

    void leadingIntegers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint32>("value");
        QTest::newRow("number") << "42" << 42;
        QTest::newRow("negative") << "-1200" << -1200;
        QTest::newRow("trailing letters") << "12abc" << 12;
        // Without leading digits the result is 0, which cannot be told from a text that says 0.
        QTest::newRow("letters") << "x" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("leading blanks") << "  7" << 7;
        // Values beyond the range stop at its limit, here 2147483647, instead of wrapping round.
        QTest::newRow("too large") << "99999999999" << std::numeric_limits<qint32>::max();
        QTest::newRow("too small") << "-99999999999" << std::numeric_limits<qint32>::min();
    }

    void leadingIntegers()
    {
        QFETCH(QString, text);
        QFETCH(qint32, value);
        QCOMPARE(leadingInteger(text), value);
    }
};

// Runs with a QCoreApplication only, so nothing in these tests may need a real widget.
QTEST_GUILESS_MAIN(TestStandartMethods)
#include "tst_standartmethods.moc"
