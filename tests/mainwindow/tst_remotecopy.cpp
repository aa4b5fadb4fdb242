// Copies to another computer and back, started from the main window as a user
// starts them, against the sshd and the keyring of the test services: the
// credentials window, ssh's question about an unknown computer, the password
// and how a copy ends when it cannot log in.
#include "F_Princ.h"
#include "HostKeyQuestion.h"
#include "KeyChain.h"
#include "ShellRun.h"
#include "Strings.h"

#include "CopyTesting.h"
#include "DestinationTesting.h"
#include "LogLines.h"
#include "TestServices.h"

#include <QDir>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <pwd.h>

using ActionBarGeometry::Button;
using RsyncOutput::HostKey;

namespace {

// Answers ssh's question about a computer's key as told, a moment after it
// was asked, and keeps what it was shown.
class HostKeyAnswers : public HostKeyQuestion
{
public:
    explicit HostKeyAnswers(bool trust)
        : m_trust(trust)
    {
        setHostKeyQuestion(this);
    }
    ~HostKeyAnswers() override { setHostKeyQuestion(nullptr); }

    void ask(QWidget &, const HostKey &key, std::function<void(bool)> answer) override
    {
        asked.append(key);
        QTimer::singleShot(100, [answer, trust = m_trust] { answer(trust); });
    }

    QList<HostKey> asked;

private:
    bool m_trust;
};

QString remoteHome()
{
    const passwd *account = getpwnam(qPrintable(TestServices::setting("BRIVEL_TEST_USER")));
    return account ? QString::fromLocal8Bit(account->pw_dir) : QString();
}

// A port of 127.0.0.1 on which nothing listens.
int closedPort()
{
    QTcpServer server;
    return server.listen(QHostAddress::LocalHost) ? server.serverPort() : 1;
}

// The window with the typed address 127.0.0.1 chosen; ssh goes to `port` and
// reads and records host keys in `knownHosts`. The folder's copy below the
// remote home goes before and after.
struct Scene : WindowCopyScene
{
    Scene(const QString &folder, const QString &knownHosts, int port)
        : WindowCopyScene(folder)
        , remote(remoteHome() + QStringLiteral("/Documents/") + folder)
    {
        QDir(remote).removeRecursively();
        started.app.IPs = {QStringLiteral("127.0.0.1")};
        qputenv("RSYNC_RSH", QStringLiteral("ssh -p %1 -o UserKnownHostsFile=%2 -o PubkeyAuthentication=no")
                                 .arg(QString::number(port), knownHosts)
                                 .toUtf8());
        showKind(*window, 2);
        clickRow(window->Listbox2(), 0);
    }
    ~Scene()
    {
        qunsetenv("RSYNC_RSH");
        QDir(remote).removeRecursively();
    }

    // A copy that logs in as the first test account.
    void copy(Button button, const QString &password, bool remember = false)
    {
        WindowCopyScene::copy(button, TestServices::setting("BRIVEL_TEST_USER"), password, remember);
    }

    const QString remote;
};

} // namespace

class TestRemoteCopy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sendAndReceive();
    void failedLogin_data();
    void failedLogin();
    void rememberedPassword();

private:
    QString m_password;
    QString m_knownHosts; // the test sshd's key
    QString m_fingerprint;
};

void TestRemoteCopy::initTestCase()
{
    QVERIFY2(!TestServices::setting("BRIVEL_TEST_SSH_PORT").isEmpty(),
             TestServices::whyMissing("the OpenSSH server on 127.0.0.1", "BRIVEL_TEST_SSH_ERROR").constData());
    QVERIFY2(!TestServices::setting("BRIVEL_TEST_KEYRING").isEmpty(),
             TestServices::whyMissing("gnome-keyring on the session bus", "BRIVEL_TEST_KEYRING_ERROR").constData());
    m_password = TestServices::setting("BRIVEL_TEST_PASSWORD");
    m_knownHosts = TestServices::setting("BRIVEL_TEST_SSH_KNOWN_HOSTS");
    // "256 SHA256:… [127.0.0.1]:2222 (ED25519)"
    const ShellRun keygen(QStringLiteral("ssh-keygen"), {QStringLiteral("-l"), QStringLiteral("-f"), m_knownHosts});
    QCOMPARE(keygen.exitCode(), 0);
    m_fingerprint = keygen.result().section(QLatin1Char(' '), 1, 1);
    QVERIFY(m_fingerprint.startsWith(QLatin1String("SHA256:")));
}

