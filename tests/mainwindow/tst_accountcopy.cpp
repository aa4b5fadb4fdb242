// Copies to another account of this computer and back, started from the main
// window as a user starts them. Runs as the first test account of
// with-services, whose sudo rule lets it run the other side of rsync as the
// second account, asking for its password.
#include "F_Princ.h"
#include "RecordingPrompt.h"
#include "Strings.h"

#include "CopyTesting.h"
#include "DestinationTesting.h"
#include "TestServices.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

using ActionBarGeometry::Button;

namespace {

const passwd *otherAccount()
{
    return getpwnam(qPrintable(TestServices::setting("BRIVEL_TEST_OTHER_USER")));
}

// Every file below `folder` belongs to `owner`.
bool allOwnedBy(const QString &folder, uid_t owner)
{
    const QStringList files = filesOf(folder).keys();
    return !files.isEmpty() && std::all_of(files.cbegin(), files.cend(), [&](const QString &file) {
        return ownerOf(folder + QLatin1Char('/') + file) == owner;
    });
}

// The window with the other test account chosen.
struct Scene : WindowCopyScene
{
    explicit Scene(const QString &folder)
        : WindowCopyScene(folder)
        , remote(QString::fromLocal8Bit(otherAccount()->pw_dir) + QStringLiteral("/Documents/") + folder)
    {
        showKind(*window, 3);
        DestinationList &accounts = window->Listbox2();
        for (int row = 0; row < accounts.ListCount(); ++row) {
            if (accounts.Cell(row, 0) == TestServices::setting("BRIVEL_TEST_OTHER_USER"))
                clickRow(accounts, row);
        }
    }

    // A copy that runs the other side as the other test account, the one
    // chosen: the credentials window shows it and asks for this user's own
    // password; a name typed over it changes nothing.
    void copy(Button button, const QString &password)
    {
        QVERIFY(!window->GoDisabled);
        clickCopyButton(*window, button);
        F_Auth *credentials = credentialsWindow();
        QVERIFY(credentials);
        QCOMPARE(credentials->EditField1->text(), TestServices::setting("BRIVEL_TEST_OTHER_USER"));
        QVERIFY(credentials->EditField1->isReadOnly());
        QVERIFY(credentials->StaticText1->text().startsWith(QLatin1String("Enter your own password")));
        QTest::keyClick(credentials->EditField1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(credentials->EditField1, QStringLiteral("root"));
        QCOMPARE(credentials->EditField1->text(), TestServices::setting("BRIVEL_TEST_OTHER_USER"));
        typeInto(credentials->EditField2, password);
        click(credentials, "PushButton2");
        QTRY_VERIFY_WITH_TIMEOUT(!engine().Copying, copyTimeout);
    }

    const QString remote;
};

} // namespace

class TestAccountCopy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sendAndReceive();
    void wrongPassword();
};

void TestAccountCopy::initTestCase()
{
    QVERIFY2(!TestServices::setting("BRIVEL_TEST_OTHER_USER").isEmpty() && otherAccount(),
             TestServices::whyMissing("the test accounts", "BRIVEL_TEST_SUDO_ERROR").constData());
    const passwd *self = getpwnam(qPrintable(TestServices::setting("BRIVEL_TEST_USER")));
    QVERIFY2(self && self->pw_uid == getuid(), "run this test as the first test account (tests/support/as-test-account)");
}

// sudo asks for this user's password; each side of rsync runs as its own
// account, the other account's copy in its own home. A name left from an
// earlier copy (this user's own, a third account) is not where it goes.
void TestAccountCopy::sendAndReceive()
{
    Scene scene(QStringLiteral("Trip photos"));
    CopyEngine &engine = scene.engine();
    engine.UserName = QStringLiteral("root");
    const QString password = TestServices::setting("BRIVEL_TEST_PASSWORD");

    scene.copy(Button::Right, password);
    QCOMPARE(engine.StatusValue, Strings::CopyCompletedStr());
    QCOMPARE(filesOf(scene.remote), filesOf(scene.local));
    QVERIFY(allOwnedBy(scene.remote, otherAccount()->pw_uid));

    QVERIFY(QDir(scene.local).removeRecursively());
    scene.copy(Button::Left, password);
    QCOMPARE(engine.StatusValue, Strings::CopyCompletedStr());
    QCOMPARE(filesOf(scene.local), filesOf(scene.remote));
    QVERIFY(allOwnedBy(scene.local, getuid()));

    const QStringList logged = scene.logged();
    QCOMPARE(logged.filter(QStringLiteral("Sending password")).size(), 4);

    // A Receive that would delete a file made here since asks first; Cancel keeps it.
    writeFile(scene.local + QStringLiteral("/made here.txt"), "mine\n");
    RecordingPrompt prompts;
    scene.copy(Button::Left, password);
    QCOMPARE(engine.StatusValue, Strings::CopyCanceledStr());
    QCOMPARE(prompts.questions.size(), 1);
    QVERIFY2(prompts.questions[0].contains(QLatin1String("Files to delete: 1\nFolders to delete: 0\n\nmade here.txt\n")),
             qPrintable(prompts.questions[0]));
    QCOMPARE(readFile(scene.local + QStringLiteral("/made here.txt")), QByteArray("mine\n"));
    QCOMPARE(filesHolding(scene.home.home(), password.toUtf8()), QStringList());
}

void TestAccountCopy::wrongPassword()
{
    Scene scene(QStringLiteral("Not copied"));
    scene.copy(Button::Right, QStringLiteral("wrong password"));
    QCOMPARE(scene.engine().StatusValue,
             Strings::AuthFailedStr() + QStringLiteral(". ") + Strings::CopyCanceledStr() + QLatin1Char('.'));
    QVERIFY(!QFileInfo::exists(scene.remote));
    const QStringList logged = scene.logged();
    QCOMPARE(logged.filter(QStringLiteral("Sending password")).size(), 1);
    QCOMPARE(logged.last(), QStringLiteral("Copy finished"));
    QCOMPARE(filesHolding(scene.home.home(), QByteArray("wrong password")), QStringList());
}

QTEST_MAIN(TestAccountCopy)
#include "tst_accountcopy.moc"
