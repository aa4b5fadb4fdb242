#pragma once

#include "PressTrackingControl.h"

#include <QString>

// The push button of the floating panels: a pill-shaped grey gradient with a
// thin light border and a centred white bold caption, shortened in the
// middle when it does not fit. It looks pressed while Down, dimmed while
// disabled or in an inactive window, and raises Action on a click.
class HUDButton : public PressTrackingControl
{
    Q_OBJECT

public:
    explicit HUDButton(QWidget *parent = nullptr);

    QString accessibleCaption() const override { return Caption; }

    // The text shown; assigning it does not repaint.
    QString Caption;

signals:
    void Action();

protected:
    void paintEvent(QPaintEvent *event) override;
    void clicked() override;
};
