/*
 * Starts programs through ShellRun and checks what the object then reports: whether the program
 * started, whether it timed out, its exit code and its output. run() takes ordinary cases from
 * run_data(), while separate tests cover a failed start and an expired time limit. An exit code of
 * -1 covers a failed start, a timeout and an end by a signal alike, so started() and timedOut()
 * are needed to tell them apart.
 */
#include "ShellRun.h"

#include <QtTest>

class TestShellRun : public QObject
{
    Q_OBJECT

private slots:
    void run_data();
    void run();
    void programThatCannotStart();
    void aProgramThatRunsTooLongIsKilled();
};

void TestShellRun::run_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("result");

    QTest::newRow("output and error, in order")
        << QStringLiteral("sh") << QStringList{QStringLiteral("-c"), QStringLiteral("echo out; echo err >&2; echo end")}
        << 0 << QStringLiteral("out\nerr\nend\n");
    QTest::newRow("failure status") << QStringLiteral("sh") << QStringList{QStringLiteral("-c"), QStringLiteral("exit 4")}
                                    << 4 << QString();
    // Each argument reaches the program as one word, with no shell between.
    QTest::newRow("arguments are not split or expanded")
        << QStringLiteral("printf") << QStringList{QStringLiteral("[%s]\\n"), QStringLiteral("a b"), QStringLiteral("$HOME"), QStringLiteral("*")}
        << 0 << QStringLiteral("[a b]\n[$HOME]\n[*]\n");
    // Here a signal gives -1, not the 128 + 9 = 137 that a shell would report.
    QTest::newRow("ended by a signal") << QStringLiteral("sh") << QStringList{QStringLiteral("-c"), QStringLiteral("kill -KILL $$")}
                                       << -1 << QString();
    // Its standard input is empty: it reads the end at once instead of waiting.
    QTest::newRow("reads its standard input")
        << QStringLiteral("sh") << QStringList{QStringLiteral("-c"), QStringLiteral("read line; echo \"status $? [$line]\"; cat")}
        << 0 << QStringLiteral("status 1 []\n");
}

void TestShellRun::run()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, result);

    const ShellRun run(program, arguments);
    QVERIFY(run.started());
    QVERIFY(!run.timedOut());
    QCOMPARE(run.exitCode(), exitCode);
    QCOMPARE(run.result(), result);
}

void TestShellRun::programThatCannotStart()
{
    const ShellRun run(QStringLiteral("brivel-no-such-program"), {});
    QVERIFY(!run.started());
    QCOMPARE(run.exitCode(), -1);
    QCOMPARE(run.result(), QString());
}

void TestShellRun::aProgramThatRunsTooLongIsKilled()
{
    // A run of 600 s that was waited for would outlast the test's own time limit.
    const ShellRun run(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo begun; exec sleep 600")}, 500);
    QVERIFY(run.started());
    QVERIFY(run.timedOut());
    QCOMPARE(run.exitCode(), -1);
    QCOMPARE(run.result(), QStringLiteral("begun\n"));
}

QTEST_GUILESS_MAIN(TestShellRun)
#include "tst_shellrun.moc"
