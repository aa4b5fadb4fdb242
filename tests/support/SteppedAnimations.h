#pragma once

#include <QAbstractAnimation>
#include <QCoreApplication>

// While it lives, the Qt animations of the thread run on a clock of the
// test's own: they move on only when the test advances it, so what a test
// sees part way through an animation does not depend on how busy the
// machine is.
class SteppedAnimations : public QAnimationDriver
{
public:
    SteppedAnimations() { install(); }
    ~SteppedAnimations() override { uninstall(); }

    // Moves the animations on by `milliseconds`, after those just started
    // have joined them; what their ends set off happens meanwhile.
    void advanceBy(qint64 milliseconds)
    {
        deliverQueuedCalls();
        m_now += milliseconds;
        advance();
        deliverQueuedCalls();
    }

    qint64 elapsed() const override { return m_now; }

protected:
    // The animations' time counts from each start of the driver.
    void start() override
    {
        m_now = 0;
        QAnimationDriver::start();
    }

private:
    // A started animation joins the clock through two queued calls, the
    // second queued by the first; a call queued while the posted events are
    // delivered waits for the next delivery.
    static void deliverQueuedCalls()
    {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents();
    }

    qint64 m_now = 0;
};
