#pragma once

#include <QWidget>

// The bar along the bottom of the profile panel, under its buttons: a black
// veil of one fifth opacity over the panel's body, square along its top edge
// and rounded at its two bottom corners like the panel, under a light grey
// rule along its top edge.
class PanelBottomBar : public QWidget
{
    Q_OBJECT

public:
    explicit PanelBottomBar(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
