// Runs as the first test account (tests/support/as-test-account), against the
// real ssh, sshd, sudo and rsync that with-services set up.
#include "PtySession.h"
#include "TestHome.h"
#include "TestServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <optional>
#include <pwd.h>
#include <signal.h>

namespace {

// Longest wait in milliseconds. The waits end as soon as their condition holds, so the full time
// is spent only on a failure.
constexpr int runTimeout = 30000;

// Plays the user at the terminal of a session: keeps every piece of output,
// and at each password prompt types `password` and Return as a secret, which
// the session sends only once the program has switched the terminal's echo
// off; it gives up when that does not happen within five seconds.
class Typist : public QObject
{
public:
    // Construct it before Execute, so that no signal of the run is missed, and after the session,
    // so that it is destroyed first: it holds a reference to the session.
    Typist(PtySession &session, const QString &password)
        : m_session(session)
        , m_password(password)
    {
        connect(&session, &PtySession::DataAvailable, this, &Typist::read);
        // The last output may still be unread at this point. It is appended before exitStatus is
        // set, so a test that has waited for exitStatus can compare the whole output.
        connect(&session, &PtySession::Completed, this, [this](int status) {
            output += m_session.ReadAll();
            exitStatus = status;
        });
    }

    QString output;
    // Counts DataAvailable deliveries only; the final read on Completed is not included.
    int reads = 0;
    // Counts prompts seen, whether or not an answer could be sent.
    int prompts = 0;
    bool gaveUp = false; // a prompt whose echo stayed on
    std::optional<int> exitStatus;

private:
    void read()
    {
        const QString piece = m_session.ReadAll();
        output += piece;
        // Output can be cut anywhere, so the prompt is looked for in everything since the last
        // one: "pass" followed by "word: " is still found.
        m_sinceAnswer += piece;
        ++reads;
        // The prompt must end the text received so far, as a program waiting for input writes
        // nothing after it. The optional space fits both ssh and the "Password:" that the sudo
        // tests ask for.
        static const QRegularExpression prompt(QStringLiteral("password: ?$"),
                                               QRegularExpression::CaseInsensitiveOption);
        if (prompt.match(m_sinceAnswer).hasMatch()) {
            // Clearing keeps a prompt from being counted twice. If "password:" and its trailing
            // space come in two pieces, the lone space no longer matches.
            m_sinceAnswer.clear();
            ++prompts;
            answerOnceEchoIsOff(QDeadlineTimer(5000));
        }
    }

    void answerOnceEchoIsOff(QDeadlineTimer deadline)
    {
        // A refused secret is not an error yet, since the prompt may be read before the echo goes
        // off. The attempts stop quietly when the run ends or the line is accepted.
        if (!m_session.isRunning() || m_session.WriteSecretLine(m_password))
            return;
        if (deadline.hasExpired()) {
            gaveUp = true;
            return;
        }
        // Waiting through the event loop lets the session keep working. The deadline is passed on
        // unchanged, so all attempts share the same five seconds, and the timer is dropped if the
        // Typist is destroyed first.
        QTimer::singleShot(10, this, [this, deadline] { answerOnceEchoIsOff(deadline); });
    }

    PtySession &m_session;
    QString m_password;
    QString m_sinceAnswer;
};

// Reads the process state from /proc and counts a zombie as dead, because it has ended even if its
// parent has not collected it.
bool isAlive(pid_t pid)
{
    // A child we do not own may stay a zombie when nothing reaps orphans.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray fields = stat.readAll();
    // The program name stands in parentheses and may itself hold spaces or parentheses, so the
    // search is for the last one. In "12 (a b) S 1" the text from two characters after it is "S
    // 1", which starts with the state.
    return !fields.mid(fields.lastIndexOf(')') + 2).startsWith('Z');
}

// The live processes of one account.
QList<pid_t> processesOf(uid_t uid)
{
    QList<pid_t> found;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        // Entries that are not numbers, such as "self", convert to 0 and are left out by the test
        // for a positive pid.
        const pid_t pid = entry.toInt();
        if (pid > 0 && QFileInfo(QStringLiteral("/proc/") + entry).ownerId() == uid && isAlive(pid))
            found.append(pid);
    }
    return found;
}

