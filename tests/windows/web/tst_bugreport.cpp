/*
 * Drives the bug report window as a user would, with clicks and keys, and checks what the web
 * server receives and what the window then says. Before a test, init builds the fixture, sets a
 * good answer for the mail script and shows a window; cleanup takes them down in the opposite
 * order. A submit travels from the button or the Return key to a POST at the test server, and the
 * outcome comes back into the status label. Since that happens in the event loop, the tests wait
 * for it with the QTRY macros.
 */
#include "ApplicationInfo.h"
#include "BuildSettings.h"
#include "F_BugReport.h"

#include "WebFailure.h"
#include "WebWindowFixture.h"
#include "WindowControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

// The class, which its accessor's name hides.
using BugReportWindow = class F_BugReport;

namespace {

const QColor grey(127, 127, 127);
const QColor black(0, 0, 0);

// Reads the colour from the field's palette, which is how the tests tell the placeholder from
// typed text: the words alone can be the same.
QColor textColour(const QLineEdit *field)
{
    return field->palette().color(QPalette::Text);
}

// The start of every body: the mail and subject fields, then the content's name.
QByteArray formStart()
{
    // Percent-encoding turns the "@" of the contact address into "%40", while the spaces of the
    // subject are written as "+", as a form does.
    return "mail=" + QUrl::toPercentEncoding(ContactAddress()) + "&subject=Rapport+de+bug+pour+tst_bugreport&content=";
}

} // namespace

class TestBugReport : public QObject
{
    Q_OBJECT

private:
    // Optional so that init can build it and cleanup can end it around a test function or data
    // row, which leaves no request or setting behind for the next.
    std::optional<WebWindowFixture> m_web;
    // Becomes null by itself when the window is destroyed, which lets a test wait for the end of
    // the window and lets cleanup delete it without a check.
    QPointer<BugReportWindow> m_window;

    // The controls are looked up at the time of the call, so these accessors follow m_window when
    // a test puts a second window there.
    QLineEdit *address() { return control<QLineEdit>(m_window, "EditField4"); }
    QPlainTextEdit *description() { return control<QPlainTextEdit>(m_window, "EditField3"); }
    QString status() { return control<QLabel>(m_window, "StatusText")->text(); }

private slots:
    void init()
    {
        m_web.emplace();
        m_web->server.answer("/sendmail.php", {200, "ok"});
        m_window = new BugReportWindow;
        m_window->Show();
        // The focus checks and the typed keys need an active window.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }

    void cleanup()
    {
        // The window goes before the server and the application it uses. After a test that closed
        // it, the pointer is null and the delete does nothing.
        delete m_window;
        m_web.reset();
    }

    void opensWithThePlaceholder()
    {
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->size(), QSize(467, 183));
        QCOMPARE(m_window->windowTitle(), QString());
        QCOMPARE(control<QLabel>(m_window, "StaticText5")->text(), QStringLiteral("Mail address :"));
        QCOMPARE(control<QLabel>(m_window, "StaticText3")->text(), QStringLiteral("Description :"));
        QCOMPARE(control<QPushButton>(m_window, "PushButton1")->text(), QStringLiteral("Submit"));
        QCOMPARE(control<QPushButton>(m_window, "PushButton2")->text(), QStringLiteral("Cancel"));
        QCOMPARE(address()->text(), QStringLiteral("Optional field"));
        QCOMPARE(textColour(address()), grey);
        QCOMPARE(description()->toPlainText(), QString());
        QCOMPARE(status(), QString());
        // The description comes first in the tab order, so the placeholder stays.
        QVERIFY(description()->hasFocus());
        QVERIFY(!m_window->ShowInMenu());
    }

