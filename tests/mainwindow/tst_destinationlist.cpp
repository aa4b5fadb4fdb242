/*
 * Drives the destination list of the main window with mouse and key events, then compares what the
 * list shows with the lists held by App and with the saved Destinations.xml. A typical test makes
 * a home, a started App and a window in that order, sets App's lists first, and calls showKind to
 * open the drawer on folders (1), computers (2) or accounts (3). From there it clicks, types or
 * presses a key and checks rows, selection, messages and file. Computer rows come from two
 * sources, discovered ones above typed ones, so a list row and an index into App's IPs differ by
 * the number of discovered rows.
 */
#include "AppSupFold.h"
#include "DestKind.h"
#include "DestinationHeader.h"
#include "F_Princ.h"
#include "FolderChooser.h"
#include "StandartMethods.h"
#include "Strings.h"
#include "UserAccounts.h"

#include "DestinationTesting.h"
#include "RecordingPrompt.h"
#include "StartedApp.h"
#include "TestFiles.h"
#include "TestHome.h"

#include <QDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// Takes the place of a folder dialog: it returns a preset answer at once and counts the calls, so
// a test can tell a cancelled choice from a click that never asked. An empty optional, which is
// what answer starts as, means cancelled.
class AnsweringChooser : public FolderChooser
{
public:
    std::optional<QString> chooseFolder() override
    {
        ++asked;
        return answer;
    }
    // Keeps its value from one call to the next, so a test that wants a different outcome sets it
    // before the next click.
    std::optional<QString> answer;
    int asked = 0;
};

// Built anew on each call, because a constant set up at program start would be fixed before a
// test's TestHome exists.
QString destinationsFile()
{
    return AppSupFold() + QStringLiteral("/Destinations.xml");
}

// The window must own a widget named "content", since the result is dereferenced without a check.
// Mouse positions in these tests are in this widget's coordinates.
QWidget &content(class F_Princ &window)
{
    return *window.findChild<QWidget *>(QStringLiteral("content"));
}

// The add-destination button's box with the drawer open: its corner lies
// 6 pixels right of the top bar and 5 below its height.
const QPoint buttonCorner(205 + 320 + 6, 223 + 5);

// Presses and releases at the centre of the button's box, asking for the box at the moment of the
// click. The drawer must be open by then, because with it closed the box lies beyond the right
// edge of the content widget.
void clickAddButton(class F_Princ &window)
{
    QTest::mouseClick(&content(window), Qt::LeftButton, {}, window.addDestinationButton().center());
}

