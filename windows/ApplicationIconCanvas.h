#pragma once

#include <QWidget>

// Paints the program's icon, scaled to the canvas; blank when the icon is not
// in the resources folder. The icon is looked up at every paint: the canvas
// may be made before the resources folder is known.
class ApplicationIconCanvas : public QWidget
{
public:
    explicit ApplicationIconCanvas(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
