// A session bus on which no Secret Service runs and none can be started.
#include "KeyChain.h"
#include "PrivateBus.h"

#include <QtTest>

#include <memory>

class TestKeyChainWithoutService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void countIsZero();
    void findFails();
    void addFails();

private:
    std::unique_ptr<PrivateBus> m_bus;
};

void TestKeyChainWithoutService::initTestCase()
{
    // Before the first keychain call: libsecret keeps the bus it first used.
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY2(!m_bus->address().isEmpty(), "dbus-daemon did not start");
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address().toUtf8());
}

void TestKeyChainWithoutService::countIsZero()
{
    QCOMPARE(KeyChainCount(), 0);
}

void TestKeyChainWithoutService::findFails()
{
    KeyChainItem item{QStringLiteral("Office"), QString()};
    QVERIFY_THROWS_EXCEPTION(KeyChainException, KeyChain::FindPassword(item));
}

void TestKeyChainWithoutService::addFails()
{
    QVERIFY_THROWS_EXCEPTION(KeyChainException,
                             KeyChain::AddPassword(KeyChainItem{QStringLiteral("Office"), QStringLiteral("bob")},
                                                   QStringLiteral("pw")));
}

QTEST_GUILESS_MAIN(TestKeyChainWithoutService)
#include "tst_keychainwithoutservice.moc"