// What seq 1 to `last` writes on a terminal, which turns every line feed into
// carriage return, line feed.
QString seqOnTerminal(int last)
{
    QStringList lines;
    for (int n = 1; n <= last; ++n)
        lines.append(QString::number(n));
    // join() puts separators only between lines, so the last line end is added: for 2 the result
    // is "1\r\n2\r\n".
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// An unknown account gives uid_t(-1), which is not the uid of a running process, so the comparison
// in initTestCase() fails instead of matching by accident.
uid_t uidOf(const QString &account)
{
    const passwd *entry = getpwnam(account.toLocal8Bit().constData());
    return entry ? entry->pw_uid : uid_t(-1);
}

} // namespace

class TestPtySession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exitStatus_data();
    void exitStatus();
    void programThatCannotStart_data();
    void programThatCannotStart();
    void outputWaitsForCompleted();
    void outputInLargePieces();
    void completedWaitsForLastWriter();
    void nextRunFromCompleted();
    void typedLineAndEcho_data();
    void typedLineAndEcho();
    void secretsOnlyWhileTheEchoIsOff_data();
    void secretsOnlyWhileTheEchoIsOff();

    void sshPassword_data();
    void sshPassword();
    void sudoAsOtherAccount_data();
    void sudoAsOtherAccount();
    void rsyncProgress();
    void closeEndsTheRun_data();
    void closeEndsTheRun();

private:
    // Builds the arguments for a password login on the local server, with the remote command last.
    // It uses only the service settings and no member, so closeEndsTheRun_data() can call it
    // although data functions run before init().
    QStringList ssh(const QStringList &remoteCommand) const;

    QProcessEnvironment m_environment;
    std::unique_ptr<TestHome> m_home;
};

void TestPtySession::initTestCase()
{
    QVERIFY2(!TestServices::setting("BRIVEL_TEST_SSH_PORT").isEmpty(),
             TestServices::whyMissing("the OpenSSH server on 127.0.0.1", "BRIVEL_TEST_SSH_ERROR").constData());
    QVERIFY2(TestServices::setting("BRIVEL_TEST_SUDO_ERROR").isEmpty(),
             TestServices::whyMissing("sudo between the test accounts", "BRIVEL_TEST_SUDO_ERROR").constData());
    // The sudo and ssh tests rely on running as this account: its password is the one typed, and
    // the files it creates must belong to someone other than the second account.
    QCOMPARE(getuid(), uidOf(TestServices::setting("BRIVEL_TEST_USER")));
}

// Runs before each test function and each data row, so every run starts with a new home and
// environment.
void TestPtySession::init()
{
    m_home = std::make_unique<TestHome>();
    // What the program gives its children: a plain environment, no agent.
    m_environment = QProcessEnvironment();
    m_environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    m_environment.insert(QStringLiteral("HOME"), m_home->home());
    m_environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
}

void TestPtySession::cleanup()
{
    m_home.reset();
}

QStringList TestPtySession::ssh(const QStringList &remoteCommand) const
{
    // The empty configuration file keeps the machine's ssh settings out. Strict checking against
    // the given known hosts avoids a yes/no question, which Typist would not answer. With public
    // keys off the login comes down to the password, and the limit of two prompts is what the
    // wrong password row of sshPassword_data() counts on.
    return QStringList{
        QStringLiteral("-F"), QStringLiteral("/dev/null"),
        QStringLiteral("-p"), TestServices::setting("BRIVEL_TEST_SSH_PORT"),
        QStringLiteral("-o"), QStringLiteral("UserKnownHostsFile=") + TestServices::setting("BRIVEL_TEST_SSH_KNOWN_HOSTS"),
        QStringLiteral("-o"), QStringLiteral("StrictHostKeyChecking=yes"),
        QStringLiteral("-o"), QStringLiteral("PubkeyAuthentication=no"),
        QStringLiteral("-o"), QStringLiteral("NumberOfPasswordPrompts=2"),
        TestServices::setting("BRIVEL_TEST_USER") + QStringLiteral("@127.0.0.1"),
    } + remoteCommand;
}

