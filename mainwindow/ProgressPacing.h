#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

class QProgressBar;

// Gives a progress bar every value of a copy, but lets it repaint, and the
// action bar's status under it, at most about 30 times a second: a value that
// comes sooner after the last one shown waits, and the latest waiting value
// is shown when its turn comes. A hidden bar takes its values at once, and a
// waiting value is shown before the bar is hidden or its range changes. It
// belongs to the bar.
class ProgressPacing : public QObject
{
public:
    static constexpr int interval = 33; // milliseconds between two values shown

    explicit ProgressPacing(QProgressBar &bar,
                            std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); });

    void setValue(int value);
    void setVisible(bool visible);
    void setMaximum(int maximum);
    // The latest value given, shown or waiting.
    int value() const;

private:
    void show(int value);
    void showWaiting();

    QProgressBar &m_bar;
    std::function<QDateTime()> m_now;
    QTimer m_turn;
    std::optional<int> m_waiting;
    QDateTime m_shownAt;
};
