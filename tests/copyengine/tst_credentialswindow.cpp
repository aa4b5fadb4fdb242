// The credentials window over a copy to a computer: its layout, its refusals,
// what it prefills from the keychain of the test services, and its Cancel.
#include "CopyFixture.h"
#include "DestKind.h"
#include "F_Auth.h"
#include "KeyChain.h"
#include "LogLines.h"
#include "ProcessDumps.h"
#include "Strings.h"
#include "TBAppel.h"
#include "TestFiles.h"
#include "TestServices.h"
#include "WindowControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

using TestServices::uniqueService;

namespace {

// Starts a copy of one folder to the computer announced as `service`, which
// shows the credentials window; gives the window.
F_Auth *startCopy(CopyFixture &copy, const QString &service)
{
    writeFile(copy.inHome(QStringLiteral("Documents/Docs/letter")), "letter\n");
    copy.addFolder(QStringLiteral("Docs"), QStringLiteral("Documents/Docs"));
    copy.host.index = DestKindComputer;
    // The row gives the shown text, the service name and the address. The service name is what the
    // tests also use as the key of their keychain items, so a test that wants a prefilled password
    // passes the same name here and to AddPassword.
    copy.host.list.rows = {{service + QStringLiteral(" - 127.0.0.1"), service, QStringLiteral("127.0.0.1")}};
    copy.host.list.selected = 0;
    // The window is looked up straight after this call, with no wait in between, so the engine has
    // to show it before LaunchCopy returns.
    copy.engine.LaunchCopy(false);
    const QList<F_Auth *> shown = shownWindowsOf<F_Auth>();
    // Null stands for no window as well as for several. QVERIFY cannot be used in a function that
    // returns a value, so each caller checks the pointer before using it.
    return shown.size() == 1 ? shown.first() : nullptr;
}

} // namespace

// Each test builds its own CopyFixture, starts a copy and looks at the controls by object name.
// The keychain is shared by the whole run and no test removes its items, so tests that depend on
// an item, or on there being none, take a service name from uniqueService.
class TestCredentialsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs after each data row too, also when a failed check has left the test early. The test's
    // local CopyFixture is already gone by then.
    void cleanup();

    void layout_data();
    void layout();
    void promptNamesTheComputer();
    void emptyFields_data();
    void emptyFields();
    void prefill_data();
    void prefill();
    void cancel_data();
    void cancel();
    void keptPasswordNotReplaced();
    void accountCopyShowsTheChosenAccount_data();
    void accountCopyShowsTheChosenAccount();
};

void TestCredentialsWindow::initTestCase()
{
    // A failed check in initTestCase keeps the other tests from running, so a missing keyring is
    // reported once, with its reason, and not as a string of failed prefills.
    QVERIFY2(!TestServices::setting("BRIVEL_TEST_KEYRING").isEmpty(),
             TestServices::whyMissing("gnome-keyring on the session bus", "BRIVEL_TEST_KEYRING_ERROR").constData());
}

// No window of a test outlives it.
void TestCredentialsWindow::cleanup()
{
    for (F_Auth *window : windowsOf<F_Auth>())
        delete window;
}

void TestCredentialsWindow::layout_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("connectAs");
    QTest::addColumn<int>("radioLeft");
    QTest::addColumn<int>("fieldWidth");
    QTest::addColumn<int>("lineWidth"); // the prompt's and the check box's
    QTest::addColumn<QRect>("cancel");
    QTest::addColumn<QRect>("connect");
    // The numbers hang together. At width 430 the fields end at 200 + 205 = 405 and the prompt at
    // 100 + 305 = 405, both 25 short of the edge. Connect ends at 330 + 80 = 410, and Cancel at
    // 318, 12 before Connect starts. Change one value and its neighbours have to follow.
    QTest::newRow("English") << true << 430 << QRect(100, 73, 95, 20) << 200 << 205 << 305 << QRect(238, 231, 80, 20)
                             << QRect(330, 231, 80, 20);
    // The same margins at width 500: fields and prompt end at 475, Cancel at 358, Connect runs
    // from 370 to 480. The "Connect as" label is wider, ending at 247, so the radio buttons start
    // at 252, the same 5 pixels after it as in English.
    QTest::newRow("another language") << false << 500 << QRect(100, 73, 147, 20) << 252 << 275 << 375
                                      << QRect(248, 231, 110, 20) << QRect(370, 231, 110, 20);
}