void TestPtySession::exitStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");

    QTest::newRow("success") << QStringList{QStringLiteral("-c"), QStringLiteral("exit 0")} << 0;
    QTest::newRow("exit code") << QStringList{QStringLiteral("-c"), QStringLiteral("exit 3")} << 3;
    // The shell sends itself SIGTERM, number 15. The session must report this as a shell would, as
    // 128 + 15 = 143.
    QTest::newRow("ended by a signal")
        << QStringList{QStringLiteral("-c"), QStringLiteral("kill -TERM $$")} << 128 + SIGTERM;
}

void TestPtySession::exitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);

    PtySession session;
    QSignalSpy completed(&session, &PtySession::Completed);
    QVERIFY2(session.Execute(QStringLiteral("sh"), arguments, m_environment), qPrintable(session.errorString()));
    // wait() counts only signals that arrive after it is called, so Completed has to come from the
    // event loop and not from within Execute.
    QVERIFY(completed.wait(runTimeout));
    QCOMPARE(completed.takeFirst().at(0).toInt(), status);
    QVERIFY(!session.isRunning());
    QVERIFY(!completed.wait(200)); // once only
}

void TestPtySession::programThatCannotStart_data()
{
    QTest::addColumn<QString>("program");

    QTest::newRow("not on the PATH") << QStringLiteral("brivel-no-such-program");
    // This file exists but has no execute permission, so the start fails at a later point than a
    // failed search of the PATH.
    QTest::newRow("not executable") << QStringLiteral("/etc/passwd");
}

void TestPtySession::programThatCannotStart()
{
    QFETCH(QString, program);

    PtySession session;
    QSignalSpy completed(&session, &PtySession::Completed);
    QVERIFY(!session.Execute(program, {}, m_environment));
    QVERIFY(!session.errorString().isEmpty());
    QVERIFY(!session.isRunning());
    // A failed start is reported by the return value and errorString() alone; a Completed signal
    // as well would make a caller handle the same failure twice.
    QVERIFY(!completed.wait(200));
}

void TestPtySession::outputWaitsForCompleted()
{
    // Far more than one read takes; nobody reads until the run has completed.
    PtySession session;
    QString output;
    connect(&session, &PtySession::Completed, this, [&] { output = session.ReadAll(); });
    // On the terminal this is 488,895 digits plus 200,000 bytes of line ends, 688,895 bytes in
    // all. A terminal buffers far less, so the session must go on reading and storing while nobody
    // collects, or seq would block and never end.
    QVERIFY(session.Execute(QStringLiteral("seq"), {QStringLiteral("100000")}, m_environment));
    QTRY_VERIFY_WITH_TIMEOUT(!session.isRunning(), runTimeout);
    QCOMPARE(output, seqOnTerminal(100000));
}

void TestPtySession::outputInLargePieces()
{
    // Output read as it comes arrives whole and in order, in pieces of at most 64 KB.
    PtySession session;
    QString output;
    qsizetype largest = 0;
    // Connected to both signals, because a remainder may still be waiting when the run completes.
    const auto take = [&] {
        const QString piece = session.ReadAll();
        largest = std::max(largest, piece.toUtf8().size());
        output += piece;
    };
    connect(&session, &PtySession::DataAvailable, this, take);
    connect(&session, &PtySession::Completed, this, take);
    QVERIFY(session.Execute(QStringLiteral("seq"), {QStringLiteral("100000")}, m_environment));
    QTRY_VERIFY_WITH_TIMEOUT(!session.isRunning(), runTimeout);
    QCOMPARE(output, seqOnTerminal(100000));
    // The limit is in UTF-8 bytes, not characters. The 688,895 bytes therefore need at least 11
    // pieces.
    QVERIFY2(largest <= 64 * 1024, qPrintable(QString::number(largest)));
}

