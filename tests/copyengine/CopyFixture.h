#pragma once

#include "App.h"
#include "CopyEngine.h"
#include "FakeCopyHost.h"
#include "Prompt.h"
#include "TestHome.h"

#include <QStringList>

#include <functional>

// A copy engine in a temporary home, with real rsync: the application's
// tables filled by the test, a destination list of folders outside the home,
// the message boxes and the notices kept instead of shown.
class CopyFixture
{
public:
    CopyFixture();
    ~CopyFixture();

    CopyFixture(const CopyFixture &) = delete;
    CopyFixture &operator=(const CopyFixture &) = delete;

    // A path below the home folder.
    QString inHome(const QString &relative) const;
    void addApplication(const QString &name, const QString &path, bool ticked = true);
    void addFolder(const QString &name, const QString &path, bool ticked = true);
    // A destination folder, outside the home unless `folder` says where (made
    // when missing), selected on the folder page; gives its path.
    QString addDestination(const QString &name, const QString &folder = {});
    // Starts a copy to the destination, or back from it, and waits for its end.
    bool copy(bool back, int timeoutMs = 60000);
    // The messages logged so far, without their time stamps.
    QStringList messages() const;

    TestHome home;
    App app;
    FakeCopyHost host;
    CopyEngine engine{host, app};
    QStringList boxes;
    QStringList notices;
    // The questions asked, and the answer each gets: go on unless a test says otherwise.
    QStringList questions;
    bool goOn = true;
    // Runs while a question waits for its answer.
    std::function<void()> whileAsking;

private:
    class BoxRecorder : public Prompt
    {
    public:
        explicit BoxRecorder(CopyFixture &copy) : m_copy(copy) {}
        void message(const QString &text) override { m_copy.boxes.append(text); }
        bool question(const QString &text, const QString &, const QString &) override
        {
            m_copy.questions.append(text);
            if (m_copy.whileAsking)
                m_copy.whileAsking();
            return m_copy.goOn;
        }

    private:
        CopyFixture &m_copy;
    };
    BoxRecorder m_prompt{*this};
};
