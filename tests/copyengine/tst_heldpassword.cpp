// The password a copy holds: its characters wiped wherever they are shared,
// and no core dump while it is held.
#include "HeldPassword.h"
#include "ProcessDumps.h"

#include <QtTest>

class TestHeldPassword : public QObject
{
    Q_OBJECT

private slots:
    void wipedWhenForgottenOrReplaced_data();
    void wipedWhenForgottenOrReplaced();
    void dumpsAsBeforeOnceForgotten_data();
    void dumpsAsBeforeOnceForgotten();
};

void TestHeldPassword::wipedWhenForgottenOrReplaced_data()
{
    QTest::addColumn<QString>("next"); // what replaces it; empty to forget it
    QTest::newRow("forgotten") << QString();
    QTest::newRow("replaced") << QStringLiteral("other secret");
}

void TestHeldPassword::wipedWhenForgottenOrReplaced()
{
    QFETCH(QString, next);
    const QString typed = QStringLiteral("typed ") + QString::number(42);
    HeldPassword password;
    password = typed;
    // Its own characters: the text it came from is not among those wiped.
    QVERIFY(password.text().constData() != typed.constData());
    const QString handedOut = password; // shares the held characters

    if (next.isEmpty())
        password.forget();
    else
        password = next;
    QCOMPARE(handedOut, QString(typed.size(), QChar(0)));
    QCOMPARE(typed, QStringLiteral("typed 42"));
    QCOMPARE(password.text(), next);
}

void TestHeldPassword::dumpsAsBeforeOnceForgotten_data()
{
    QTest::addColumn<bool>("before");
    QTest::newRow("dumpable before") << true;
    QTest::newRow("not dumpable before") << false;
}

void TestHeldPassword::dumpsAsBeforeOnceForgotten()
{
    QFETCH(bool, before);
    ProcessDumps::setDumpable(before);
    const auto restore = qScopeGuard([] { ProcessDumps::setDumpable(true); });
    {
        HeldPassword password;
        password = QStringLiteral("secret");
        QVERIFY(!ProcessDumps::isDumpable());
        password = QStringLiteral("another");
        QVERIFY(!ProcessDumps::isDumpable());
        password.forget();
        QCOMPARE(ProcessDumps::isDumpable(), before);
        password = QStringLiteral("again");
        QVERIFY(!ProcessDumps::isDumpable());
    }
    // Its end forgets it too.
    QCOMPARE(ProcessDumps::isDumpable(), before);
}

QTEST_GUILESS_MAIN(TestHeldPassword)
#include "tst_heldpassword.moc"