void TestCredentialsWindow::layout()
{
    QFETCH(bool, english);
    QFETCH(int, width);
    QFETCH(QRect, connectAs);
    QFETCH(int, radioLeft);
    QFETCH(int, fieldWidth);
    QFETCH(int, lineWidth);
    QFETCH(QRect, cancel);
    QFETCH(QRect, connect);
    // Installed before the window is made, so that the window is laid out under it. If a check
    // fails before the removal below, the translator's destructor takes it out of the application,
    // and the next row starts clean.
    QTranslator translator;
    if (!english)
        QVERIFY(translator.load(QStringLiteral(TEST_TRANSLATION)) && QCoreApplication::installTranslator(&translator));

    CopyFixture copy;
    F_Auth *window = startCopy(copy, QStringLiteral("Office"));
    QVERIFY(window);
    QCOMPARE(window->size(), QSize(width, 271));
    // Equal limits mean that the user cannot resize the window, so the fixed positions below hold
    // for as long as it is open.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(window->isModal());
    QCOMPARE(control<QLabel>(window, "StaticText4")->geometry(), connectAs);
    // The width is worked out so that both radio buttons end 25 pixels before the window's right
    // edge: 430 - 25 - 200 = 205 in English, 500 - 25 - 252 = 223 otherwise.
    QCOMPARE(control(window, "RadioButton1")->geometry(), QRect(radioLeft, 96, width - 25 - radioLeft, 20));
    QCOMPARE(control(window, "RadioButton2")->geometry(), QRect(radioLeft, 73, width - 25 - radioLeft, 20));
    QCOMPARE(control(window, "EditField1")->geometry(), QRect(200, 127, fieldWidth, 22));
    QCOMPARE(control(window, "EditField2")->geometry(), QRect(200, 159, fieldWidth, 22));
    QCOMPARE(control(window, "StaticText1")->geometry(), QRect(100, 14, lineWidth, 55));
    QCOMPARE(control(window, "CheckBox1")->geometry(), QRect(100, 194, lineWidth, 20));
    QCOMPARE(control(window, "StaticText2")->geometry(), QRect(100, 128, 93, 20));
    QCOMPARE(control(window, "Canvas1")->geometry(), QRect(20, 14, 64, 64));
    QCOMPARE(control(window, "PushButton1")->geometry(), cancel);
    QCOMPARE(control(window, "PushButton2")->geometry(), connect);
    if (!english)
        QCoreApplication::removeTranslator(&translator);

    // What each control shows, and how.
    QCOMPARE(control<QLabel>(window, "StaticText2")->text(), QStringLiteral("Name :"));
    QCOMPARE(control<QLabel>(window, "StaticText3")->text(), QStringLiteral("Password :"));
    QCOMPARE(control<QLabel>(window, "StaticText4")->text(), QStringLiteral("Connect as :"));
    QCOMPARE(control<QCheckBox>(window, "CheckBox1")->text(), QStringLiteral("Remember this password in my keyring"));
    QVERIFY(!control<QCheckBox>(window, "CheckBox1")->isChecked());
    QCOMPARE(control<QPushButton>(window, "PushButton1")->text(), QStringLiteral("Cancel"));
    QVERIFY(!control<QPushButton>(window, "PushButton1")->isDefault());
    QCOMPARE(control<QPushButton>(window, "PushButton2")->text(), QStringLiteral("Connect"));
    QVERIFY(control<QPushButton>(window, "PushButton2")->isDefault());
    QCOMPARE(control<QRadioButton>(window, "RadioButton1")->text(), QStringLiteral("Resgistered User"));
    QVERIFY(control<QRadioButton>(window, "RadioButton1")->isChecked());
    QCOMPARE(control<QRadioButton>(window, "RadioButton2")->text(), QStringLiteral("Guest"));
    // Guest is shown but cannot be picked, which leaves the choice checked above as the only one.
    QVERIFY(!control<QRadioButton>(window, "RadioButton2")->isEnabled());
    QCOMPARE(control<QLineEdit>(window, "EditField2")->echoMode(), QLineEdit::Password);
    // The picture, at the canvas's top left: the middle of its screen.
    const QImage picture(QDir(copy.app.MyResourcesFolder).filePath(QStringLiteral("Computer6464.png")));
    // A file that failed to load would give a null image, with no pixel to compare, so this comes
    // first.
    QVERIFY(!picture.isNull());
    // Grabbing renders the widget, so the comparison is with what is painted and not with a stored
    // picture. The same point in both images matches only if the picture is drawn unscaled from
    // the canvas's corner.
    const QImage shown = control(window, "Canvas1")->grab().toImage();
    QCOMPARE(shown.pixelColor(30, 30), picture.pixelColor(30, 30));
}