    void placeholder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("left empty: the placeholder again") << QString() << QStringLiteral("Optional field") << grey;
        QTest::newRow("an address stays") << QStringLiteral("me@example.test") << QStringLiteral("me@example.test") << black;
        // The text equals the placeholder, so just the black colour shows that it was taken as
        // typed; the second visit then proves that it isn't emptied.
        QTest::newRow("the placeholder's words typed stay") << QStringLiteral("Optional field")
                                                            << QStringLiteral("Optional field") << black;
    }

    // Entering the untouched field empties it for typing in black; leaving it
    // empty brings the grey placeholder back; typed text is never cleared.
    void placeholder()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QColor, colour);
        click(m_window, "EditField4");
        QVERIFY(address()->hasFocus());
        QCOMPARE(address()->text(), QString());
        QCOMPARE(textColour(address()), black);
        QTest::keyClicks(address(), typed);

        // Moving the focus to the description is what makes the address field decide between the
        // typed text and the placeholder.
        click(m_window, "EditField3");
        QCOMPARE(address()->text(), kept);
        QCOMPARE(textColour(address()), colour);
        // In and out again changes nothing more.
        click(m_window, "EditField4");
        click(m_window, "EditField3");
        QCOMPARE(address()->text(), kept);
        QCOMPARE(textColour(address()), colour);
    }

    // The three fields in order; the content in ISO-8859-1 ("?" where it has
    // no letter), its parts separated by CR, form-encoded by hand.
    void theReportsExactBytes()
    {
        click(m_window, "EditField4");
        QTest::keyClicks(address(), QStringLiteral("me@example.test"));
        // Has a case for each encoding rule: accented letters, a line break, the form's own "%"
        // and "&", and a euro sign, which ISO-8859-1 lacks.
        description()->setPlainText(QStringLiteral("Copie arrêtée\n50% & plus, 5 €"));
        click(m_window, "PushButton1");
        QTRY_COMPARE(status(), QStringLiteral("Mail sent"));

        QCOMPARE(m_web->server.requests.size(), 1);
        const TestWebServer::Request &request = m_web->server.requests[0];
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target, QByteArray("/sendmail.php"));
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        // "ê" becomes the single byte "%EA", "é" becomes "%E9" and the euro sign "%3F", a question
        // mark. The line break inside the description stays a line feed, "%0A", while "%0D"
        // separates the parts.
        QCOMPARE(request.body, formStart() + "Le+mail+est+%3A+me%40example.test%0DLa+version+est+%3A+"
                                   + ApplicationInfo::shortVersion().toLatin1()
                                   + "%0D%0DDescription+du+probl%E8me+%3A+%0DCopie+arr%EAt%E9e%0A50%25+%26+plus%2C+5+%3F");
        // The window stays as it was.
        QVERIFY(m_window->isVisible());
        QCOMPARE(address()->text(), QStringLiteral("me@example.test"));
    }

    void theUntouchedAddressSendsThePlaceholder()
    {
        click(m_window, "PushButton1");
        QTRY_COMPARE(m_web->server.requests.size(), 1);
        QVERIFY(m_web->server.requests[0].body.startsWith(formStart() + "Le+mail+est+%3A+Optional+field%0DLa+version"));
        // An empty description adds nothing after its heading, so the body ends with the
        // separator.
        QVERIFY(m_web->server.requests[0].body.endsWith("Description+du+probl%E8me+%3A+%0D"));
    }

    void statusTellsTheOutcome_data()
    {
        // The column holds either a status number or the name of a failure that WebFailure brings
        // about.
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("said");
        QTest::newRow("200") << "200" << "Mail sent";
        QTest::newRow("204") << "204" << "Mail sent";
        QTest::newRow("server error") << "error" << "The report could not be sent";
        QTest::newRow("no such script") << "404" << "The report could not be sent";
        QTest::newRow("connection refused") << "refused" << "The report could not be sent";
        QTest::newRow("no answer in time") << "silent" << "The report could not be sent";
    }

    void statusTellsTheOutcome()
    {
        QFETCH(QString, server);
        QFETCH(QString, said);
        // Declared outside the branch so that the failure lasts through the click and the wait
        // below.
        std::optional<WebFailure> failing;
        bool isStatus = false;
        // "404" converts and is served as a plain status; "refused" does not convert and goes to
        // WebFailure.
        if (const int status = server.toInt(&isStatus); isStatus)
            m_web->server.answer("/sendmail.php", {status, {}});
        else
            failing.emplace(m_web->server, "/sendmail.php", server);
        description()->setPlainText(QStringLiteral("It stopped."));

        click(m_window, "PushButton1");
        QTRY_COMPARE(status(), said);
        // The text stays after success and failure alike, so a user can send it again.
        QCOMPARE(description()->toPlainText(), QStringLiteral("It stopped."));
    }

    // Return submits from anywhere but the description, where it starts a line.
    void returnSubmits()
    {
        QTest::keyClick(description(), Qt::Key_Return);
        QCOMPARE(description()->toPlainText(), QStringLiteral("\n"));
        click(m_window, "EditField4");
        QTest::keyClick(address(), Qt::Key_Return);
        QTRY_COMPARE(m_web->server.requests.size(), 1);
    }

    void eachSubmitSendsItsOwnReport()
    {
        // The second click doesn't wait for the first answer, so a report on its way must not
        // block or replace another.
        click(m_window, "PushButton1");
        click(m_window, "PushButton1");
        QTRY_COMPARE(m_web->server.requests.size(), 2);
        QTRY_COMPARE(status(), QStringLiteral("Mail sent"));
    }

    // Cancel ends the window at once; a report already sent still arrives,
    // and the next window starts afresh.
    void cancelClosesTheWindow()
    {
        // Holds the answer back, so that Cancel comes while the report is still under way.
        m_web->server.setDelay(100);
        click(m_window, "EditField4");
        QTest::keyClicks(address(), QStringLiteral("me@example.test"));
        click(m_window, "PushButton1");
        click(m_window, "PushButton2");
        QTRY_VERIFY(m_window.isNull());
        QTRY_COMPARE(m_web->server.requests.size(), 1);

        // Stored in m_window so that the accessors read the new window and cleanup deletes it.
        m_window = new BugReportWindow;
        QCOMPARE(address()->text(), QStringLiteral("Optional field"));
        QCOMPARE(textColour(address()), grey);
        QCOMPARE(status(), QString());
    }
};

// The class with Q_OBJECT stands in a source file, so the output of moc has to be included after
// it.
QTEST_MAIN(TestBugReport)
#include "tst_bugreport.moc"
