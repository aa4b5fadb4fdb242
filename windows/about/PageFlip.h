#pragma once

#include <QPixmap>
#include <QVariantAnimation>
#include <QWidget>

// A window turning over about its vertical axis, from what it showed when
// the flip was prepared to what it shows when the flip is run: the old face
// turns away to edge-on, then the new face turns in from edge-on. It plays
// in an overlay over the whole window, which takes the window's clicks while
// it runs, on the event loop's timers; at its end the overlay goes and the
// flip deletes itself.
class PageFlip : public QWidget
{
    Q_OBJECT

public:
    // Which way the window turns: option 1 brings its right edge towards the
    // viewer and round to the left, option 2 its left edge round to the right.
    // Prepared on `window` as it shows now; the flip is a child of the window.
    PageFlip(QWidget &window, int option);

    // Turns the window, over that many seconds, to what it shows now.
    void Invoke(double seconds);
    bool isRunning() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_from;
    QPixmap m_to;
    int m_option;
    QVariantAnimation m_turn;
};
