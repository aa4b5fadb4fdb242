#pragma once

#include <QPoint>
#include <QWidget>
#include <QtTest>

// The steps of a press with the left button, as a user makes them.
enum class Step { Press, Move, Release };

// One step at `at`, in the control's coordinates; a move holds the button.
inline void perform(QWidget &control, Step step, QPoint at)
{
    switch (step) {
    case Step::Press:
        QTest::mousePress(&control, Qt::LeftButton, {}, at);
        break;
    case Step::Move:
        QTest::mouseMove(&control, at);
        break;
    case Step::Release:
        QTest::mouseRelease(&control, Qt::LeftButton, {}, at);
        break;
    }
}
