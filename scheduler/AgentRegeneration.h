#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class App;
class Launchctl;
struct ProfileDestination;
struct RsyncRun;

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

    // Once the program has started: after a short wait, and after any
    // regeneration asked for meanwhile, reconciles the installed files. The
    // same follows each announcement of a computer at an address other than
    // its last.
    void reconcileAfterStart();
    // Brings the agents, the scripts and the systemd units in line with the
    // profile table at once, touching only what differs: those of no
    // scheduled profile are removed, missing or changed ones written, with
    // one reload of the user service manager at most. A profile whose
    // destination may come back (its folder is gone, its computer's address
    // never known) keeps the files it has.
    void reconcile();

    // The command line that sends `entry` (a path below the home folder) of
    // profile `profile` to the profile's destination; empty when the profile
    // has no destination that a scheduled copy can reach.
    QString Gencommand(qint32 profile, const QString &entry) const;
    // Writes the script of profile `profile` at `scriptPath`, executable.
    // Returns false when the profile gets no agent: when the profile's
    // destination folder is gone, the user is told, and the profile's
    // schedule is switched off and saved; with no other destination the
    // script written only logs that and fails; a file that cannot be written
    // is logged.
    bool GenerateShFile(qint32 profile, const QString &scriptPath);

    // The folders of the agents and of the scripts.
    static QString LaunchAgents();
    static QString ShScripts();

    // The wait between a request and the run it asks for.
    static constexpr int requestDelayMs = 300;
    // The wait after the start before the reconciliation: the window is up
    // and the computers around have had time to be announced.
    static constexpr int reconcileDelayMs = 2000;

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
    void logNotScheduled(qint32 profile, const QString &why);
    void installAgent(qint32 profile, const QString &stem, const QString &scriptPath);
    // The script of the profile, or one that fails when it has no destination.
    QByteArray scriptText(qint32 profile, const ProfileDestination &destination) const;
    // The command line that sends `entry` to `destination`.
    QString commandOf(const RsyncRun &destination, const QString &entry) const;
    static QByteArray agentText(qint32 profile, const QString &scriptPath);
    static QString agentFileOf(const QString &stem);
    static QString scriptFileOf(const QString &stem);
    // The files of a folder, and the program's agents among them.
    static QStringList filesIn(const QString &folder);
    static QStringList ownAgentsIn(const QString &folder);
    // Write the file whole; a failure is logged.
    bool writeAgent(const QString &agentFile, const QByteArray &text);
    static bool writeScript(const QString &path, const QByteArray &text);
    void log(const QString &message);

    App &m_app;
    QTimer m_delay;
    QTimer m_nextStep;
    QTimer m_reconcile;
    Phase m_phase = Phase::Idle;
    bool m_inStep = false;
    bool m_again = false;
    // One per run: whether the user service manager answers is asked once.
    std::unique_ptr<Launchctl> m_launchctl;
    // What the clean-up has still to remove.
    QStringList m_leftToRemove;
    qint32 m_nextProfile = 0;
};
