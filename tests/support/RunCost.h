#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <sys/resource.h>

// What a run costs the process that watches it, from the object's making
// until `stop()`: the wall time, the process's processor time, and the longest
// pause of its event loop, seen by a timer that beats every 10 ms. For the
// benchmarks; no test asserts on these.
class RunCost
{
public:
    struct Figures
    {
        double wall = 0;
        double cpu = 0;
        qint64 longestPauseMs = 0;
    };

    RunCost()
        : m_cpuBefore(cpuSeconds())
    {
        m_heartbeat.setInterval(10);
        QObject::connect(&m_heartbeat, &QTimer::timeout,
                         [this] { m_longestPauseMs = std::max(m_longestPauseMs, m_sinceBeat.restart()); });
        m_wall.start();
        m_sinceBeat.start();
        m_heartbeat.start();
    }

    Figures stop()
    {
        m_heartbeat.stop();
        return {m_wall.nsecsElapsed() / 1e9, cpuSeconds() - m_cpuBefore, m_longestPauseMs};
    }

    // The processor time this process has used so far, in seconds.
    static double cpuSeconds()
    {
        rusage usage = {};
        getrusage(RUSAGE_SELF, &usage);
        return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
            + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }

private:
    double m_cpuBefore;
    QElapsedTimer m_wall;
    QElapsedTimer m_sinceBeat;
    QTimer m_heartbeat;
    qint64 m_longestPauseMs = 0;
};
