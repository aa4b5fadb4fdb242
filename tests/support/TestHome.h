#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh home folder for one test: HOME, the XDG folders and the runtime folder point into a
// temporary folder for as long as the object lives, and the resources folder
// is the one the build laid out.
class TestHome
{
public:
    TestHome();
    ~TestHome();

    TestHome(const TestHome &) = delete;
    TestHome &operator=(const TestHome &) = delete;

    QString home() const;
    QString preferences() const;
    QString applicationSupport() const;
    QString logs() const;

private:
    QTemporaryDir m_root;
    QByteArray m_savedHome;
    QByteArray m_savedRuntime;
};