void TestPtySession::completedWaitsForLastWriter()
{
    // The shell ends at once; its child, deaf to the hang-up that the end of
    // the session's leader sends, still holds the terminal and writes.
    PtySession session;
    QSignalSpy completed(&session, &PtySession::Completed);
    // An ignored signal stays ignored in child processes, so the background part survives the
    // hang-up. It writes a second after the shell has gone.
    QVERIFY(session.Execute(QStringLiteral("sh"),
                            {QStringLiteral("-c"), QStringLiteral("trap '' HUP; (sleep 1; echo late) & echo early")},
                            m_environment));
    QVERIFY(completed.wait(runTimeout));
    // The status is that of the shell, kept until the last writer has closed the terminal.
    QCOMPARE(completed.takeFirst().at(0).toInt(), 0);
    QCOMPARE(session.ReadAll(), QStringLiteral("early\r\nlate\r\n"));
}

// Starts a second run from inside the Completed handler of the first, which works only if the
// session has finished with the old run before it emits the signal.
void TestPtySession::nextRunFromCompleted()
{
    PtySession session;
    QStringList outputs;
    QList<int> statuses;
    connect(&session, &PtySession::Completed, this, [&](int status) {
        // The first run's output is taken before Execute is called again, so the two outputs
        // cannot mix.
        outputs.append(session.ReadAll());
        statuses.append(status);
        // Only the first completion starts another run; without this condition the handler would
        // restart the program endlessly.
        if (statuses.size() == 1)
            QVERIFY(session.Execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo second; exit 2")}, m_environment));
    });
    QVERIFY(session.Execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo first; exit 1")}, m_environment));
    QTRY_COMPARE_WITH_TIMEOUT(statuses.size(), 2, runTimeout);
    QCOMPARE(outputs, (QStringList{QStringLiteral("first\r\n"), QStringLiteral("second\r\n")}));
    QCOMPARE(statuses, (QList<int>{1, 2}));
}

void TestPtySession::typedLineAndEcho_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("echoOff");
    QTest::addColumn<QString>("output");

    // The typed "yes" appears twice: once echoed by the terminal and once in the shell's own
    // answer.
    QTest::newRow("echo on") << QStringLiteral("echo ready; read line; echo \"got $line\"") << false
                             << QStringLiteral("ready\r\nyes\r\ngot yes\r\n");
    // The echo is switched off before "ready" is written, so once the test sees "ready" the state
    // it checks is settled. Only the shell's answer then shows "yes".
    QTest::newRow("echo off") << QStringLiteral("stty -echo; echo ready; read line; echo \"got $line\"") << true
                              << QStringLiteral("ready\r\ngot yes\r\n");
}

void TestPtySession::typedLineAndEcho()
{
    QFETCH(QString, script);
    QFETCH(bool, echoOff);
    QFETCH(QString, output);

    PtySession session;
    // These scripts write no password prompt, so Typist only collects output here and its empty
    // password is never typed.
    Typist typist(session, QString());
    QVERIFY(session.Execute(QStringLiteral("sh"), {QStringLiteral("-c"), script}, m_environment));
    // Typing has to wait for "ready", otherwise the echo check could run before stty has taken
    // effect.
    QTRY_VERIFY_WITH_TIMEOUT(typist.output.contains(QStringLiteral("ready")), runTimeout);
    QCOMPARE(session.isEchoOff(), echoOff);
    session.WriteLine(QStringLiteral("yes"));
    QTRY_VERIFY_WITH_TIMEOUT(typist.exitStatus.has_value(), runTimeout);
    QCOMPARE(typist.output, output);
    QVERIFY(!session.isEchoOff()); // nothing to ask once the run is over
}

void TestPtySession::secretsOnlyWhileTheEchoIsOff_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QString>("output");

    // Refused: the plain line typed after it is what the program reads.
    QTest::newRow("echo on") << QStringLiteral("echo ready; read line; echo \"got $line\"") << false
                             << QStringLiteral("ready\r\nplain\r\ngot plain\r\n");
    // The accented letter takes two bytes in UTF-8 and must come back whole. It shows up only in
    // the line the script writes itself, after turning the echo on again.
    QTest::newRow("echo off") << QStringLiteral("stty -echo; echo ready; read line; stty echo; echo \"got $line\"")
                              << true << QStringLiteral("ready\r\ngot s3cr\u00e9t\r\n");
}

