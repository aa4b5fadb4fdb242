#include "App.h"
#include "AppSupFold.h"
#include "F_Add.h"

#include "InertMainWindow.h"
#include "LogLines.h"
#include "WebFailure.h"
#include "WebWindowFixture.h"
#include "WindowControls.h"

#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

// The class, which its accessor's name hides.
using CatalogueWindow = class F_Add;

namespace {

const QByteArray idList = "/projets/Brivel/Mods/listids.php3";

// The target as the server sees it, query included: entry(7) ends in "?id=7". It serves both to
// set an answer and to compare the requests received.
QByteArray entry(int id)
{
    return "/projets/Brivel/Mods/getinfos.php3?id=" + QByteArray::number(id);
}

// The source tree's applications header, which records being collapsed and expanded.
class SourceTree : public EmptyListBox
{
public:
    // Notes the call as text, such as "0 collapsed", so that a test can compare the calls and
    // their order in one go.
    void setExpanded(int row, bool expanded) override
    {
        calls << QStringLiteral("%1 %2").arg(row).arg(expanded ? "expanded" : "collapsed");
    }

    QStringList calls;
};

class MainWindow : public InertMainWindow
{
public:
    // Hands out the recording tree, so that what the sheet does to the list ends up in tree.calls.
    ListBoxServices &ListBox3() override { return tree; }
    SourceTree tree;
};

// Gives the row texts from top to bottom, which lets a test compare content, order and count at
// once.
QStringList rowNames(QListWidget *list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private:
    std::optional<WebWindowFixture> m_web;
    std::optional<MainWindow> m_main;
    // Null once the sheet has been destroyed; the tests of OK, Cancel and the close box wait for
    // that.
    QPointer<CatalogueWindow> m_window;

    // Refers into the fixture, so it may be called only between init and cleanup.
    App &app() { return m_web->started.app; }
    QListWidget *list() { return control<QListWidget>(m_window, "ListBox4"); }
    // isHidden looks at the wheel's own state. isVisible would also be false while a parent is not
    // shown, and would look like a finished listing.
    bool wheelTurns() { return !control<QWidget>(m_window, "ProgressWheel1")->isHidden(); }

    // The catalogue lists `ids`; each entry's record is given by id.
    void serve(const QByteArray &ids, const QHash<int, QByteArray> &records)
    {
        // An id that is listed but has no record gets no answer set here, and the server then
        // replies with status 404. Tests use this to make single entries fail.
        m_web->server.answer(idList, {200, ids});
        for (auto record = records.begin(); record != records.end(); ++record)
            m_web->server.answer(entry(record.key()), {200, record.value()});
    }

    // Opens the sheet as the add menu does, and waits until the listing ends.
    void openAndList()
    {
        m_window = new CatalogueWindow;
        m_window->Show();
        // This can't pass too early, because the wheel already turns when Show returns.
        QTRY_VERIFY(!wheelTurns());
    }

    void tick(int row)
    {
        // The space key goes through the list's own handling, as a user's would, and toggles the
        // current row. The caller first waits for the window to be active.
        list()->setFocus();
        list()->setCurrentRow(row);
        QTest::keyClick(list(), Qt::Key_Space);
        QCOMPARE(list()->item(row)->checkState(), Qt::Checked);
    }

private slots:
    void init()
    {
        // The fixture comes first since it holds the application and the server. cleanup undoes
        // this in reverse, the sheet before its parent window.
        m_web.emplace();
        m_main.emplace();
    }

    void cleanup()
    {
        delete m_window;
        m_main.reset();
        m_web.reset();
    }

    // The id list first, then each entry once the one before it has been
    // answered, in the list's order; the wheel turns until the last answer.
    void listsTheEntriesOneAfterAnother()
    {
        // With slow answers, requests sent side by side would meet at the server and be counted as
        // overlapping.
        m_web->server.setDelay(30);
        // The second record has a third field, which must not show up in its row.
        serve("3,7,12", {{3, "Notes<br>Library/Notes"},
                         {7, "Stickies<br>Library/Stickies<br>a third field"},
                         {12, "Photos<br>Pictures/Photos Library"}});
        m_window = new CatalogueWindow;
        m_window->Show();
        // The listing starts with Show itself, before the event loop has run again.
        QVERIFY(wheelTurns());
        QCOMPARE(m_window->parentWidget(), &m_main->widget());
        QCOMPARE(m_window->windowModality(), Qt::WindowModal);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Add"));
        QCOMPARE(m_window->size(), QSize(429, 250));
        QCOMPARE(control<QPushButton>(m_window, "PushButton1")->text(), QStringLiteral("OK"));
        QCOMPARE(control<QPushButton>(m_window, "PushButton2")->text(), QStringLiteral("Cancel"));

        QTRY_VERIFY(!wheelTurns());
        // The targets are in order of arrival, so this proves that the id list came first and the
        // entries followed in its order.
        QCOMPARE(m_web->server.targets(), QList<QByteArray>({idList, entry(3), entry(7), entry(12)}));
        QCOMPARE(m_web->server.overlapping, 0);
        QCOMPARE(rowNames(list()), QStringList({"Notes", "Stickies", "Photos"}));
        for (int row = 0; row < list()->count(); ++row)
            QCOMPARE(list()->item(row)->checkState(), Qt::Unchecked);
        QVERIFY(m_web->prompt.messages.isEmpty());
    }

    void idsAreReadAsNumbers_data()
    {
        QTest::addColumn<QByteArray>("ids");
        QTest::addColumn<QList<int>>("requested");
        // Reading stops at the first character that is not a digit, so "007" and "7abc" both give
        // 7. The same id twice is requested twice.
        QTest::newRow("leading zeros and trailing text") << QByteArray("007,7abc") << QList<int>{7, 7};
        // A field without a number counts as 0 and is still requested, so three fields make three
        // requests.
        QTest::newRow("no number, an empty field") << QByteArray("x,,5") << QList<int>{0, 0, 5};
        QTest::newRow("a line break at the end") << QByteArray("4,12\n") << QList<int>{4, 12};
        // An empty answer has no fields at all, unlike the empty field between two commas above,
        // so no entry is requested.
        QTest::newRow("an empty list") << QByteArray() << QList<int>{};
    }

    void idsAreReadAsNumbers()
    {
        QFETCH(QByteArray, ids);
        QFETCH(QList<int>, requested);
        // Without records the entries fail, which doesn't matter here: the server has noted the
        // requests by then.
        serve(ids, {});
        openAndList();
        QList<QByteArray> expected{idList};
        for (const int id : requested)
            expected << entry(id);
        QCOMPARE(m_web->server.targets(), expected);
    }

    void entries_data()
    {
        // An empty "row" means that no row is expected, and an empty "logged" that nothing may be
        // logged.
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("logged");
        // Builds the whole log line from the name and the reason, which is either about the name
        // or made by the next helper.
        const auto leftOut = [](const QString &name, const QString &why) {
            return QStringLiteral("Catalogue: left out the application \"%1\", %2").arg(name, why);
        };
        // Reads its arguments as Latin-1, one letter per byte. The row with an accented letter
        // therefore spells out its reason as a Unicode literal.
        const auto path = [](const char *path, const char *why) {
            return QStringLiteral("its path \"%1\" %2").arg(QLatin1String(path), QLatin1String(why));
        };
        const char *notBelow = "is not below the home folder";
        QTest::newRow("a new application") << QByteArray("Notes<br>Library/Notes") << "Notes" << "Library/Notes" << "";
        // An application the table already has is left out without a word in the log, since
        // nothing is wrong with its record.
        QTest::newRow("built in") << QByteArray("Mail<br>Library/Mail") << "" << "" << "";
        // The comparison with the known names ignores letter case.
        QTest::newRow("built in, other letter case") << QByteArray("mAIL<br>Library/Mail") << "" << "" << "";
        QTest::newRow("no name") << QByteArray("<br>Library/Notes") << "" << "" << "";
        // Without a "<br>" the whole record is the name and the path is empty. That is logged,
        // while a missing name is not.
        QTest::newRow("no path") << QByteArray("Notes") << "" << "" << leftOut("Notes", path("", "is empty"));
        // The first ".." leads back to the home folder and the second one above it, so starting
        // with "Library" is not enough.
        QTest::newRow("outside the home folder") << QByteArray("Notes<br>Library/../../etc") << "" << ""
                                                 << leftOut("Notes", path("Library/../../etc", notBelow));
        QTest::newRow("absolute") << QByteArray("Notes<br>/etc") << "" << "" << leftOut("Notes", path("/etc", notBelow));
        QTest::newRow("a backslash") << QByteArray("Notes<br>Library\\Notes") << "" << ""
                                     << leftOut("Notes", path("Library\\Notes", "holds a \"\\\""));
        // The log shows a backslash and an "n" in place of the line break, so one message stays
        // one line.
        QTest::newRow("a line break, shown escaped") << QByteArray("Notes<br>Library/Notes\n") << "" << ""
                                                     << leftOut("Notes", path("Library/Notes\\n", "holds a control character"));
        QTest::newRow("an empty segment") << QByteArray("Notes<br>Library//Notes") << "" << ""
                                          << leftOut("Notes", path("Library//Notes", "has an empty or \".\" segment"));
        // The two bytes are one letter in UTF-8, and the log shows it as that letter.
        QTest::newRow("not ASCII") << QByteArray("Notes<br>Library/Caf\xc3\xa9") << "" << ""
                                   << leftOut("Notes", QStringLiteral("its path \"Library/Café\" holds a character "
                                                                      "other than ASCII"));
        // The selection lists join names with a backslash.
        QTest::newRow("a backslash in the name") << QByteArray("Back\\slash<br>Library/Back") << "" << ""
                                                 << leftOut("Back\\slash", "its name holds a \"\\\"");
        // In the record, the hex escape ends before the "N", which is no hex digit, so the name
        // holds one control character between "Ctl" and "Name". The expected text has the escape
        // spelled out.
        QTest::newRow("a control character in the name, shown escaped")
            << QByteArray("Ctl\x01Name<br>Library/Ctl") << "" << "" << leftOut("Ctl\\x01Name", "its name holds a control character");
        // Both fields are bad but one line is logged, so the name is checked first and ends the
        // matter.
        QTest::newRow("a bad name and a bad path: the name is told")
            << QByteArray("A\\B<br>/etc") << "" << "" << leftOut("A\\B", "its name holds a \"\\\"");
    }

    // A row for an application the source table lacks, with a name and a
    // folder below the home folder; a bad folder is logged.
    void entries()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, row);
        QFETCH(QString, path);
        QFETCH(QString, logged);
        serve("1", {{1, record}});
        // The length of the log before the listing; what earlier steps wrote is left out of the
        // comparison.
        const qsizetype logStart = logText(app()).size();
        openAndList();
        QCOMPARE(rowNames(list()), row.isEmpty() ? QStringList() : QStringList{row});
        // The row keeps its folder as hidden data, from where it can be read when the row is
        // added.
        if (!row.isEmpty())
            QCOMPARE(list()->item(0)->data(Qt::UserRole).toString(), path);
        QCOMPARE(loggedMessages(app(), logStart), logged.isEmpty() ? QStringList() : QStringList{logged});
    }

    // A failed entry is left out and logged; the entries after it still come.
    void aFailedEntryIsLeftOut()
    {
        // Entry 2 is listed without a record, so the server answers it with 404 between two good
        // ones.
        serve("1,2,3", {{1, "Notes<br>Library/Notes"}, {3, "Photos<br>Pictures/Photos"}});
        const qsizetype logStart = logText(app()).size();
        openAndList();
        QCOMPARE(m_web->server.targets(), QList<QByteArray>({idList, entry(1), entry(2), entry(3)}));
        QCOMPARE(rowNames(list()), QStringList({"Notes", "Photos"}));
        QCOMPARE(loggedMessages(app(), logStart),
                 QStringList{QStringLiteral("Catalogue: entry 2 could not be fetched: HTTP status 404")});
        QVERIFY(m_web->prompt.messages.isEmpty());
    }

    void aFailedIdListIsTold_data()
    {
        // "failure" is the kind that WebFailure sets up, and "logged" is the reason that ends the
        // log line.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("logged");
        QTest::newRow("refused") << "refused" << "Connection refused";
        QTest::newRow("server error") << "error" << "HTTP status 500";
        // A request given up for lack of an answer is logged in the words of a cancelled one.
        QTest::newRow("no answer in time") << "silent" << "Operation canceled";
        QTest::newRow("too large") << "large" << "the answer is too large";
    }

    // The wheel stops, the user hears of it, and nothing is listed.
    void aFailedIdListIsTold()
    {
        QFETCH(QString, failure);
        QFETCH(QString, logged);
        // Stays in scope to the end of the test, so the failure holds for the whole listing.
        const WebFailure failing(m_web->server, idList, failure);
        const qsizetype logStart = logText(app()).size();

        openAndList();
        QCOMPARE(m_web->prompt.messages,
                 QStringList{QStringLiteral("Impossible to get the list of applications due to a connection error")});
        QCOMPARE(list()->count(), 0);
        QCOMPARE(loggedMessages(app(), logStart),
                 QStringList{QStringLiteral("Catalogue: the list of applications could not be fetched: ") + logged});
        // A refused connection leaves no request at the server and the other failures leave one.
        // More would mean that entries were asked for without a list.
        QVERIFY(m_web->server.targets().size() <= 1);
    }

    void okAddsTheTickedRows_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("two of three") << QList<int>{0, 2} << QStringList{"Notes", "Photos"}
                                      << QStringList{"Library/Notes", "Pictures/Photos Library"};
        // OK with nothing ticked still rebuilds the tree and writes the file, which then holds no
        // applications.
        QTest::newRow("none") << QList<int>{} << QStringList{} << QStringList{};
    }

    // The ticked rows become the last applications, unticked, and are saved;
    // the applications of the source tree are built anew; the sheet closes.
    void okAddsTheTickedRows()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(QStringList, added);
        QFETCH(QStringList, paths);
        serve("3,7,12", {{3, "Notes<br>Library/Notes"},
                         {7, "Stickies<br>Library/Stickies"},
                         {12, "Photos<br>Pictures/Photos Library"}});
        // A tick set before the sheet opens has to survive at its index while the new applications
        // are appended behind it.
        app().AppToDo[3] = true;
        const QStringList before = app().DefaultName;
        const QStringList pathsBefore = app().FinPath;
        openAndList();
        // The space key in tick needs the sheet to be active.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        for (const int row : ticked)
            tick(row);

        click(m_window, "PushButton1");
        QTRY_VERIFY(m_window.isNull());
        QCOMPARE(app().DefaultName, before + added);
        // Noms is compared from the first new position on, so just the appended names count here.
        QCOMPARE(app().Noms.mid(before.size()), added);
        QCOMPARE(app().FinPath, pathsBefore + paths);
        QCOMPARE(app().AppToDo.size(), before.size() + added.size());
        // The one tick is the one set above, so the added applications came in unticked.
        QCOMPARE(app().AppToDo.count(true), 1);
        QVERIFY(app().AppToDo[3]);
        // Collapsing and then expanding row 0 is what builds the applications below it anew.
        QCOMPARE(m_main->tree.calls, QStringList({"0 collapsed", "0 expanded"}));

        QVERIFY(QFileInfo::exists(AppSupFold() + QStringLiteral("/Sources.xml")));
        // A second application object reads the saved file back. It finds just the added ones, so
        // the built-in applications are not written to the file.
        App reread;
        reread.ReadExternalApps();
        QCOMPARE(reread.DefaultName, added);
        QCOMPARE(reread.FinPath, paths);
    }

    // OK while an entry is still on its way: the rows listed so far are added,
    // the outstanding answer is abandoned.
    void okWhileListing()
    {
        serve("1,2", {{1, "Notes<br>Library/Notes"}});
        // The server takes this request but never answers it, which keeps the listing unfinished
        // for as long as the test needs.
        m_web->server.answer(entry(2), {.status = 200, .body = {}, .silent = true}); // on its way while the test runs
        const QStringList before = app().DefaultName;
        m_window = new CatalogueWindow;
        m_window->Show();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTRY_COMPARE(list()->count(), 1);
        tick(0);
        // The id list, entry 1 and entry 2: with three requests received, the last one is known to
        // be outstanding when OK is clicked.
        QTRY_COMPARE(m_web->server.requests.size(), 3);

        click(m_window, "PushButton1");
        QTRY_VERIFY(m_window.isNull());
        // Leaves time for a late request or a late change of the tables to show up before the last
        // comparisons.
        QTest::qWait(300);
        QCOMPARE(app().DefaultName, before + QStringList{"Notes"});
        QCOMPARE(m_web->server.requests.size(), 3);
    }

    void leavingChangesNothing_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("Cancel") << true;
        QTest::newRow("the close box") << false;
    }

    // Cancel or the close box, at any time: the requests end, the tables and
    // "Sources.xml" stay as they were.
    void leavingChangesNothing()
    {
        QFETCH(bool, cancel);
        serve("1,2", {{1, "Notes<br>Library/Notes"}});
        m_web->server.answer(entry(2), {.status = 200, .body = {}, .silent = true}); // on its way while the test runs
        const QStringList before = app().DefaultName;
        m_window = new CatalogueWindow;
        m_window->Show();
        QTRY_COMPARE(list()->count(), 1);
        // Ticked directly, without the keyboard, so the window need not be active. The tick gives
        // the sheet something that it could wrongly add.
        list()->item(0)->setCheckState(Qt::Checked);
        QTRY_COMPARE(m_web->server.requests.size(), 3);

        if (cancel)
            click(m_window, "PushButton2");
        else
            m_window->close();
        QTRY_VERIFY(m_window.isNull());
        QTest::qWait(300);
        QCOMPARE(app().DefaultName, before);
        // The home folder is fresh for this test, so a file found here could only come from the
        // sheet.
        QVERIFY(!QFileInfo::exists(AppSupFold() + QStringLiteral("/Sources.xml")));
        QVERIFY(m_main->tree.calls.isEmpty());
        QCOMPARE(m_web->server.requests.size(), 3);
    }
};

// Starts the application and runs the test slots; the moc output that follows belongs to the class
// above.
QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
