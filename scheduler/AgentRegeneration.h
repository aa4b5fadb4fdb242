#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class App;
class Launchctl;

// Rewrites the program's launch agents and scheduled-copy scripts from the
// profile table. A regeneration unloads and deletes every agent of the
// program and deletes every script, then, profile by profile, writes the
// script and the agent of each scheduled profile and loads the agent. It runs
// as short steps on the event loop (one old agent, one old script or one
// profile each), so the windows stay responsive; only one runs at a time.
class AgentRegeneration : public QObject
{
    Q_OBJECT

public:
    explicit AgentRegeneration(App &app, QObject *parent = nullptr);
    ~AgentRegeneration() override;

    // Asks for a regeneration over the table as it stands once the edits
    // pause: each request restarts a short wait, so a burst of requests (a
    // name typed key by key) gives one run. A request during a run queues one
    // more run after it.
    void request();
    // Regenerates at once and returns when done: a waiting request is
    // dropped and a run in progress is abandoned, this one doing its work
    // anew. Called while a step of a run is under way (a message box of the
    // run lets events through), it queues one more run instead.
    void CheckHelper();
    // A regeneration is waiting or under way.
    bool isBusy() const;

    // The command line that sends `entry` (a path below the home folder) of
    // profile `profile` to the profile's destination; empty when the profile
    // has no destination that a scheduled copy can reach.
    QString Gencommand(qint32 profile, const QString &entry) const;
    // Writes the script of profile `profile` at `scriptPath`, executable.
    // Returns false when there is none: when the profile's destination
    // folder is gone, the user is told, and the profile's schedule is
    // switched off and saved; a file that cannot be written is logged.
    bool GenerateShFile(qint32 profile, const QString &scriptPath);

    // The folders of the agents and of the scripts.
    static QString LaunchAgents();
    static QString ShScripts();

    // The wait between a request and the run it asks for.
    static constexpr int requestDelayMs = 300;

signals:
    // The schedule of profile `profile` was switched off and saved, since its
    // destination folder no longer exists.
    void scheduleSwitchedOff(qint32 profile);
    // A regeneration has ended. `agentsLoaded` is false when no systemd user
    // service manager answered: the agents and scripts are written, but no
    // schedule is installed.
    void finished(bool agentsLoaded);

private:
    enum class Phase { Idle, RemovingAgents, RemovingScripts, WritingProfiles };

    // As the program quits, a regeneration waiting or under way is done at
    // once, so that no edit is left without its agents.
    void finishBeforeQuit();
    void begin();
    void stepFromLoop();
    void step();
    void finish();
    void removeAgent(const QString &agentFile);
    void writeProfile(qint32 profile);
    void installAgent(qint32 profile, const QString &stem, const QString &scriptPath);
    void log(const QString &message);

    App &m_app;
    QTimer m_delay;
    QTimer m_nextStep;
    Phase m_phase = Phase::Idle;
    bool m_inStep = false;
    bool m_again = false;
    // One per run: whether the user service manager answers is asked once.
    std::unique_ptr<Launchctl> m_launchctl;
    // What the clean-up has still to remove.
    QStringList m_leftToRemove;
    qint32 m_nextProfile = 0;
    // The file stems given so far in this run.
    QSet<QString> m_stems;
};