void TestCredentialsWindow::promptNamesTheComputer()
{
    CopyFixture copy;
    // Quotes and an apostrophe in the name have to reach the prompt unchanged, which is why the
    // expected text ends in two quotes: the name's own and the prompt's.
    F_Auth *window = startCopy(copy, QStringLiteral("Bob's \"Office\""));
    QVERIFY(window);
    QCOMPARE(control<QLabel>(window, "StaticText1")->text(),
             QStringLiteral("Enter your username and password to access the computer \"Bob's \"Office\"\"."));
}

void TestCredentialsWindow::emptyFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("box");
    // With both fields empty only the name is asked for: the name is checked first, and one click
    // gives one box.
    QTest::newRow("both empty") << QString() << QString() << QStringLiteral("Please specify your username");
    QTest::newRow("no name") << QString() << QStringLiteral("pw") << QStringLiteral("Please specify your username");
    QTest::newRow("no password") << QStringLiteral("bob") << QString() << QStringLiteral("Please specify your password");
}

// Refused with a box; the window stays open as typed, and the copy waits.
void TestCredentialsWindow::emptyFields()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, box);
    CopyFixture copy;
    F_Auth *window = startCopy(copy, uniqueService(QStringLiteral("Office")));
    QVERIFY(window);
    // The field starts out with the login name, so for the rows without a name this has to clear
    // it. The check of the field's text after the click would show a leftover.
    typeInto(control<QLineEdit>(window, "EditField1"), name);
    typeInto(control<QLineEdit>(window, "EditField2"), password);

    click(window, "PushButton2");
    QCOMPARE(copy.boxes, QStringList{box});
    // Compares the pointer too: it must be the same window, not a new one opened in its place.
    QCOMPARE(shownWindowsOf<F_Auth>(), QList<F_Auth *>{window});
    QCOMPARE(control<QLineEdit>(window, "EditField1")->text(), name);
    // Copying still set and Authed not yet: the engine goes on waiting for a valid entry.
    QVERIFY(copy.engine.Copying && !copy.engine.Authed);
    QCOMPARE(copy.messages().filter(QStringLiteral("Starting authenticating")), QStringList());
}

void TestCredentialsWindow::prefill_data()
{
    QTest::addColumn<bool>("hasItem");
    QTest::addColumn<bool>("itemOfOtherComputer");
    QTest::addColumn<QString>("itemAccount");
    QTest::addColumn<QString>("earlierName"); // typed for an earlier copy
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    // The name expected when neither a keychain item nor an earlier copy supplies one.
    const QString login = TBAppel::UserName(true);
    const QString none;
    QTest::newRow("first copy, no item") << false << false << none << none << login << none;
    // The earlier copy's password was forgotten at its end.
    QTest::newRow("no item, after an earlier copy") << false << false << none << "alice" << "alice" << none;
    // The item's account wins over the name typed earlier: bob is shown, not alice.
    QTest::newRow("an item") << true << false << "bob" << "alice" << "bob" << "item password";
    // The password of an item without account is still used; only the name falls back, here to the
    // login name because no earlier one was typed.
    QTest::newRow("an item without account") << true << false << none << none << login << "item password";
    // The item is stored under another service name, so neither bob nor its password may show up;
    // alice stays from the earlier copy.
    QTest::newRow("only another computer's item") << true << true << "bob" << "alice" << "alice" << none;
}

