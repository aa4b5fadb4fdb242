#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// A canvas that its window paints: each paint event goes to the function it was given.
class PaintedCanvas : public QWidget
{
public:
    PaintedCanvas(QWidget *parent, std::function<void(QPainter &g)> paint);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void(QPainter &g)> m_paint;
};