void TestPtySession::secretsOnlyWhileTheEchoIsOff()
{
    QFETCH(QString, script);
    QFETCH(bool, sent);
    QFETCH(QString, output);

    PtySession session;
    Typist typist(session, QString());
    QVERIFY(!session.WriteSecretLine(QStringLiteral("s3cr\u00e9t"))); // no run
    QVERIFY(session.Execute(QStringLiteral("sh"), {QStringLiteral("-c"), script}, m_environment));
    QTRY_VERIFY_WITH_TIMEOUT(typist.output.contains(QStringLiteral("ready")), runTimeout);
    QCOMPARE(session.WriteSecretLine(QStringLiteral("s3cr\u00e9t")), sent);
    // The refused secret sent nothing, so the script is still waiting in read. Without this line
    // it would never end; with it, the output also proves that no part of the secret got through.
    if (!sent)
        session.WriteLine(QStringLiteral("plain"));
    QTRY_VERIFY_WITH_TIMEOUT(typist.exitStatus.has_value(), runTimeout);
    QCOMPARE(typist.output, output);
}

void TestPtySession::sshPassword_data()
{
    QTest::addColumn<bool>("rightPassword");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("prompts");

    QTest::newRow("right password") << true << 0 << 1;
    // ssh asks again, then gives up with its own failure status.
    QTest::newRow("wrong password") << false << 255 << 2;
}

void TestPtySession::sshPassword()
{
    QFETCH(bool, rightPassword);
    QFETCH(int, status);
    QFETCH(int, prompts);

    // The wrong password is derived from the right one, so it cannot be equal to it by chance.
    const QString password = rightPassword ? TestServices::setting("BRIVEL_TEST_PASSWORD")
                                           : QStringLiteral("wrong-") + TestServices::setting("BRIVEL_TEST_PASSWORD");
    PtySession session;
    Typist typist(session, password);
    // No local shell is involved, so $(id -un) is expanded on the server and names the account
    // that was really logged in.
    QVERIFY(session.Execute(QStringLiteral("ssh"), ssh({QStringLiteral("echo ran as $(id -un)")}), m_environment));
    QTRY_VERIFY_WITH_TIMEOUT(typist.exitStatus.has_value(), runTimeout);

    QCOMPARE(*typist.exitStatus, status);
    QCOMPARE(typist.prompts, prompts);
    QVERIFY(!typist.gaveUp);
    // Compared with the flag and not simply required: after a wrong password the remote command
    // must not have run.
    QCOMPARE(typist.output.contains(QStringLiteral("ran as ") + TestServices::setting("BRIVEL_TEST_USER")), rightPassword);
    QVERIFY2(!typist.output.contains(password), "the password came back in the output");
}

void TestPtySession::sudoAsOtherAccount_data()
{
    QTest::addColumn<bool>("rightPassword");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("prompts");

    QTest::newRow("right password") << true << 0 << 1;
    // After two wrong answers sudo ends with status 1. Unlike for ssh, nothing on the command line
    // sets the number of tries, so the count depends on how sudo is configured.
    QTest::newRow("wrong password") << false << 1 << 2;
}

