#pragma once

#include <QWidget>

#include <functional>

// A region that the program paints itself and that takes presses: a press
// goes to MouseDown, which claims it by returning true; a claimed press is
// followed by MouseDrag at each movement and MouseUp at its release. A press
// on the canvas is its own, claimed or not.
class Canvas : public QWidget
{
    Q_OBJECT

public:
    explicit Canvas(QWidget *parent);

    std::function<bool(int x, int y)> MouseDown;

    // What a click at `at` does: a press there, and its release if claimed.
    void click(QPoint at);

signals:
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressTaken = false;
};
