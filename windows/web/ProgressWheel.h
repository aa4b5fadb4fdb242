#pragma once

#include <QTimer>
#include <QWidget>

// A spinning wheel of spokes that says work is going on. It turns while it is
// shown and rests while hidden.
class ProgressWheel : public QWidget
{
public:
    explicit ProgressWheel(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    static constexpr int spokes = 12;
    QTimer m_turn;
    int m_leadingSpoke = 0;
};