void TestPtySession::sudoAsOtherAccount()
{
    QFETCH(bool, rightPassword);
    QFETCH(int, status);
    QFETCH(int, prompts);

    // The other account copies a file into a folder that anyone may write to.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A temporary folder is open to its owner only. Others need execute permission to reach what
    // is inside, read to list it and write to create files.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                             | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    QFile source(folder.filePath(QStringLiteral("note.txt")));
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write("copied by the other account\n");
    source.close();
    // The permissions of a new file depend on the umask, so reading by others is added explicitly;
    // rsync runs as the other account.
    QVERIFY(source.setPermissions(source.permissions() | QFileDevice::ReadOther));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("to")));
    QFile::setPermissions(folder.filePath(QStringLiteral("to")), QFileInfo(folder.path()).permissions());

    const QString password = rightPassword ? TestServices::setting("BRIVEL_TEST_PASSWORD")
                                           : QStringLiteral("wrong-") + TestServices::setting("BRIVEL_TEST_PASSWORD");
    PtySession session;
    Typist typist(session, password);
    // The prompt is set with -p to a text that Typist recognises, whatever sudo would ask by
    // default.
    QVERIFY(session.Execute(QStringLiteral("sudo"),
                            {QStringLiteral("-p"), QStringLiteral("Password:"),
                             QStringLiteral("-u"), TestServices::setting("BRIVEL_TEST_OTHER_USER"),
                             QStringLiteral("rsync"), source.fileName(), folder.filePath(QStringLiteral("to/"))},
                            m_environment));
    QTRY_VERIFY_WITH_TIMEOUT(typist.exitStatus.has_value(), runTimeout);

    QCOMPARE(*typist.exitStatus, status);
    QCOMPARE(typist.prompts, prompts);
    QVERIFY(!typist.gaveUp);
    QVERIFY2(!typist.output.contains(password), "the password came back in the output");
    const QFileInfo copy(folder.filePath(QStringLiteral("to/note.txt")));
    QCOMPARE(copy.exists(), rightPassword);
    // rsync is not told to preserve the owner, so the copy belongs to whoever wrote it. This
    // proves that the command really ran as the other account.
    if (rightPassword)
        QCOMPARE(copy.ownerId(), uidOf(TestServices::setting("BRIVEL_TEST_OTHER_USER")));
}

void TestPtySession::rsyncProgress()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QDir(folder.path()).mkpath(QStringLiteral("from"));
    // The sizes include an empty file and some large enough to be printed with digit grouping.
    // Keep to ten files at most: rsync sends them sorted by name, and file10.bin would come before
    // file2.bin, breaking the match between index and order.
    const QList<int> sizes{0, 1, 4096, 1234567, 5 * 1024 * 1024, 77777, 300000, 9, 2 * 1024 * 1024, 65536};
    for (int n = 0; n < sizes.size(); ++n) {
        QFile file(folder.filePath(QStringLiteral("from/file%1.bin").arg(n)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(sizes.at(n), char('a' + n)));
    }

    PtySession session;
    Typist typist(session, QString());
    QVERIFY(session.Execute(QStringLiteral("rsync"),
                            {QStringLiteral("-av"), QStringLiteral("--progress"),
                             folder.filePath(QStringLiteral("from/")), folder.filePath(QStringLiteral("to"))},
                            m_environment));
    QTRY_VERIFY_WITH_TIMEOUT(typist.exitStatus.has_value(), runTimeout);
    QCOMPARE(*typist.exitStatus, 0);
    QVERIFY2(typist.reads > 1, "the output came in one read: nothing tests reads across pieces");

    // One final progress line per file, in order, carrying the file's size.
    QList<qint64> reported;
    QList<int> numbers;
    // Captures the size, possibly grouped by commas or dots, and the transfer number. Requiring
    // 100% and the xfr part passes over the intermediate progress lines.
    static const QRegularExpression progress(QStringLiteral("^\\s*([\\d,.]+) 100%.*\\(xfr#(\\d+), to-chk=\\d+/\\d+\\)"));
    // rsync returns to the start of the line to redraw its progress, so carriage returns separate
    // the updates.
    for (const QString &field : typist.output.split(QLatin1Char('\r'))) {
        if (!field.contains(QStringLiteral("xfr#")))
            continue;
        // Splitting at carriage returns can leave a line feed and earlier text in front of the
        // progress; only what follows the last line feed is matched.
        const QRegularExpressionMatch match = progress.match(field.section(QLatin1Char('\n'), -1));
        QVERIFY2(match.hasMatch(), qPrintable(field));
        // Removing the grouping turns "1,234,567" into 1234567.
        reported.append(match.captured(1).remove(QRegularExpression(QStringLiteral("[,.]"))).toLongLong());
        numbers.append(match.captured(2).toInt());
    }
    QList<qint64> expectedSizes;
    QList<int> expectedNumbers;
    for (int n = 0; n < sizes.size(); ++n) {
        expectedSizes.append(sizes.at(n));
        // rsync numbers its transfers from 1, so the file with index 0 is expected as xfr#1.
        expectedNumbers.append(n + 1);
    }
    QCOMPARE(numbers, expectedNumbers);
    QCOMPARE(reported, expectedSizes);
    QVERIFY(typist.output.contains(QStringLiteral("total size is ")));
}