// First contact: the user is asked about the computer's key once, the folder
// lands at the same place below the remote home, and comes back.
void TestRemoteCopy::sendAndReceive()
{
    QTemporaryDir hosts;
    const QString knownHosts = hosts.filePath(QStringLiteral("known_hosts"));
    HostKeyAnswers answers(true);
    Scene scene(QStringLiteral("Trip photos"), knownHosts, TestServices::setting("BRIVEL_TEST_SSH_PORT").toInt());
    const CopyEngine &engine = scene.engine();

    scene.copy(Button::Right, m_password);
    QCOMPARE(engine.StatusValue, Strings::CopyCompletedStr());
    QCOMPARE(filesOf(scene.remote), filesOf(scene.local));
    // The blank arrived as a blank, and the files are the remote account's.
    QCOMPARE(QDir(remoteHome() + QStringLiteral("/Documents")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Trip photos")});
    QCOMPARE(ownerOf(scene.remote + QStringLiteral("/day 1.jpg")), getpwnam(qPrintable(TestServices::setting("BRIVEL_TEST_USER")))->pw_uid);
    QCOMPARE(answers.asked.size(), 1);
    QVERIFY2(answers.asked[0].host.contains(QLatin1String("127.0.0.1")), qPrintable(answers.asked[0].host));
    QCOMPARE(answers.asked[0].keyType, QStringLiteral("ED25519"));
    QCOMPARE(answers.asked[0].fingerprint, m_fingerprint);

    // Back: the window shows the name of the copy before, not its password.
    QVERIFY(QDir(scene.local).removeRecursively());
    clickCopyButton(*scene.window, Button::Left);
    F_Auth *credentials = credentialsWindow();
    QVERIFY(credentials);
    QCOMPARE(credentials->EditField1->text(), TestServices::setting("BRIVEL_TEST_USER"));
    QCOMPARE(credentials->EditField2->text(), QString());
    connectAs(*credentials, TestServices::setting("BRIVEL_TEST_USER"), m_password);
    QTRY_VERIFY_WITH_TIMEOUT(!engine.Copying, Scene::copyTimeout);
    QCOMPARE(engine.StatusValue, Strings::CopyCompletedStr());
    QCOMPARE(filesOf(scene.local), filesOf(scene.remote));
    QCOMPARE(answers.asked.size(), 1);

    const QStringList logged = scene.logged();
    QCOMPARE(logged.filter(QStringLiteral("Sending password")).size(), 4);
    QCOMPARE(logged.filter(QStringLiteral("Display authentification")).size(), 4);
    QCOMPARE(filesHolding(scene.home.home(), m_password.toUtf8()), QStringList());
}

void TestRemoteCopy::failedLogin_data()
{
    QTest::addColumn<int>("knownHosts"); // 0 none, 1 the sshd's key, 2 another key
    QTest::addColumn<bool>("portOpen");
    QTest::addColumn<bool>("trust");
    QTest::addColumn<bool>("rightPassword");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("passwords"); // times the password was typed
    const QString authFailed = Strings::AuthFailedStr() + QStringLiteral(". ") + Strings::CopyCanceledStr() + '.';
    QTest::newRow("wrong password: no second try") << 1 << true << true << false << authFailed << 0 << 1;
    QTest::newRow("closed port") << 1 << false << true << true << Strings::CheckFireWallStr() << 0 << 0;
    QTest::newRow("unknown key refused") << 0 << true << false << true
                                         << QStringLiteral("The computer's key was not trusted. Copy Canceled.") << 1 << 0;
    QTest::newRow("changed key")
        << 2 << true << true << true
        << QStringLiteral("The computer's key has changed since the last copy (see the log file). Copy Canceled.") << 0
        << 0;
}

// The copy ends by itself with its status, nothing copied, and the
// password in no log line.
void TestRemoteCopy::failedLogin()
{
    QFETCH(int, knownHosts);
    QFETCH(bool, portOpen);
    QFETCH(bool, trust);
    QFETCH(bool, rightPassword);
    QFETCH(QString, status);
    QFETCH(int, asked);
    QFETCH(int, passwords);
    QTemporaryDir hosts;
    const QString hostsFile = hosts.filePath(QStringLiteral("known_hosts"));
    if (knownHosts == 1)
        QVERIFY(QFile::copy(m_knownHosts, hostsFile));
    if (knownHosts == 2) {
        const QString key = hosts.filePath(QStringLiteral("other"));
        QCOMPARE(ShellRun(QStringLiteral("ssh-keygen"), {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                                                          QStringLiteral("-N"), QString(), QStringLiteral("-f"), key})
                     .exitCode(),
                 0);
        writeFile(hostsFile, readFile(m_knownHosts).split(' ').first() + ' ' + readFile(key + QStringLiteral(".pub")));
    }
    HostKeyAnswers answers(trust);
    const int port = portOpen ? TestServices::setting("BRIVEL_TEST_SSH_PORT").toInt() : closedPort();
    Scene scene(QStringLiteral("Not copied"), hostsFile, port);
    const QString password = rightPassword ? m_password : QStringLiteral("wrong password");

    scene.copy(Button::Right, password);
    QCOMPARE(scene.engine().StatusValue, status);
    QCOMPARE(answers.asked.size(), asked);
    QVERIFY(!QFileInfo::exists(scene.remote));
    const QStringList logged = scene.logged();
    QCOMPARE(logged.filter(QStringLiteral("Sending password")).size(), passwords);
    QCOMPARE(logged.last(), QStringLiteral("Copy finished"));
    QCOMPARE(filesHolding(scene.home.home(), password.toUtf8()), QStringList());
}

// The password kept in the keychain for this computer fills the credentials
// window of the next copy.
void TestRemoteCopy::rememberedPassword()
{
    // The keyring lives for the whole test run: no item of this computer is left.
    const auto forget = [] {
        ShellRun(QStringLiteral("secret-tool"), {QStringLiteral("clear"), QStringLiteral("service"), QStringLiteral("127.0.0.1")});
    };
    forget();
    const auto forgetAtTheEnd = qScopeGuard(forget);
    Scene scene(QStringLiteral("Kept"), m_knownHosts, TestServices::setting("BRIVEL_TEST_SSH_PORT").toInt());
    const CopyEngine &engine = scene.engine();

    scene.copy(Button::Right, m_password, true);
    QCOMPARE(engine.StatusValue, Strings::CopyCompletedStr());
    KeyChainItem item{QStringLiteral("127.0.0.1"), QString()};
    QCOMPARE(KeyChain::FindPassword(item), m_password);
    QCOMPARE(item.AccountName, TestServices::setting("BRIVEL_TEST_USER"));

    QVERIFY(QDir(scene.local).removeRecursively());
    clickCopyButton(*scene.window, Button::Left);
    F_Auth *credentials = credentialsWindow();
    QVERIFY(credentials);
    QCOMPARE(credentials->EditField1->text(), TestServices::setting("BRIVEL_TEST_USER"));
    QCOMPARE(credentials->EditField2->text(), m_password);
    click(credentials, "PushButton2");
    QTRY_VERIFY_WITH_TIMEOUT(!engine.Copying, Scene::copyTimeout);
    QCOMPARE(engine.StatusValue, Strings::CopyCompletedStr());
    QCOMPARE(filesOf(scene.local), filesOf(scene.remote));
    QVERIFY(!logText(scene.started.app).contains(m_password));
}

QTEST_MAIN(TestRemoteCopy)
#include "tst_remotecopy.moc"
