// Against the gnome-keyring that with-services runs, unlocked, on the
// session bus of the test run.
#include "KeyChain.h"
#include "TestServices.h"

#include <QtTest>

using TestServices::uniqueService;

// A failed check in initTestCase() makes Qt Test skip the remaining test functions, so none of
// them runs without a keyring.
class TestKeyChain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void countsTheKeychains();
    void addThenFindByServiceAlone_data();
    void addThenFindByServiceAlone();
    void addExistingItemIsRefused();
    void findUnknownServiceFails();
};

void TestKeyChain::initTestCase()
{
    QVERIFY2(!TestServices::setting("BRIVEL_TEST_KEYRING").isEmpty(),
             TestServices::whyMissing("gnome-keyring on the session bus", "BRIVEL_TEST_KEYRING_ERROR").constData());
}

void TestKeyChain::countsTheKeychains()
{
    // Only a lower bound is checked, as the number of keychains depends on the keyring setup.
    QVERIFY(KeyChainCount() > 0);
}

void TestKeyChain::addThenFindByServiceAlone_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");

    QTest::newRow("plain") << uniqueService(QStringLiteral("Office")) << QStringLiteral("bob") << QStringLiteral("s3cret");
    QTest::newRow("quotes and accents")
        << uniqueService(QStringLiteral("Büro \"Nord\""))
        << QStringLiteral("zoë") << QStringLiteral("pässwörd \"' ✓");
    // With no account stored, the lookup must still overwrite the placeholder in the item, leaving
    // an empty account name.
    QTest::newRow("no account name") << uniqueService(QStringLiteral("Attic")) << QString() << QStringLiteral("pw");
}

void TestKeyChain::addThenFindByServiceAlone()
{
    QFETCH(QString, service);
    QFETCH(QString, account);
    QFETCH(QString, password);

    KeyChain::AddPassword(KeyChainItem{service, account}, password);
    // The account name is deliberately wrong: the lookup can succeed only if it searches by
    // service alone, and the later comparison shows that FindPassword fills in the stored account.
    KeyChainItem item{service, QStringLiteral("to be replaced")};
    QCOMPARE(KeyChain::FindPassword(item), password);
    QCOMPARE(item.AccountName, account);
    QCOMPARE(item.ServiceName, service);
}

void TestKeyChain::addExistingItemIsRefused()
{
    const QString service = uniqueService(QStringLiteral("Office"));
    KeyChain::AddPassword(KeyChainItem{service, QStringLiteral("bob")}, QStringLiteral("first"));
    QVERIFY_THROWS_EXCEPTION(KeyChainException,
                             KeyChain::AddPassword(KeyChainItem{service, QStringLiteral("bob")}, QStringLiteral("second")));
    KeyChainItem item{service, QString()};
    // Finding "first" proves that the refused call did not overwrite the stored password before it
    // threw.
    QCOMPARE(KeyChain::FindPassword(item), QStringLiteral("first"));

    // Another account of the same service is a different item.
    KeyChain::AddPassword(KeyChainItem{service, QStringLiteral("alice")}, QStringLiteral("hers"));
}

void TestKeyChain::findUnknownServiceFails()
{
    // The account name is set beforehand so that the last check can tell a failed lookup that
    // leaves the item alone from one that clears it.
    KeyChainItem item{uniqueService(QStringLiteral("Nowhere")), QStringLiteral("kept")};
    QVERIFY_THROWS_EXCEPTION(KeyChainException, KeyChain::FindPassword(item));
    QCOMPARE(item.AccountName, QStringLiteral("kept"));
}

QTEST_GUILESS_MAIN(TestKeyChain)
#include "tst_keychain.moc"