void TestPtySession::closeEndsTheRun_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("ready"); // output that shows the run is well under way

    // The shell reports its background child before both wait.
    QTest::newRow("shell and its child")
        << QStringLiteral("sh") << QStringList{QStringLiteral("-c"), QStringLiteral("sleep 600 & echo child $!; wait")}
        << QStringLiteral("child ");
    QTest::newRow("ssh running a long command")
        << QStringLiteral("ssh") << ssh({QStringLiteral("echo started; sleep 600")}) << QStringLiteral("started");
    // rsync's processes belong to the other account: beyond our signals.
    QTest::newRow("slow rsync as the other account")
        << QStringLiteral("sudo")
        << QStringList{QStringLiteral("-p"), QStringLiteral("Password:"),
                       QStringLiteral("-u"), TestServices::setting("BRIVEL_TEST_OTHER_USER"),
                       QStringLiteral("rsync"), QStringLiteral("-v"), QStringLiteral("--bwlimit=10"),
                       QStringLiteral("/usr/bin/rsync"), QStringLiteral("%DESTINATION%")}
        << QStringLiteral("\nrsync\r");
    // Deaf to the request to terminate: it is killed after its time.
    QTest::newRow("shell that ignores the request to terminate")
        << QStringLiteral("sh")
        << QStringList{QStringLiteral("-c"), QStringLiteral("trap '' TERM HUP; sleep 600 & echo child $!; wait")}
        << QStringLiteral("child ");
}

void TestPtySession::closeEndsTheRun()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, ready);

    QTemporaryDir destination;
    QVERIFY(destination.isValid());
    // Write and execute permission are enough for the other account to create files here; it does
    // not need to list the folder.
    QVERIFY(QFile::setPermissions(destination.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                          | QFileDevice::WriteOther | QFileDevice::ExeOther));
    // Rows without the placeholder are left as they are.
    arguments.replaceInStrings(QStringLiteral("%DESTINATION%"), destination.path() + QLatin1Char('/'));

    PtySession session;
    Typist typist(session, TestServices::setting("BRIVEL_TEST_PASSWORD"));
    QVERIFY(session.Execute(program, arguments, m_environment));
    // Taken while the run is active, because the pid is needed after Close to look the process up.
    const pid_t pid = session.processId();
    QVERIFY(pid > 0);
    QTRY_VERIFY_WITH_TIMEOUT(typist.output.contains(ready), runTimeout);
    static const QRegularExpression child(QStringLiteral("child (\\d+)"));
    // Without a match the captured text is empty and converts to 0, which skips the child check
    // for the ssh and sudo rows.
    const pid_t childPid = child.match(typist.output).captured(1).toInt();

    // Close returns once the run has ended: a run of 600 s that it waited
    // for would outlast the test's own time limit.
    session.Close();
    QVERIFY(!session.isRunning());
    // Checked once, without retrying: the session's own process must be gone when Close returns.
    // Its descendants are given a little time in the checks that follow.
    QVERIFY(!isAlive(pid));
    if (childPid > 0)
        QTRY_VERIFY(!isAlive(childPid));
    // This looks at every process of the account, so nothing else may run under it during the
    // test.
    QTRY_VERIFY2(processesOf(uidOf(TestServices::setting("BRIVEL_TEST_OTHER_USER"))).isEmpty(),
                 "a process of the other account outlived the session");
    // Runs the event loop for a while, so that a Completed signal still on its way would be
    // delivered and noticed.
    QTest::qWait(300);
    QVERIFY2(!typist.exitStatus.has_value(), "completed came for a closed run");
}

QTEST_GUILESS_MAIN(TestPtySession)
#include "tst_ptysession.moc"