void TestCredentialsWindow::prefill()
{
    QFETCH(bool, hasItem);
    QFETCH(bool, itemOfOtherComputer);
    QFETCH(QString, itemAccount);
    QFETCH(QString, earlierName);
    QFETCH(QString, name);
    QFETCH(QString, password);
    const QString service = uniqueService(QStringLiteral("Office"));
    if (hasItem)
        KeyChain::AddPassword({itemOfOtherComputer ? uniqueService(QStringLiteral("Other")) : service, itemAccount},
                              QStringLiteral("item password"));

    CopyFixture copy;
    // Stands in for an earlier copy without running one: name and password are set, then FinSync
    // ends it. It has to drop the password and keep the name, or the row with alice and no item
    // would show "earlier password".
    copy.engine.UserName = earlierName;
    copy.engine.password = QStringLiteral("earlier password");
    copy.engine.FinSync(true);
    F_Auth *window = startCopy(copy, service);
    QVERIFY(window);
    QCOMPARE(control<QLineEdit>(window, "EditField1")->text(), name);
    QCOMPARE(control<QLineEdit>(window, "EditField2")->text(), password);
    // The engine takes over the prefilled name as soon as the window is shown, before Connect is
    // clicked.
    QCOMPARE(copy.engine.UserName, name);
    // No core dump while a password is held.
    QCOMPARE(ProcessDumps::isDumpable(), password.isEmpty());
}

void TestCredentialsWindow::cancel_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

// The copy ends; the prefilled name stays, the password goes.
void TestCredentialsWindow::cancel()
{
    QFETCH(bool, escape);
    const QString service = uniqueService(QStringLiteral("Office"));
    KeyChain::AddPassword({service, QStringLiteral("bob")}, QStringLiteral("item password"));
    CopyFixture copy;
    F_Auth *window = startCopy(copy, service);
    QVERIFY(window);

    QVERIFY(!ProcessDumps::isDumpable());
    QLineEdit *const field = control<QLineEdit>(window, "EditField2");
    // QString copies share their characters, so this one keeps looking at the field's own buffer.
    // Only a wipe in place shows through it; a normal write would detach and leave the 13
    // characters of "item password" readable here. It has to be taken before the window closes.
    const QString shown = field->text();

    if (escape)
        QTest::keyClick(window, Qt::Key_Escape);
    else
        click(window, "PushButton1");
    // The field's characters are wiped, not only let go.
    QCOMPARE(shown, QString(QStringLiteral("item password").size(), QChar(0)));
    // The window goes away through the event loop, so this waits for it. The field pointer is not
    // to be used after this.
    QTRY_COMPARE(windowsOf<F_Auth>(), QList<F_Auth *>());
    QVERIFY(ProcessDumps::isDumpable());
    QVERIFY(!copy.engine.Copying && !copy.engine.Authed);
    QCOMPARE(copy.engine.StatusValue, Strings::CopyCanceledStr());
    QCOMPARE(copy.engine.UserName, QStringLiteral("bob"));
    QCOMPARE(copy.engine.password, QString());
    const QStringList messages = copy.messages();
    // A canceled copy still writes its closing line, and as the last one, though no command was
    // run and no notice given.
    QCOMPARE(messages.last(), QStringLiteral("Copy finished"));
    QCOMPARE(messages.filter(QStringLiteral("The command is: ")), QStringList());
    QCOMPARE(copy.notices, QStringList());
}

