/*
 * Checks how version numbers are compared and how the update window asks the server, reads the
 * reply and shows it. The reply is one text with fields separated by backslashes: version,
 * download page, news in English and news in French. A newer version makes the hidden window
 * appear; otherwise the window ends itself, with a message box if the user had asked for the
 * check. Tests in which it stays open delete it themselves, as cleanup takes down only the
 * fixture. Two helpers stand in for parts of the program's surroundings, one for its texts and one
 * for a message box that takes time to read.
 */
#include "ApplicationInfo.h"
#include "F_NewVersion.h"
#include "Prompt.h"
#include "VersionNumber.h"

#include "LogLines.h"
#include "UrlRecorder.h"
#include "WebFailure.h"
#include "WebWindowFixture.h"
#include "WindowControls.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

// The class, which its accessor's name hides.
using NewVersionWindow = class F_NewVersion;

namespace {

// This test runs as "Brivel.debug": it asks about "Brivel".
const QByteArray updateTarget = "/LastvBrivel";

// Gives some texts of the program other words, for as long as it lives.
class Rewording : public QTranslator
{
public:
    explicit Rewording(QHash<QByteArray, QString> texts)
        : m_texts(std::move(texts))
    {
        // From here on Qt asks this translator before those installed earlier. It comes last, when
        // the texts are already in place.
        QCoreApplication::installTranslator(this);
    }
    // Takes the words back at the end of the scope, so the next test sees the program's own texts.
    ~Rewording() override { QCoreApplication::removeTranslator(this); }

    // No translation file is loaded, so the base class would report itself as empty, and
    // installTranslator treats an empty translator as a failure.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *key, const char *, int) const override
    {
        // A text that isn't in the table gives a null string, which makes Qt go on to the next
        // translator or the source text. The context is ignored, so a key matches wherever it is
        // used.
        return m_texts.value(key);
    }

private:
    QHash<QByteArray, QString> m_texts;
};

// Answers each message box as a user would: the box stays up for a while,
// the event loop running meanwhile, as it runs under a real one.
class ReadingPrompt : public Prompt
{
public:
    explicit ReadingPrompt(int readForMs)
        : m_readForMs(readForMs)
    {
        // Takes over the message boxes from the fixture's recording prompt, which therefore hears
        // nothing while this object lives.
        setPrompt(this);
    }
    ~ReadingPrompt() override { setPrompt(nullptr); }

    void message(const QString &text) override
    {
        // Recorded before the wait, so a second box opened during the first is noted in the order
        // of opening.
        messages.append(text);
        // A nested event loop: timers and network answers are still handled while the box is up,
        // so the window's code can be entered again before this call returns.
        QEventLoop box;
        QTimer::singleShot(m_readForMs, &box, &QEventLoop::quit);
        box.exec();
    }

    QStringList messages;

private:
    int m_readForMs;
};

const QString connectionError = QStringLiteral("Impossible to check updates due to a connection error");

} // namespace

class TestUpdateCheck : public QObject
{
    Q_OBJECT

private:
    // Rebuilt for a test function or data row, so request counts and messages start from nothing.
    std::optional<WebWindowFixture> m_web;

    // A window checking at the test server, which answers the update request with `body`.
    QPointer<NewVersionWindow> checking(const QByteArray &body, bool talkAboutMAJ)
    {
        // The answer has to be in place before the check sends its request.
        m_web->server.answer(updateTarget, {200, body});
        // Created on the heap because the window deletes itself when a check brings nothing; the
        // QPointer shows the caller when that has happened.
        QPointer<NewVersionWindow> window = new NewVersionWindow;
        window->CheckForUpdatesNow(talkAboutMAJ);
        return window;
    }

private slots:
    void init()
    {
        m_web.emplace();
    }

    void cleanup()
    {
        // There is no window to delete here: a test either waits for its window to end or deletes
        // it.
        m_web.reset();
    }

