// The regeneration as a job on the event loop: its requests and its steps.

#include "AgentRegeneration.h"

#include "App.h"
#include "AppSupFold.h"
#include "KnownComputers.h"
#include "Launchctl.h"
#include "ProfilesTable.h"
#include "ScheduledCopyAgent.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

// Hidden and System make the list include dot files and broken links, which the clean-up would
// otherwise leave behind. A folder that does not exist gives an empty list.
QStringList AgentRegeneration::filesIn(const QString &folder)
{
    QStringList paths;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        paths.append(dir.filePath(name));
    return paths;
}

QStringList AgentRegeneration::ownAgentsIn(const QString &folder)
{
    QStringList agents;
    for (const QString &path : filesIn(folder)) {
        if (QFileInfo(path).fileName().startsWith(ScheduledCopyAgent::AgentLabelPrefix, Qt::CaseInsensitive))
            agents.append(path);
    }
    return agents;
}

AgentRegeneration::AgentRegeneration(App &app, QObject *parent)
    : QObject(parent)
    , m_app(app)
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(requestDelayMs);
    // A wait that ends during a run becomes one more run after it, since beginning here would
    // reset the list and the profile index that the run is working through.
    connect(&m_delay, &QTimer::timeout, this, [this] {
        if (m_phase != Phase::Idle) {
            m_again = true;
            return;
        }
        begin();
        m_nextStep.start();
    });
    m_nextStep.setSingleShot(true);
    m_nextStep.setInterval(0);
    connect(&m_nextStep, &QTimer::timeout, this, &AgentRegeneration::stepFromLoop);
    m_reconcile.setSingleShot(true);
    m_reconcile.setInterval(reconcileDelayMs);
    // Starts its wait over until no regeneration is waiting or under way, so the two never work on
    // the same files in turns.
    connect(&m_reconcile, &QTimer::timeout, this, [this] {
        if (isBusy())
            m_reconcile.start();
        else
            reconcile();
    });
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &AgentRegeneration::finishBeforeQuit);
    // A computer announced at an address other than the one its scheduled
    // copies use: their scripts are rewritten, the timers left running.
    connect(&KnownComputers::instance(), &KnownComputers::addressChanged, this, [this] { m_reconcile.start(); });
}

AgentRegeneration::~AgentRegeneration() = default;

QString AgentRegeneration::LaunchAgents()
{
    return AppSupFold() + QStringLiteral("/LaunchAgents");
}

QString AgentRegeneration::ShScripts()
{
    return AppSupFold() + QStringLiteral("/ShScripts");
}

void AgentRegeneration::request()
{
    if (m_phase != Phase::Idle)
        m_again = true;
    else
        m_delay.start();
}

void AgentRegeneration::CheckHelper()
{
    // A nested call must not begin anew: begin() would replace the Launchctl that the interrupted
    // step may still be using.
    if (m_inStep) {
        m_again = true;
        return;
    }
    // Both timers stop first, or the abandoned run would go on from the event loop after this one.
    // Nothing else needs undoing, since begin() lists the folder again and starts from profile 0.
    m_delay.stop();
    m_nextStep.stop();
    m_again = false;
    m_inStep = true;
    begin();
    while (m_phase != Phase::Idle)
        step();
    m_inStep = false;
}

bool AgentRegeneration::isBusy() const
{
    return m_phase != Phase::Idle || m_delay.isActive();
}

void AgentRegeneration::reconcileAfterStart()
{
    m_reconcile.start();
}

void AgentRegeneration::finishBeforeQuit()
{
    if (isBusy())
        CheckHelper();
}

void AgentRegeneration::log(const QString &message)
{
    m_app.WriteToLog(QStringLiteral("Scheduled copies: ") + message);
}

// Sets up a run without removing anything. The phase changes last, and from then on request()
// queues instead of starting the wait.
void AgentRegeneration::begin()
{
    m_launchctl = std::make_unique<Launchctl>();
    if (!m_launchctl->userManagerReachable())
        log(QStringLiteral("no systemd user session answers, so no schedule is installed; "
                           "the launch agents and scripts are written all the same"));
    QDir().mkpath(LaunchAgents());
    QDir().mkpath(ShScripts());
    m_leftToRemove = ownAgentsIn(LaunchAgents());
    m_nextProfile = 0;
    m_phase = Phase::RemovingAgents;
}

void AgentRegeneration::stepFromLoop()
{
    // The timer is single-shot and is started again only once the step has returned, so a message
    // box inside a step cannot let the next step in.
    m_inStep = true;
    step();
    m_inStep = false;
    if (m_phase != Phase::Idle)
        m_nextStep.start();
}

// Does one item per call, and each change of phase takes a call of its own. With two old agents,
// one script and three profiles a run takes nine calls: 2 + 1, then 1 + 1, then 3 + 1.
void AgentRegeneration::step()
{
    switch (m_phase) {
    case Phase::RemovingAgents:
        if (!m_leftToRemove.isEmpty()) {
            removeAgent(m_leftToRemove.takeFirst());
            return;
        }
        // The scripts are listed only when the agents are gone, so no agent is left loaded by this
        // order while its script is deleted.
        m_leftToRemove = filesIn(ShScripts());
        m_phase = Phase::RemovingScripts;
        return;
    case Phase::RemovingScripts:
        if (!m_leftToRemove.isEmpty()) {
            QFile::remove(m_leftToRemove.takeFirst());
            return;
        }
        m_phase = Phase::WritingProfiles;
        return;
    case Phase::WritingProfiles:
        // The size is read at each step, so the bound holds even if the table changes between
        // steps.
        if (m_nextProfile < StandartMethods::SaveNames.size()) {
            writeProfile(m_nextProfile++);
            return;
        }
        finish();
        return;
    case Phase::Idle:
        return;
    }
}

void AgentRegeneration::finish()
{
    // Asked before the Launchctl is released. The phase is Idle before the signal goes out, so a
    // slot that calls request() starts a new wait instead of queuing behind an ended run.
    const bool loaded = m_launchctl->userManagerReachable();
    m_launchctl.reset();
    m_phase = Phase::Idle;
    if (m_again) {
        m_again = false;
        m_delay.start();
    }
    emit finished(loaded);
}
