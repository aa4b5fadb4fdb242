/*
 * Keeps the values shown on the bar at least `interval` apart. show() stamps the time and drops
 * the waiting value; setValue() either calls it or leaves the value to the single-shot timer.
 */
#include "ProgressPacing.h"

#include <QProgressBar>

#include <utility>

ProgressPacing::ProgressPacing(QProgressBar &bar, std::function<QDateTime()> now)
    : QObject(&bar)
    , m_bar(bar)
    , m_now(std::move(now))
{
    m_turn.setSingleShot(true);
    connect(&m_turn, &QTimer::timeout, this, &ProgressPacing::showWaiting);
}

void ProgressPacing::setValue(int value)
{
    if (m_bar.isHidden()) {
        show(value);
        return;
    }
    const QDateTime now = m_now();
    const qint64 since = m_shownAt.isValid() ? m_shownAt.msecsTo(now) : qint64(interval);
    // After 10 ms a value waits another 23. A negative `since` means the clock was set back, and
    // waiting could then last far too long.
    if (since >= interval || since < 0) {
        show(value);
        return;
    }
    m_waiting = value;
    if (!m_turn.isActive())
        m_turn.start(int(interval - since));
}

void ProgressPacing::setVisible(bool visible)
{
    showWaiting();
    m_bar.setVisible(visible);
}

void ProgressPacing::setMaximum(int maximum)
{
    showWaiting();
    m_bar.setMaximum(maximum);
}

int ProgressPacing::value() const
{
    return m_waiting.value_or(m_bar.value());
}

void ProgressPacing::show(int value)
{
    m_turn.stop();
    m_waiting.reset();
    m_shownAt = m_now();
    m_bar.setValue(value);
}

void ProgressPacing::showWaiting()
{
    if (m_waiting)
        show(*m_waiting);
}
