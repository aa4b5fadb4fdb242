#pragma once

#include "Canvas.h"

class QPainter;

// The window's content under its menu bar: the controls stand in it, and the
// window paints the room between them (the strip under the chooser, the step
// guide, the add-destination button) and handles the presses there.
class WindowBackground : public Canvas
{
    Q_OBJECT

public:
    explicit WindowBackground(QWidget *parent);

    // Paints the background, in the content's own coordinates.
    std::function<void(QPainter &g)> Paint;

protected:
    void paintEvent(QPaintEvent *event) override;
};