    void versionsAreComparedNumberByNumber_data()
    {
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<bool>("newer");
        QTest::newRow("a third number") << "1.2" << "1.2.1" << true;
        // Compared as text, "1.10" would come before "1.9"; as numbers, 10 is greater than 9.
        QTest::newRow("ten after nine") << "1.9" << "1.10" << true;
        QTest::newRow("nine before ten") << "1.10" << "1.9" << false;
        // The first number that differs decides, 2 against 1, and the longer tail doesn't count.
        QTest::newRow("older with more numbers") << "2.0" << "1.9.9" << false;
        QTest::newRow("equal") << "1.2.1" << "1.2.1" << false;
        // A missing number counts as 0, so "1.2" and "1.2.0" are the same version.
        QTest::newRow("equal, a zero left out") << "1.2.0" << "1.2" << false;
        QTest::newRow("leading zeros") << "1.2" << "1.02" << false;
        // White space around the offered version is dropped, such as the line break at the end of
        // a text file.
        QTest::newRow("blanks around") << "1.2" << " 1.3\n" << true;
        QTest::newRow("garbage") << "1.2" << "<html>" << false;
        // One bad part spoils the whole offer: it is not read as 9.0, though that would be newer.
        QTest::newRow("trailing text") << "1.2" << "9.0beta" << false;
        QTest::newRow("empty") << "1.2" << "" << false;
        QTest::newRow("an empty number") << "1.2" << "2..0" << false;
        // A number too large to hold makes the offer invalid, so it can't wrap round or pass as a
        // huge version.
        QTest::newRow("beyond 64 bits") << "1.2" << "99999999999999999999999" << false;
    }

    void versionsAreComparedNumberByNumber()
    {
        QFETCH(QString, running);
        QFETCH(QString, offered);
        QFETCH(bool, newer);
        // Called directly, without window or server; the running version comes first and the
        // offered one second.
        QCOMPARE(isNewerVersion(running, offered), newer);
    }

    void aNewerVersionIsShown()
    {
        // The doubled backslashes are single ones in the reply, which gives version "9.0.1", the
        // page and the news. There is no French field.
        QPointer<NewVersionWindow> window = checking("9.0.1\\http://example.test/get\\Faster copies", false);
        // Starting a check shows nothing; the window waits for an answer that is worth showing.
        QVERIFY(!window->isVisible());
        QTRY_VERIFY(window->isVisible());

        QCOMPARE(m_web->server.requests.size(), 1);
        QCOMPARE(m_web->server.requests[0].method, QByteArray("GET"));
        QCOMPARE(m_web->server.requests[0].target, updateTarget);
        QCOMPARE(window->windowTitle(), QStringLiteral("Software update"));
        QCOMPARE(control<QLabel>(window, "StaticText1")->text(), QStringLiteral("A new version of Brivel.debug is available"));
        QCOMPARE(control<QLabel>(window, "VersionText")->text(), QStringLiteral("Version 9.0.1"));
        QCOMPARE(control<QLabel>(window, "StaticText3")->text(), QStringLiteral("What's new :"));
        QCOMPARE(control<QTextEdit>(window, "EditField1")->toPlainText(), QStringLiteral("Faster copies"));
        QCOMPARE(control<QPushButton>(window, "PushButton1")->text(), QStringLiteral("Download"));
        QCOMPARE(control<QPushButton>(window, "PushButton2")->text(), QStringLiteral("Cancel"));
        QCOMPARE(window->HomePage, QStringLiteral("http://example.test/get"));
        // The program's icon, blue in its middle.
        const QImage icon = control<QWidget>(window, "Canvas1")->grab().toImage();
        // grab works in device pixels, so this size holds where one logical pixel is one device
        // pixel.
        QCOMPARE(icon.size(), QSize(64, 64));
        const QColor middle = icon.pixelColor(32, 32);
        // The margin of 64 rules out a grey or nearly grey middle, such as an empty canvas; on
        // failure the colour found is printed.
        QVERIFY2(middle.blue() > middle.red() + 64, qPrintable(middle.name()));
        QVERIFY(m_web->prompt.messages.isEmpty());

        // Cancel hides the window and ends it.
        click(window, "PushButton2");
        QTRY_VERIFY(window.isNull());
    }

