/*
 * Checks how script parameters are converted, how a built-in script is replaced and restored, and
 * what the system queries answer. Results that depend on the computer are compared with another
 * source, such as the id command, or only tested for form.
 */
#include "SystemScripts.h"
#include "TBAppel.h"

#include <QHostAddress>
#include <QProcess>
#include <QtTest>

Q_DECLARE_METATYPE(QList<ScriptParameter>)

class TestSystemScripts : public QObject
{
    Q_OBJECT

private slots:
    void parameters_data()
    {
        QTest::addColumn<QVariantList>("params");
        QTest::addColumn<QList<ScriptParameter>>("expected");
        QTest::newRow("none") << QVariantList() << QList<ScriptParameter>();
        QTest::newRow("three texts in order")
            << QVariantList{QStringLiteral("NotifBrivel"), QStringLiteral("Brivel"), QStringLiteral("Copy Completed")}
            << QList<ScriptParameter>{QStringLiteral("NotifBrivel"), QStringLiteral("Brivel"),
                                      QStringLiteral("Copy Completed")};
        // The qint32 matters: the expected parameter is the number 42, not the text "42".
        QTest::newRow("integer stays an integer") << QVariantList{42} << QList<ScriptParameter>{qint32(42)};
        QTest::newRow("Boolean and floating point as text")
            << QVariantList{true, false, 1.5}
            << QList<ScriptParameter>{QStringLiteral("True"), QStringLiteral("False"), QStringLiteral("1.5")};
    }

    void parameters()
    {
        QFETCH(QVariantList, params);
        QFETCH(QList<ScriptParameter>, expected);
        QCOMPARE(scriptParameters(params), expected);
    }

    void anInstalledScriptReplacesTheBuiltInOne()
    {
        QCOMPARE(sysvers({}), QStringLiteral("10.5"));
        QList<ScriptParameter> received;
        // The handler writes to a local list by reference, so it must not stay installed after
        // this test returns.
        installSystemScript(ScriptNumber::SystemVersion, [&received](const QList<ScriptParameter> &params) {
            received = params;
            return QStringLiteral("10.4.11");
        });
        QCOMPARE(sysvers({7}), QStringLiteral("10.4.11"));
        QCOMPARE(received, QList<ScriptParameter>{qint32(7)});
        // An empty function removes the replacement, and the built-in answer 10.5 is back.
        installSystemScript(ScriptNumber::SystemVersion, {});
        QCOMPARE(sysvers({}), QStringLiteral("10.5"));
    }

    void addressesAreDottedIPv4()
    {
        // The addresses come as one text separated by carriage returns. An empty text would split
        // into one empty entry and fail the loopback check.
        const QStringList all = listIPs({}).split(QLatin1Char('\r'));
        QVERIFY2(all.contains(QStringLiteral("127.0.0.1")), qPrintable(all.join(QLatin1Char(' '))));
        for (const QString &address : all)
            QCOMPARE(QHostAddress(address).protocol(), QAbstractSocket::IPv4Protocol);
        const QString main = returnIP({});
        // An empty answer is accepted; otherwise the address must be one of those listed.
        QVERIFY(main.isEmpty() || all.contains(main));
    }

    void computerNameIsGiven()
    {
        QVERIFY(!sysCompName({}).isEmpty());
    }

    void userNames()
    {
        QProcess id;
        id.start(QStringLiteral("id"), {QStringLiteral("-un")});
        QVERIFY(id.waitForFinished());
        // With true the result must equal the login name that id prints, whose final newline is
        // trimmed off. With false it need only be non-empty.
        QCOMPARE(TBAppel::UserName(true), QString::fromUtf8(id.readAllStandardOutput()).trimmed());
        QVERIFY(!TBAppel::UserName(false).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSystemScripts)
#include "tst_systemscripts.moc"
