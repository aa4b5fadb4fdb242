/*
 * Points the process's environment at a temporary folder while the object lives. The constructor
 * saves HOME and XDG_RUNTIME_DIR before it changes them, and the destructor puts them back. The
 * path methods all derive from the temporary root, so the variables and the paths a test asks for
 * agree.
 */
#include "TestHome.h"

#include "ApplicationInfo.h"

#include <QDir>
#include <QtTest>

TestHome::TestHome()
    : m_savedHome(qgetenv("HOME"))
    , m_savedRuntime(qgetenv("XDG_RUNTIME_DIR"))
{
    // On failure this returns from the constructor, before any variable has been changed.
    QVERIFY2(m_root.isValid(), "cannot make a temporary home");
    QDir(m_root.path()).mkpath(QStringLiteral("home"));
    // A runtime folder of its own (the locks of the copies' destinations),
    // private as the system makes it.
    const QString runtime = m_root.path() + QStringLiteral("/runtime");
    QDir(m_root.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    qputenv("HOME", home().toUtf8());
    qputenv("XDG_CONFIG_HOME", preferences().toUtf8());
    qputenv("XDG_DATA_HOME", applicationSupport().toUtf8());
    qputenv("XDG_STATE_HOME", logs().toUtf8());
    ApplicationInfo::setResourcesFolder(qEnvironmentVariable("BRIVEL_TEST_RESOURCES"));
}

TestHome::~TestHome()
{
    qputenv("HOME", m_savedHome);
    // qgetenv gives a null array for an unset variable, which tells it from one set to empty; an
    // unset one must become unset again, not empty.
    if (m_savedRuntime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", m_savedRuntime);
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
