#include "TestHome.h"

#include "ApplicationInfo.h"

#include <QDir>
#include <QtTest>

TestHome::TestHome()
    : m_savedHome(qgetenv("HOME"))
{
    QVERIFY2(m_root.isValid(), "cannot make a temporary home");
    QDir(m_root.path()).mkpath(QStringLiteral("home"));
    qputenv("HOME", home().toUtf8());
    qputenv("XDG_CONFIG_HOME", preferences().toUtf8());
    qputenv("XDG_DATA_HOME", applicationSupport().toUtf8());
    qputenv("XDG_STATE_HOME", logs().toUtf8());
    ApplicationInfo::setResourcesFolder(qEnvironmentVariable("BRIVEL_TEST_RESOURCES"));
}

TestHome::~TestHome()
{
    qputenv("HOME", m_savedHome);
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_STATE_HOME");
    ApplicationInfo::setResourcesFolder({});
}

QString TestHome::home() const
{
    return m_root.path() + QStringLiteral("/home");
}

QString TestHome::preferences() const
{
    return home() + QStringLiteral("/.config");
}

QString TestHome::applicationSupport() const
{
    return home() + QStringLiteral("/.local/share");
}

QString TestHome::logs() const
{
    return home() + QStringLiteral("/.local/state");
}
