#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// A thread of the copy that prepares one step and ends: its body runs as one
// step of the event loop, after the events already waiting there.
class CooperativeThread : public QObject
{
public:
    explicit CooperativeThread(std::function<void()> body, QObject *parent = nullptr);

    // Schedules the body; a run not started yet is not doubled.
    void Run();
    // Takes back a run not started yet.
    void Kill();

private:
    QTimer m_step;
};