// Three discovered computers above the typed addresses.
void discoverThree(class F_Princ &window)
{
    window.BonjourList().AddRow({"Office - 192.168.1.4", "Office", "192.168.1.4"});
    window.BonjourList().AddRow({"Big - Box - 10.0.0.9", "Big - Box", "10.0.0.9"});
    window.BonjourList().AddRow({"Attic - 10.0.0.10", "Attic", "10.0.0.10"});
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in order of declaration. A
// slot ending in _data fills the table for the slot of the same name without that ending, which
// then runs once per table row with fresh local objects.
class TestDestinationList : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test function, so the variable is set before a test makes a
    // window. A bus connection opened earlier would not notice the change.
    void initTestCase()
    {
        // No system bus: the computers' kind says that discovery is off.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/brivel-system-bus");
    }

    // addFolder installs a chooser that lives on its own stack, so the pointer must not stay
    // behind for the next test. Qt Test calls this after a failed check too, where a reset at the
    // end of the test body would be skipped.
    void cleanup()
    {
        setFolderChooser(nullptr);
    }

    // An expected row is its three cells joined by bars, with marks after the last bar. Folders
    // and typed addresses carry e, discovered computers and accounts carry no mark, and typed
    // texts that cannot serve as an address carry x as well.
    void rowsPerKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("helpTag");
        QTest::addColumn<QString>("header");
        QTest::newRow("folders, one without a name") << 1 << QStringList{"Disk|47 97 ||e", "|47 98 ||e"}
                                                     << Strings::HelpTagIndex1Str() << "Select a folder :";
        QTest::newRow("discovered computers, then typed addresses")
            << 2
            << QStringList{"Office - 192.168.1.4|Office|192.168.1.4|", "Big - Box - 10.0.0.9|Big - Box|10.0.0.9|",
                           "10.0.0.5|10.0.0.5|10.0.0.5|e", "192.168.1.4|192.168.1.4|192.168.1.4|e",
                           "not an address|not an address|not an address|ex",
                           "-oProxyCommand=x|-oProxyCommand=x|-oProxyCommand=x|ex",
                           "Enter an IP address|Enter an IP address|Enter an IP address|ex"}
            << Strings::HelpTagDiscoveryOffStr() << "Select a computer :";
        // The accounts depend on the computer the test runs on, so the expected rows are worked
        // out here. With no other account this case only checks an empty list;
        // testAccountsAreListed covers accounts that must be there.
        QStringList accounts;
        for (const QString &name : UserAccounts::others())
            accounts.append(name + QStringLiteral("|||"));
        QTest::newRow("the other accounts") << 3 << accounts << Strings::HelpTagIndex3Str()
                                            << "Select a user account :";
        // Such a kind gives no rows and a header with nothing before the colon, and it leaves the
        // tool tip as it was, hence the text "earlier" that the test sets beforehand.
        QTest::newRow("a kind outside 1 to 3") << 5 << QStringList() << "earlier" << " :";
    }

    void rowsPerKind()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, rows);
        QFETCH(QString, helpTag);
        QFETCH(QString, header);
        // Locals are destroyed in reverse order, so the window goes first, while the App and the
        // home still exist. Keep this order in new tests.
        TestHome home;
        StartedApp started;
        // Names and paths are parallel lists: entry i of one belongs to entry i of the other, so
        // both must have the same length. The empty name checks that a nameless folder still gets
        // its row.
        started.app.DestFoldersNames = {"Disk", ""};
        started.app.DestFoldersPaths = {"47 97 ", "47 98 "};
        started.app.IPs = {"10.0.0.5", "192.168.1.4", "not an address", "-oProxyCommand=x", "Enter an IP address"};
        class F_Princ window;
        window.BonjourList().AddRow({"Office - 192.168.1.4", "Office", "192.168.1.4"});
        // The name itself holds " - ", so this row would come out wrong if name and address were
        // recovered by splitting the label at the first separator.
        window.BonjourList().AddRow({"Big - Box - 10.0.0.9", "Big - Box", "10.0.0.9"});
        DestinationList &list = window.Listbox2();
        // Set before the fill, so that a kind which leaves the tool tip alone can be told from one
        // which clears it.
        list.setToolTip(QStringLiteral("earlier"));
        showKind(window, kind);
        // The leading colons are needed because the local variable rows hides the helper function
        // of the same name.
        QCOMPARE(::rows(list), rows);
        QCOMPARE(list.toolTip(), helpTag);
        // A fill with no remembered destination selects nothing, and -1 stands for that.
        QCOMPARE(list.ListIndex(), -1);
        QCOMPARE(DestinationHeader::text(window.Index()), header);
        for (int row = 0; row < list.ListCount(); ++row)
            QCOMPARE(list.itemOfRow(row)->toolTip(0).isEmpty(), list.isDestination(row));
    }

    // A remembered destination is found and chosen among many rows, also
    // the last of them, fill after fill. scripts/bench times the program's
    // start with 1 000 and with 8 000 destination rows.
    void rememberedDestinationAmongManyRows()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        // The kind is shown while the folder lists are still empty, so the rows appear only
        // through the explicit FillListBox calls below.
        showKind(window, DestKindFolder);
        for (int row = 0; row < 8000; ++row) {
            started.app.DestFoldersNames.append(QStringLiteral("Disk %1").arg(row));
            started.app.DestFoldersPaths.append(QStringLiteral("47 %1 ").arg(row));
        }
        // Last, first, middle: each round expects a different row from the one before, so a
        // selection left over from the previous fill cannot pass.
        for (const int chosen : {7999, 0, 4000}) {
            // The pending destination has to be set before FillListBox, which looks for it while
            // building the rows. With folders only, the row equals the index in the name list, so
            // "Disk 7999" must be row 7999.
            window.setPendingDestination(DestKindFolder, QStringLiteral("Disk %1").arg(chosen));
            window.FillListBox();
            QCOMPARE(window.Listbox2().ListCount(), 8000);
            QCOMPARE(window.Listbox2().ListIndex(), chosen);
        }
    }

    // The test services' two accounts are people of this computer.
    void testAccountsAreListed()
    {
        const QString first = qEnvironmentVariable("BRIVEL_TEST_USER");
        const QString second = qEnvironmentVariable("BRIVEL_TEST_OTHER_USER");
        // Without the two names the test fails with instructions instead of searching for the row
        // "|||".
        QVERIFY2(!first.isEmpty(), "the test accounts are missing: run the tests through tests/support/with-services "
                                   "as root");
        TestHome home;
        StartedApp started;
        class F_Princ window;
        showKind(window, 3);
        const QStringList shown = ::rows(window.Listbox2());
        // Looks for the two rows only and not for an exact list, because the computer may have
        // further accounts.
        QVERIFY(shown.contains(first + QStringLiteral("|||")));
        QVERIFY(shown.contains(second + QStringLiteral("|||")));
    }

    void emptyingKeepsTheHelpTag()
    {
        TestHome home;
        StartedApp started;
        started.app.DestFoldersNames = {"Disk"};
        started.app.DestFoldersPaths = {"47 97 "};
        class F_Princ window;
        showKind(window, 1);
        // Index 0 empties the list, but the tool tip of the kind shown before must remain.
        window.TopBarGoesToIndex(0);
        QCOMPARE(window.Listbox2().ListCount(), 0);
        QCOMPARE(window.Listbox2().toolTip(), Strings::HelpTagIndex1Str());
    }

    // White and light grey rows, in every kind; the selected row shows the
    // list's own highlight.
    void stripes()
    {
        TestHome home;
        StartedApp started;
        started.app.IPs = {"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4", "10.0.0.5", "10.0.0.6"};
        class F_Princ window;
        showKind(window, 2);
        DestinationList &list = window.Listbox2();
        // Row 3 is odd and would be light grey, so the click makes it the one row that breaks the
        // pattern.
        clickRow(list, 3);
        const QImage shot = list.viewport()->grab().toImage();
        for (int row = 0; row < 6; ++row) {
            // Samples near the right edge and just under the row's top, to hit background and not
            // the text of a short address.
            const QColor colour = shot.pixelColor(shot.width() - 3, list.rowRect(row).top() + 2);
            // The highlight's exact colour is left open; the check is only that it is neither of
            // the two stripe colours.
            if (row == 3)
                QVERIFY(colour != QColor(255, 255, 255) && colour != QColor(243, 243, 243));
            else
                QCOMPARE(colour, row % 2 == 0 ? QColor(255, 255, 255) : QColor(243, 243, 243));
        }

        // Below the last row, and in a list with no rows, the stripes go on.
        QCOMPARE(shot.pixelColor(shot.width() - 3, list.rowRect(6).top() + 2), QColor(255, 255, 255));
        // There are no folders here, so the list is empty. rowRect still has to give a place for
        // rows 0 to 5, just as it did above for row 6, one past the last.
        showKind(window, 1);
        QCOMPARE(list.ListCount(), 0);
        const QImage empty = list.viewport()->grab().toImage();
        for (int row = 0; row < 6; ++row)
            QCOMPARE(empty.pixelColor(5, list.rowRect(row).top() + 2), row % 2 == 0 ? QColor(255, 255, 255) : QColor(243, 243, 243));
    }

    void header()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        showKind(window, 1);
        QWidget *header = window.findChild<DestinationHeader *>(QStringLiteral("Canvas1"));
        QVERIFY(header);
        const QImage shot = header->grab().toImage();
        // The background runs from lighter at the top to darker at the bottom. Column 195 is well
        // to the right of the strip searched for text below.
        QCOMPARE(shot.pixelColor(195, 1), QColor(120, 120, 120));
        QCOMPARE(shot.pixelColor(195, 22), QColor(73, 73, 73));
        // The text, white, from x 6 on, above its baseline at y 16.
        int lightest = 0;
        // Which pixels a glyph covers depends on the font, so no single one can be checked. The
        // brightest pixel in the strip is taken instead: above 230 it can only be text, as the
        // background samples are 120 and 73.
        for (int x = 6; x < 100; ++x) {
            for (int y = 8; y < 16; ++y)
                lightest = qMax(lightest, shot.pixelColor(x, y).lightness());
        }
        QVERIFY(lightest > 230);
    }

    // Rows 0 to 2 are discovered computers, rows 3 and 4 the typed addresses.
    void editTypedAddress_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QString>("shown"); // the row as rows() describes it
        QTest::newRow("the second, below three discovered")
            << 4 << "10.0.0.9" << QStringList{"10.0.0.5", "10.0.0.9"} << "10.0.0.9|10.0.0.9|10.0.0.9|e";
        // Row 3 is index 0 in IPs. The blanks at both ends are dropped before the address is
        // stored, shown and saved.
        QTest::newRow("blanks around it") << 3 << "  host.example " << QStringList{"host.example", "10.0.0.6"}
                                          << "host.example|host.example|host.example|e";
    }

    void editTypedAddress()
    {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QStringList, addresses);
        QFETCH(QString, shown);
        TestHome home;
        StartedApp started;
        started.app.IPs = {"10.0.0.5", "10.0.0.6"};
        class F_Princ window;
        discoverThree(window);
        showKind(window, 2);
        DestinationList &list = window.Listbox2();
        typeInto(list, row, typed);
        QCOMPARE(started.app.IPs, addresses);
        // value() gives an empty string for a row that does not exist, so a lost row fails the
        // comparison instead of stopping the program.
        QCOMPARE(::rows(list).value(row), shown);
        // Read straight after the edit, with no explicit save in the test: finishing an edit has
        // to write the file by itself.
        const QByteArray saved = readFile(destinationsFile());
        for (const QString &address : addresses)
            QVERIFY2(saved.contains("<Address>" + address.toUtf8() + "</Address>"), saved.constData());
    }

    // An address that can never be used is refused when typed, with its
    // reason once the editor has closed: the added row goes, an edited one
    // shows its old address again, and nothing is saved.
    void refusedAddresses_data()
    {
        // True types into a row freshly added with the button, false edits the stored address
        // 10.0.0.5.
        QTest::addColumn<bool>("added");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // in the message
        QTest::addColumn<QString>("reason");
        const QString option = QStringLiteral("-oProxyCommand=evil");
        QTest::newRow("an option") << true << option << option << Strings::AddressOptionStr();
        QTest::newRow("a user and a port") << true << "user@host:22" << "user@host:22" << Strings::AddressWithUserStr();
        QTest::newRow("a path") << true << "/" << "/" << Strings::AddressWithPortOrPathStr();
        const QString long10000(10000, QLatin1Char('a'));
        // The message shows only the first 60 characters and an ellipsis, so a huge input cannot
        // blow it up. The reason names the limit of 253.
        QTest::newRow("10 000 characters") << true << long10000 << long10000.left(60) + QChar(0x2026)
                                           << Strings::AddressTooLongStr().arg(253);
        // Leaving the prompt text as it stands counts as typing nothing, so it gets the same
        // reason as blanks alone.
        QTest::newRow("the prompt itself") << true << Strings::EnterIPAddressStr() << Strings::EnterIPAddressStr()
                                           << Strings::AddressNotTypedStr();
        QTest::newRow("nothing") << true << "  " << "" << Strings::AddressNotTypedStr();
        QTest::newRow("an edited address, blanks inside")
            << false << "my box" << "my box" << Strings::AddressCharactersStr();
        QTest::newRow("an edited address, an option") << false << option << option << Strings::AddressOptionStr();
    }

    void refusedAddresses()
    {
        QFETCH(bool, added);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, reason);
        TestHome home;
        StartedApp started;
        RecordingPrompt prompt;
        started.app.IPs = {"10.0.0.5"};
        // Writes the file before the window exists, so there are saved bytes to compare with after
        // the refusal.
        started.app.WriteDests();
        const QByteArray saved = readFile(destinationsFile());
        class F_Princ window;
        showKind(window, 2);
        DestinationList &list = window.Listbox2();
        if (added)
            clickAddButton(window);
        // With one typed address and nothing discovered, the stored address is row 0 and an added
        // one is row 1.
        typeInto(list, added ? 1 : 0, typed);
        // The message arrives only after the editor has closed, so the check keeps the event loop
        // running until it is there or time runs out.
        QTRY_COMPARE(prompt.messages.size(), 1);
        QCOMPARE(prompt.messages.first(), Strings::AddressRefusedStr().arg(shown, reason));
        QCOMPARE(started.app.IPs, QStringList{"10.0.0.5"});
        QCOMPARE(::rows(list), QStringList{"10.0.0.5|10.0.0.5|10.0.0.5|e"});
        QCOMPARE(readFile(destinationsFile()), saved);
    }

    void renameFolder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("told"); // why the name is refused
        QTest::newRow("a new name") << "Archives" << "Archives" << false;
        // An empty name is refused without a message, unlike the two cases below, so told is false
        // although the old name stays.
        QTest::newRow("an empty name is refused") << "" << "Backup" << false;
        QTest::newRow("a control character is refused") << QStringLiteral("Bad\x01") << "Backup" << true;
        // The profiles join a folder's name to its reference with one.
        QTest::newRow("a backslash is refused") << "Back\\up" << "Backup" << true;
    }

    void renameFolder()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(bool, told);
        TestHome home;
        StartedApp started;
        RecordingPrompt prompts;
        started.app.DestFoldersNames = {"Disk", "Backup"};
        started.app.DestFoldersPaths = {"47 97 ", "47 98 "};
        class F_Princ window;
        showKind(window, 1);
        DestinationList &list = window.Listbox2();
        typeInto(list, 1, typed);
        // The extra parentheses keep the macro from reading the comma inside the braces as the
        // start of another argument.
        QCOMPARE(started.app.DestFoldersNames, (QStringList{"Disk", name}));
        // Renaming touches the name only; the references must stay the same and in the same order.
        QCOMPARE(started.app.DestFoldersPaths, (QStringList{"47 97 ", "47 98 "}));
        QCOMPARE(list.Cell(1, 0), name);
        const QByteArray saved = readFile(destinationsFile());
        // Holds for refused names too: the file must then contain the old name, Backup.
        QVERIFY2(saved.contains("<DestFoldersNames>" + name.toUtf8() + "</DestFoldersNames>"), saved.constData());
        QVERIFY(saved.contains("<DestFoldersPaths>47 98 </DestFoldersPaths>"));
        const QStringList why{Strings::FolderNameCharactersStr()};
        if (told)
            QTRY_COMPARE(prompts.messages, why);
        // Leaves time for a message that should not come, either one for a case without any or a
        // second one, before the exact comparison.
        QTest::qWait(20);
        QCOMPARE(prompts.messages, told ? why : QStringList());
    }

    // With a source ticked, the copy buttons go live only for a row that a
    // copy can go to.
    void typedAddressesAsDestinations_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("destination");
        QTest::newRow("an IPv4 address") << "10.0.0.7" << true;
        QTest::newRow("an IPv6 address") << "fd00::7" << true;
        QTest::newRow("a host name") << "backup-1.example" << true;
        QTest::newRow("blanks inside") << "my box" << false;
        QTest::newRow("an option") << "-oProxyCommand=evil" << false;
        QTest::newRow("a user and a path") << "me@host:/tmp" << false;
        QTest::newRow("the new row's prompt") << Strings::EnterIPAddressStr() << false;
    }

    void typedAddressesAsDestinations()
    {
        QFETCH(QString, address);
        QFETCH(bool, destination);
        TestHome home;
        StartedApp started;
        // Ticks a source before the window is made, so that GoDisabled turns on the chosen row.
        started.app.AppToDo[3] = true;
        started.app.IPs = {address};
        class F_Princ window;
        showKind(window, 2);
        DestinationList &list = window.Listbox2();
        clickRow(list, 0);
        // An unusable address can still be selected; only copying to it is blocked.
        QCOMPARE(list.ListIndex(), 0);
        QCOMPARE(window.GoDisabled, !destination);
        QCOMPARE(list.itemOfRow(0)->toolTip(0).isEmpty(), destination);
        if (!destination) {
            // Corrected in place, it becomes one.
            typeInto(list, 0, QStringLiteral("10.0.0.8"));
            // The edit has to bring GoDisabled up to date as well as the text of the row.
            QVERIFY(!window.GoDisabled);
        }
    }

    // Folders: Disk, Backup, Music. Computers: the discovered Office (row 0),
    // then the typed 10.0.0.5 and 10.0.0.6.
    void backspace_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("selected");
        // The key is held as an int and the cases cast to it, because Qt Test requires a value's
        // type to match its column.
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<bool>("saved");
        const QStringList folders{"Disk", "Backup", "Music"};
        const QStringList addresses{"10.0.0.5", "10.0.0.6"};
        QTest::newRow("a folder") << 1 << 1 << int(Qt::Key_Backspace) << QStringList{"Disk", "Music"} << addresses
                                  << true;
        QTest::newRow("the last folder") << 1 << 2 << int(Qt::Key_Backspace) << QStringList{"Disk", "Backup"}
                                         << addresses << true;
        QTest::newRow("a typed address below a discovered computer")
            << 2 << 2 << int(Qt::Key_Backspace) << folders << QStringList{"10.0.0.5"} << true;
        QTest::newRow("a discovered computer") << 2 << 0 << int(Qt::Key_Backspace) << folders << addresses << false;
        QTest::newRow("nothing selected") << 2 << -1 << int(Qt::Key_Backspace) << folders << addresses << false;
        // Only Backspace removes a row; the forward delete key must leave lists and file alone.
        QTest::newRow("forward delete") << 1 << 1 << int(Qt::Key_Delete) << folders << addresses << false;
        // Clicks row 0, so the computer needs at least one other account.
        QTest::newRow("an account") << 3 << 0 << int(Qt::Key_Backspace) << folders << addresses << false;
    }

    void backspace()
    {
        QFETCH(int, kind);
        QFETCH(int, selected);
        QFETCH(int, key);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, addresses);
        QFETCH(bool, saved);
        TestHome home;
        StartedApp started;
        App &app = started.app;
        app.AppToDo[3] = true;
        app.DestFoldersNames = {"Disk", "Backup", "Music"};
        // Each reference is different, so the last check can tell which one was removed: without
        // Backup the last is "3 ", without Music it is "2 ".
        app.DestFoldersPaths = {"1 ", "2 ", "3 "};
        app.IPs = {"10.0.0.5", "10.0.0.6"};
        class F_Princ window;
        window.BonjourList().AddRow({"Office - 192.168.1.4", "Office", "192.168.1.4"});
        showKind(window, kind);
        DestinationList &list = window.Listbox2();
        const int rowsBefore = list.ListCount();
        if (selected >= 0)
            clickRow(list, selected);
        // Removed after the setup and just before the key press, so the file exists afterwards
        // only if the key press saved it.
        QFile::remove(destinationsFile());

        QTest::keyClick(&list, Qt::Key(key));
        QCOMPARE(app.DestFoldersNames, folders);
        QCOMPARE(app.DestFoldersPaths.size(), folders.size());
        QCOMPARE(app.IPs, addresses);
        QCOMPARE(QFile::exists(destinationsFile()), saved);
        if (!saved)
            return;
        QCOMPARE(list.ListCount(), rowsBefore - 1);
        // The selection does not pass to a neighbouring row, so a second Backspace cannot remove
        // another entry by accident. With nothing selected the copy buttons are off, although a
        // source is ticked.
        QCOMPARE(list.ListIndex(), -1);
        QVERIFY(window.GoDisabled);
        const QByteArray file = readFile(destinationsFile());
        for (const QString &folder : folders)
            QVERIFY(file.contains("<DestFoldersNames>" + folder.toUtf8() + "</DestFoldersNames>"));
        for (const QString &address : addresses)
            QVERIFY(file.contains("<Address>" + address.toUtf8() + "</Address>"));
        // Finding the remaining entries would not reveal a deleted one still in the file, so the
        // opening tags are counted too.
        QCOMPARE(file.count("<Folder "), folders.size());
        QCOMPARE(file.count("<IP "), addresses.size());
        // The remaining folders keep their references.
        if (kind == 1)
            QCOMPARE(app.DestFoldersPaths.last(), folders.last() == QLatin1String("Music") ? "3 " : "2 ");
    }

    // Points relative to the button box's corner, with the drawer open.
    void hitArea_data()
    {
        // Only points strictly inside the box count: across, 1 to 30 are in while 0 and 31 are
        // out; down, 1 to 19 are in while 0 and 20 are out.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<bool>("claimed");
        QTest::newRow("just inside the corner") << 1 << QPoint(1, 1) << true;
        QTest::newRow("the left edge") << 1 << QPoint(0, 10) << false;
        QTest::newRow("the last column inside") << 1 << QPoint(30, 10) << true;
        QTest::newRow("the right edge") << 1 << QPoint(31, 10) << false;
        QTest::newRow("the top edge") << 2 << QPoint(15, 0) << false;
        QTest::newRow("the last row inside") << 2 << QPoint(15, 19) << true;
        QTest::newRow("the bottom edge") << 2 << QPoint(15, 20) << false;
        // The point is well inside the box, but accounts cannot be added, so the press is not
        // taken.
        QTest::newRow("the user-account kind") << 3 << QPoint(15, 10) << false;
    }

    void hitArea()
    {
        QFETCH(int, kind);
        QFETCH(QPoint, offset);
        QFETCH(bool, claimed);
        TestHome home;
        StartedApp started;
        class F_Princ window;
        showKind(window, kind);
        // Confirms that the box starts at (531, 228) before the offsets are used; otherwise a
        // moved button would show up as puzzling failures at the edges.
        QCOMPARE(window.addDestinationButton().topLeft(), buttonCorner);
        const QStringList addresses = started.app.IPs;
        QTest::mousePress(&content(window), Qt::LeftButton, {}, buttonCorner + offset);
        QCOMPARE(window.AddDarkPushed, claimed);
        // Moved away from the button and released there: nothing is added.
        QTest::mouseMove(&content(window), QPoint(300, 300));
        QTest::mouseRelease(&content(window), Qt::LeftButton, {}, QPoint(300, 300));
        QVERIFY(!window.AddDarkPushed);
        QCOMPARE(started.app.IPs, addresses);
    }

    void pressAndDrag_data()
    {
        // The last point is also where the mouse is released.
        QTest::addColumn<QList<QPoint>>("moves"); // relative to the button's corner
        QTest::addColumn<int>("added");
        QTest::newRow("moved out, released outside") << QList<QPoint>{{40, 10}} << 0;
        QTest::newRow("moved out and back in") << QList<QPoint>{{40, 10}, {10, 10}} << 1;
        QTest::newRow("kept on the button") << QList<QPoint>{{12, 8}} << 1;
    }

    void pressAndDrag()
    {
        QFETCH(QList<QPoint>, moves);
        QFETCH(int, added);
        TestHome home;
        StartedApp started;
        class F_Princ window;
        showKind(window, 2);
        QWidget &surface = content(window);
        QTest::mousePress(&surface, Qt::LeftButton, {}, buttonCorner + QPoint(5, 5));
        QVERIFY(window.AddDarkPushed);
        for (const QPoint &move : moves) {
            QTest::mouseMove(&surface, buttonCorner + move);
            // The pushed look follows the pointer while the mouse is held: (40, 10) is past the
            // right edge and clears it, (10, 10) sets it again. Passing true leaves the edges out,
            // in line with hitArea.
            QCOMPARE(window.AddDarkPushed, window.addDestinationButton().contains(buttonCorner + move, true));
        }
        QTest::mouseRelease(&surface, Qt::LeftButton, {}, buttonCorner + moves.last());
        QVERIFY(!window.AddDarkPushed);
        // Nothing is typed or discovered beforehand, so the row count is the number of rows added.
        // IPs would not show it, as a new row is not an address until one is typed.
        QCOMPARE(window.Listbox2().ListCount(), added);
    }

    // With the drawer closed the button lies beyond the window's right edge.
    void closedDrawerHidesTheButton()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        // The window starts with its drawer closed, so showKind is deliberately not called.
        // Columns run from 0 to width - 1, so a left edge equal to the width is already out of
        // view.
        QVERIFY(window.addDestinationButton().left() >= content(window).width());
    }

    void addFolder_data()
    {
        QTest::addColumn<QStringList>("chosen"); // the folders chosen in turn; an empty text cancels
        QTest::addColumn<QStringList>("names");
        QTest::newRow("cancelled") << QStringList{""} << QStringList{"Disk"};
        QTest::newRow("a folder") << QStringList{"Backups"} << QStringList{"Disk", "Backups"};
        QTest::newRow("the same folder twice") << QStringList{"Backups", "Backups"}
                                               << QStringList{"Disk", "Backups", "Backups"};
        QTest::newRow("a folder whose name holds a backslash") << QStringList{"Back\\ups"} << QStringList{"Disk"};
    }

    void addFolder()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, names);
        TestHome home;
        StartedApp started;
        App &app = started.app;
        app.DestFoldersNames = {"Disk"};
        app.DestFoldersPaths = {"47 97 "};
        // Only the first choice names the folder, and later non-empty choices return the same one.
        // When the choice is cancelled this is just the home folder, which the chooser does not
        // hand out.
        const QString folder = home.home() + QLatin1Char('/') + chosen.value(0);
        QDir().mkpath(folder);
        RecordingPrompt prompts;
        AnsweringChooser chooser;
        // The chooser is declared before the window, so it outlives it.
        setFolderChooser(&chooser);
        class F_Princ window;
        showKind(window, 1);
        QFile::remove(destinationsFile());
        for (const QString &choice : chosen) {
            chooser.answer = choice.isEmpty() ? std::nullopt : std::optional<QString>(folder);
            clickAddButton(window);
        }
        // One question per click, also when the folder is already in the list.
        QCOMPARE(chooser.asked, chosen.size());
        QCOMPARE(app.DestFoldersNames, names);
        QCOMPARE(::rows(window.Listbox2()).size(), names.size());
        // The file was removed after the window was set up and the list began with one name, so
        // more than one name means that an addition was saved.
        QCOMPARE(QFile::exists(destinationsFile()), names.size() > 1);
        // A name the profiles cannot carry is refused, and the user told why.
        const bool refused = chosen.value(0).contains(QLatin1Char('\\'));
        QCOMPARE(prompts.messages, refused ? QStringList{Strings::FolderNameCharactersStr()} : QStringList());
        // The cancelled and refused cases end here, as they added no folder to look at.
        if (names.size() == 1)
            return;
        // The stored reference is the coded form of the path's UTF-8 bytes, not the path itself.
        const QString coded = StandartMethods::Code(folder.toUtf8());
        QCOMPARE(app.DestFoldersPaths.last(), coded);
        QCOMPARE(window.Listbox2().cells(1), (QStringList{"Backups", coded, ""}));
        QVERIFY(readFile(destinationsFile()).contains("<DestFoldersNames>Backups</DestFoldersNames>"));
    }

    // Each release adds a row for an address, last, ready for typing.
    void addAddress()
    {
        TestHome home;
        StartedApp started;
        App &app = started.app;
        app.IPs = {"10.0.0.5"};
        class F_Princ window;
        window.BonjourList().AddRow({"Office - 192.168.1.4", "Office", "192.168.1.4"});
        showKind(window, 2);
        DestinationList &list = window.Listbox2();
        clickAddButton(window);
        // The row is an address only once one is typed.
        QCOMPARE(app.IPs, QStringList{"10.0.0.5"});
        QCOMPARE(::rows(list).last(), QStringLiteral("Enter an IP address|Enter an IP address|Enter an IP address|ex"));
        // An open cell editor is a QLineEdit inside the list's viewport, so finding one shows that
        // the new row is ready for typing.
        QVERIFY(list.viewport()->findChild<QLineEdit *>());
        QVERIFY(!readFile(destinationsFile()).contains("Enter an IP address"));
        // Row 0 is the discovered computer and row 1 the stored address, which makes the new row
        // 2.
        typeInto(list, 2, QStringLiteral("10.0.0.8"));
        QCOMPARE(app.IPs, (QStringList{"10.0.0.5", "10.0.0.8"}));
        QCOMPARE(::rows(list).last(), QStringLiteral("10.0.0.8|10.0.0.8|10.0.0.8|e"));
        QVERIFY(readFile(destinationsFile()).contains("<Address>10.0.0.8</Address>"));

        // Given up with Escape, the new row goes, and nothing is saved.
        const QByteArray saved = readFile(destinationsFile());
        clickAddButton(window);
        // One discovered, two typed and the new row make four; Escape must bring it back to three.
        QCOMPARE(list.ListCount(), 4);
        QTest::keyClick(list.viewport()->findChild<QLineEdit *>(), Qt::Key_Escape);
        QCOMPARE(app.IPs, (QStringList{"10.0.0.5", "10.0.0.8"}));
        QCOMPARE(list.ListCount(), 3);
        QCOMPARE(readFile(destinationsFile()), saved);
    }

    // The window can go while a cell is being edited; the edit is dropped.
    void goneWhileEditing()
    {
        TestHome home;
        StartedApp started;
        // Held by pointer so that the test can destroy the window midway and still look at the App
        // afterwards.
        auto window = std::make_unique<class F_Princ>();
        showKind(*window, 2);
        clickAddButton(*window);
        auto *editor = window->Listbox2().viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        // The text is put into the editor but not confirmed with Enter, so it is still pending
        // when the window goes.
        editor->setText(QStringLiteral("10.0.0.8"));
        window.reset();
        // Closing the editor during destruction must not count as finishing the edit, which would
        // have added 10.0.0.8.
        QCOMPARE(started.app.IPs, QStringList());
    }
};

// The test class sits in a source file, so its moc output is included after it; without that the
// meta-object behind Q_OBJECT would be undefined at link time.
QTEST_MAIN(TestDestinationList)
#include "tst_destinationlist.moc"