    void withoutNews_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("talkAboutMAJ");
        // The program's own version is used in place of a fixed number, so the row stays equal
        // after a version change.
        QTest::newRow("equal, asked for") << ApplicationInfo::shortVersion().toUtf8() << true;
        QTest::newRow("equal, at launch") << ApplicationInfo::shortVersion().toUtf8() << false;
        QTest::newRow("older, asked for") << QByteArray("0.9.9") << true;
        // A reply that can't be read as a version counts as no newer version, not as a connection
        // error.
        QTest::newRow("garbage, asked for") << QByteArray("<html>oops</html>") << true;
        QTest::newRow("garbage, at launch") << QByteArray("<html>oops</html>") << false;
    }

    // No newer version: the user hears it when they asked; the window, never
    // shown, goes away.
    void withoutNews()
    {
        QFETCH(QByteArray, version);
        QFETCH(bool, talkAboutMAJ);
        QPointer<NewVersionWindow> window = checking(version + "\\http://example.test/get\\News", talkAboutMAJ);
        // The messages are compared after the window has gone, when nothing more can come from it;
        // that also makes the empty list at launch meaningful.
        QTRY_VERIFY(window.isNull());
        const QStringList expected = talkAboutMAJ
            ? QStringList{QStringLiteral("There is no newer version of Brivel.debug available")}
            : QStringList();
        QCOMPARE(m_web->prompt.messages, expected);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("talkAboutMAJ");
        // Crosses the two ways of asking with four failures, which gives eight rows named like
        // "refused, asked for".
        for (const bool talk : {true, false}) {
            const char *who = talk ? "asked for" : "at launch";
            for (const char *failure : {"refused", "error", "silent", "large"})
                QTest::addRow("%s, %s", failure, who) << failure << talk;
        }
    }

    // A check that gets no answer from the server tells the user that it
    // failed when they asked, and nothing at launch.
    void failures()
    {
        QFETCH(QString, failure);
        QFETCH(bool, talkAboutMAJ);
        // Has to live until the window has gone, since the check runs against the failing server
        // in the meantime.
        const WebFailure failing(m_web->server, updateTarget, failure);
        QPointer<NewVersionWindow> window = new NewVersionWindow;
        window->CheckForUpdatesNow(talkAboutMAJ);
        QTRY_VERIFY(window.isNull());
        const QStringList expected = talkAboutMAJ
            ? QStringList{QStringLiteral("Impossible to check updates due to a connection error")}
            : QStringList();
        QCOMPARE(m_web->prompt.messages, expected);
    }

    void aCheckWhileOneWaits_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::newRow("at launch, then asked for: told") << false << true;
        QTest::newRow("asked for, then at launch: not told") << true << false;
        QTest::newRow("asked for twice: told once") << true << true;
    }

    // One check at a time: a check asked for while one waits sends nothing,
    // and the later one says how the answer is told.
    void aCheckWhileOneWaits()
    {
        QFETCH(bool, first);
        QFETCH(bool, second);
        // A server that stays silent keeps the first check waiting long enough for the second to
        // be asked for.
        const WebFailure failing(m_web->server, updateTarget, QStringLiteral("silent"));
        QPointer<NewVersionWindow> window = new NewVersionWindow;
        window->CheckForUpdatesNow(first);
        // The first request must have arrived before the second check, so that the final count of
        // 1 proves that the second sent nothing.
        QTRY_COMPARE(m_web->server.requests.size(), 1);
        window->CheckForUpdatesNow(second);
        QTRY_VERIFY(window.isNull());
        // The expectation depends on the second call alone: asked for and then at launch gives no
        // message, though the first call wanted one.
        QCOMPARE(m_web->prompt.messages, second ? QStringList{connectionError} : QStringList());
        QCOMPARE(m_web->server.requests.size(), 1);
    }

    // The start-up's check waits on a server that never answers when the
    // user asks for one: one box tells of the failure, and the window goes
    // once it has been closed.
    void twoChecksOnAServerThatNeverAnswers()
    {
        const WebFailure failing(m_web->server, updateTarget, QStringLiteral("silent"));
        // Keeps the box up for 600 milliseconds with events running, so anything left over from
        // the first check would get its chance to open a second box or end the window too early.
        ReadingPrompt boxes(600);
        QPointer<NewVersionWindow> window = new NewVersionWindow;
        window->CheckForUpdatesNow(false);
        QTRY_COMPARE(m_web->server.requests.size(), 1);
        window->CheckForUpdatesNow(true);
        QTRY_VERIFY(window.isNull());
        // The box opened once, though two checks were started and both were left without an
        // answer.
        QCOMPARE(boxes.messages, QStringList{connectionError});
        QCOMPARE(m_web->server.requests.size(), 1);
    }

    void news_data()
    {
        // The text that the program looks up to learn its language: "1" picks the English news and
        // "2" the French.
        QTest::addColumn<QString>("langNumber");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("news");
        QTest::addColumn<QString>("homePage");
        QTest::newRow("English") << "1" << QByteArray("9.0\\http://d\\Faster\\Plus vite") << "Faster" << "http://d";
        QTest::newRow("French") << "2" << QByteArray("9.0\\http://d\\Faster\\Plus vite") << "Plus vite" << "http://d";
        // The two separators in a row leave the French field empty. The English news is taken
        // then, not the field that follows.
        QTest::newRow("French empty: English") << "2" << QByteArray("9.0\\http://d\\Faster\\\\Schneller") << "Faster"
                                               << "http://d";
        QTest::newRow("French missing: English") << "2" << QByteArray("9.0\\http://d\\Faster") << "Faster" << "http://d";
        // The version alone is enough to show the window; page and news are then empty.
        QTest::newRow("one field only") << "1" << QByteArray("9.0") << "" << "";
        // The first word holds the same entity twice, which shows that replacing doesn't stop at
        // the first hit.
        QTest::newRow("the eight entities, each as often as it comes")
            << "1" << QByteArray("9.0\\http://d\\&eacute;t&eacute; &agrave; &egrave; &icirc; &acirc; &ocirc; &ecirc; &ograve;")
            << QStringLiteral("été à è î â ô ê ò") << "http://d";
        // Letter case counts: the capital form of a replaced entity stays as it is.
        QTest::newRow("other entities stay") << "1" << QByteArray("9.0\\http://d\\&amp; &Eacute; &ccedil;")
                                             << "&amp; &Eacute; &ccedil;" << "http://d";
        QTest::newRow("markup is shown as it is") << "1" << QByteArray("9.0\\http://d\\[B=Faster] [URL|http://x=copies]")
                                                  << "[B=Faster] [URL|http://x=copies]" << "http://d";
        QTest::newRow("line breaks and UTF-8 kept") << "1" << QByteArray("9.0\\http://d\\Plus\nrapide \xc3\xa0 Paris")
                                                    << QStringLiteral("Plus\nrapide à Paris") << "http://d";
    }

    void news()
    {
        QFETCH(QString, langNumber);
        QFETCH(QByteArray, reply);
        QFETCH(QString, news);
        QFETCH(QString, homePage);
        // Installed before the check starts, because the language decides which field of the reply
        // is shown, and kept until the end of the test.
        Rewording language({{"Strings.LangNumber", langNumber}});
        QPointer<NewVersionWindow> window = checking(reply, false);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(control<QTextEdit>(window, "EditField1")->toPlainText(), news);
        QCOMPARE(window->HomePage, homePage);
        // The window is open and would stay so; it has to go before cleanup takes the server and
        // the application away.
        delete window;
    }

    void downloadOpensWebPagesOnly_data()
    {
        // "opened" stands both for the button being enabled and for the page reaching the browser.
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("opened");
        QTest::newRow("http") << "http://example.test/Brivel.zip" << true;
        QTest::newRow("https") << "https://example.test/Brivel.zip" << true;
        // Schemes are compared without regard to case.
        QTest::newRow("upper-case scheme") << "HTTPS://example.test/" << true;
        QTest::newRow("a local file") << "file:///etc/passwd" << false;
        QTest::newRow("another scheme") << "smb://example.test/share" << false;
        // Three slashes leave the host empty, so the right scheme alone does not make a web page.
        QTest::newRow("no host") << "http:///Brivel.zip" << false;
        QTest::newRow("not a URL") << "example.test/Brivel.zip" << false;
        QTest::newRow("empty") << "" << false;
    }

    void downloadOpensWebPagesOnly()
    {
        QFETCH(QString, page);
        QFETCH(bool, opened);
        // Takes the schemes that must not be opened as well, so a wrong call would be recorded
        // here and fail the comparison.
        UrlRecorder browser({"http", "https", "file", "smb"});

        QPointer<NewVersionWindow> window = checking("9.0\\" + page.toUtf8() + "\\News", false);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(control<QPushButton>(window, "PushButton1")->isEnabled(), opened);
        // Clicked even when disabled, to prove that nothing is opened then either.
        click(window, "PushButton1");
        QCOMPARE(browser.opened, opened ? QList<QUrl>{QUrl(page)} : QList<QUrl>());
        // Download leaves the window open, for another try.
        QVERIFY(window->isVisible());
        // An empty page is left out: the reply gave no address, so no log line is expected for it.
        if (!opened && !page.isEmpty())
            QCOMPARE(loggedMessages(m_web->started.app).last(), QStringLiteral("The download page is not a web page: ") + page);
        delete window;
    }

    // A later check finds the window open: a newer version replaces what it
    // shows, none leaves it as it was.
    void aLaterCheckReusesTheWindow()
    {
        QPointer<NewVersionWindow> window = checking("9.0\\http://a\\First", true);
        QTRY_VERIFY(window->isVisible());

        // Replaces the answer for the same target, so the next check gets a different reply.
        m_web->server.answer(updateTarget, {200, "9.1\\http://b\\Second"});
        window->CheckForUpdatesNow(true);
        QTRY_COMPARE(control<QLabel>(window, "VersionText")->text(), QStringLiteral("Version 9.1"));
        QCOMPARE(control<QTextEdit>(window, "EditField1")->toPlainText(), QStringLiteral("Second"));
        QCOMPARE(window->HomePage, QStringLiteral("http://b"));

        // Equal to the running version and so not newer, although the window is showing 9.1.
        m_web->server.answer(updateTarget, {200, ApplicationInfo::shortVersion().toUtf8() + "\\http://c\\Third"});
        window->CheckForUpdatesNow(true);
        // One message in all: the two checks that found a newer version told nothing in a box.
        QTRY_COMPARE(m_web->prompt.messages.size(), 1);
        QVERIFY(window->isVisible());
        QCOMPARE(control<QLabel>(window, "VersionText")->text(), QStringLiteral("Version 9.1"));
        QCOMPARE(window->HomePage, QStringLiteral("http://b"));
        // The earlier check had been answered each time, so three calls make three requests.
        QCOMPARE(m_web->server.requests.size(), 3);
        delete window;
    }

    void layout_data()
    {
        // Other words for the start of the headline; an empty string keeps the program's own.
        QTest::addColumn<QString>("opening");
        QTest::addColumn<bool>("wider");
        QTest::newRow("English: the window keeps its width") << QString() << false;
        QTest::newRow("a long headline widens the window")
            << QStringLiteral("A new version, with more words than the window was ever meant to hold, of") << true;
    }

    // The headline keeps 96 pixels on its left and 20 on its right; the
    // window's content is centred across the screen with a third of the
    // spare height above it.
    void layout()
    {
        QFETCH(QString, opening);
        QFETCH(bool, wider);
        // Declared before the window, so the words are in place when its constructor lays it out
        // and are still there when it is destroyed.
        std::optional<Rewording> longer;
        if (!opening.isEmpty())
            longer.emplace(QHash<QByteArray, QString>{{"F_NewVersion.ANewVersionOfStr", opening}});
        // A local object will do here, since this test neither starts a check nor clicks Cancel,
        // the ways in which a window ends itself.
        NewVersionWindow window;

        const QLabel *headline = control<QLabel>(&window, "StaticText1");
        QCOMPARE(window.width() > 639, wider);
        QVERIFY(window.width() >= 639);
        QCOMPARE(window.height(), 441);
        QCOMPARE(headline->x(), 96);
        // With the plain width of 639 the headline gets 639 - 96 - 20 = 523 pixels; a longer text
        // widens the window and leaves both margins alone.
        QCOMPARE(window.width() - (headline->x() + headline->width()), 20);
        // The margins alone would also hold for a cut-off text, so the text itself is measured
        // too.
        QVERIFY(headline->fontMetrics().horizontalAdvance(headline->text()) <= headline->width());
        const QPushButton *download = control<QPushButton>(&window, "PushButton1");
        // The button keeps its distance from the right edge, so it moves along when the window
        // widens.
        QCOMPARE(window.width() - (download->x() + download->width()), 20);
        // The window's content, not its frame, stands there once shown.
        window.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The full screen, with the room taken by a taskbar included.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // On a screen of 1920 by 1080 a window 639 wide stands at x = 1281 / 2 = 640, rounded
        // down, and y = 639 / 3 = 213.
        QCOMPARE(window.geometry().topLeft(),
                 QPoint((screen.width() - window.width()) / 2, (screen.height() - 441) / 3));
    }
};

QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