// Remembering a password for a computer that has one kept already: the kept
// one stays, the log says why, and the copy goes on with the one typed.
void TestCredentialsWindow::keptPasswordNotReplaced()
{
    const QString service = uniqueService(QStringLiteral("Office"));
    KeyChain::AddPassword({service, QStringLiteral("bob")}, QStringLiteral("kept password"));
    // No computer answers: the copy goes as far as its first run.
    qputenv("RSYNC_RSH", "ssh -p 1");
    // The engine's child processes inherit the variable, so it has to stay set until the copy has
    // ended, and be cleared even when a check fails.
    const auto unsetShell = qScopeGuard([] { qunsetenv("RSYNC_RSH"); });
    CopyFixture copy;
    F_Auth *window = startCopy(copy, service);
    QVERIFY(window);
    typeInto(control<QLineEdit>(window, "EditField2"), QStringLiteral("typed password"));
    // The box starts out unticked, so one click ticks it.
    click(window, "CheckBox1");

    click(window, "PushButton2");
    QTRY_COMPARE(windowsOf<F_Auth>(), QList<F_Auth *>());
    // A real connection attempt has to fail first, which may take longer than the default wait of
    // five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!copy.engine.Copying, 30000);
    // Looked up by service alone, with no account given.
    KeyChainItem item{service, QString()};
    QCOMPARE(KeyChain::FindPassword(item), QStringLiteral("kept password"));
    const QStringList messages = copy.messages();
    QVERIFY(messages.contains(QStringLiteral("Keep the password in the keychain")));
    QCOMPARE(messages.filter(QStringLiteral("The password was not kept in the keychain: ")).size(), 1);
    QVERIFY(messages.contains(QStringLiteral("Starting authenticating with username bob")));
    // One command only: after the failed first run the engine must not start another.
    QCOMPARE(messages.filter(QStringLiteral("The command is: ")).size(), 1);
    QCOMPARE(copy.engine.StatusValue, Strings::CheckFireWallStr());
    QVERIFY(!logText(copy.app).contains(QStringLiteral("typed password")));
}

void TestCredentialsWindow::accountCopyShowsTheChosenAccount_data()
{
    QTest::addColumn<QString>("earlierName"); // typed for an earlier copy
    QTest::addColumn<QString>("itemAccount"); // of the keychain's item for this computer
    QTest::addColumn<QString>("password");
    const QString none;
    QTest::newRow("first copy of a run") << none << none << none;
    QTest::newRow("after a copy to a computer") << QStringLiteral("bob") << none << none;
    // Only the password comes from the item. Its account, alice, and the earlier name, bob, both
    // give way to carol, the account chosen.
    QTest::newRow("a kept password") << QStringLiteral("bob") << QStringLiteral("alice") << QStringLiteral("kept");
}

// The account chosen in the window, which cannot be changed here, and the
// user's own password, kept or not.
void TestCredentialsWindow::accountCopyShowsTheChosenAccount()
{
    QFETCH(QString, earlierName);
    QFETCH(QString, itemAccount);
    QFETCH(QString, password);
    // The string is shared by the whole program and serves as the service name of this computer's
    // item. A unique value keeps the rows from finding each other's items, and the guard puts the
    // old one back even after a failed check.
    const QString thisComputer = Strings::ThisComputerStr;
    Strings::ThisComputerStr = uniqueService(QStringLiteral("This computer"));
    const auto restore = qScopeGuard([&] { Strings::ThisComputerStr = thisComputer; });
    if (!itemAccount.isEmpty())
        KeyChain::AddPassword({Strings::ThisComputerStr, itemAccount}, password);

    CopyFixture copy;
    copy.engine.UserName = earlierName;
    writeFile(copy.inHome(QStringLiteral("Documents/Docs/letter")), "letter\n");
    copy.addFolder(QStringLiteral("Docs"), QStringLiteral("Documents/Docs"));
    copy.host.index = DestKindUserAccount;
    // An account's row has a single column, the account name, unlike the three of a computer's
    // row.
    copy.host.list.rows = {{QStringLiteral("carol")}};
    copy.host.list.selected = 0;
    copy.engine.LaunchCopy(false);
    const QList<F_Auth *> shown = shownWindowsOf<F_Auth>();
    QCOMPARE(shown.size(), 1);
    const F_Auth &window = *shown.first();
    QCOMPARE(window.EditField1->text(), QStringLiteral("carol"));
    QVERIFY(window.EditField1->isReadOnly());
    QCOMPARE(window.EditField2->text(), password);
    QCOMPARE(window.StaticText1->text(),
             QStringLiteral("Enter your own password to copy to the account \"carol\" of this computer."));
    // The chosen account replaces the name left from an earlier copy, bob in two of the rows.
    QCOMPARE(copy.engine.UserName, QStringLiteral("carol"));
}

// The windows are widgets, so the test needs a full QApplication.
QTEST_MAIN(TestCredentialsWindow)
#include "tst_credentialswindow.moc"
