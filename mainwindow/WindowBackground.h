#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// The window's content under its menu bar: the controls stand in it, and the
// window paints the room between them (the strip under the chooser, the step
// guide, the add-destination button) and handles the presses there.
class WindowBackground : public QWidget
{
    Q_OBJECT

public:
    explicit WindowBackground(QWidget *parent);

    // Paints the background, in the content's own coordinates.
    std::function<void(QPainter &g)> Paint;
    // A press on the background; returns true to take the press, which is
    // then followed by MouseDrag and MouseUp.
    std::function<bool(int x, int y)> MouseDown;

signals:
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressTaken = false;
};
