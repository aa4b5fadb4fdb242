/*
 * Each Run arms a zero-length single-shot timer, so the body starts from the event loop, after the
 * caller returns.
 */
#include "CooperativeThread.h"

CooperativeThread::CooperativeThread(std::function<void()> body, QObject *parent)
    : QObject(parent)
{
    m_step.setSingleShot(true);
    m_step.setInterval(0);
    connect(&m_step, &QTimer::timeout, this, std::move(body));
}

void CooperativeThread::Run()
{
    m_step.start();
}

void CooperativeThread::Kill()
{
    m_step.stop();
}
