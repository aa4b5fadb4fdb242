#pragma once

#include "PressTrackingControl.h"

#include <QPointer>

// The close box of the floating panels, drawn from "CloseButton.png" (its top
// left 13 x 13 pixels) and darkened while pressed. A click closes the window
// that holds it.
class HUDCloseButton : public PressTrackingControl
{
    Q_OBJECT

public:
    explicit HUDCloseButton(QWidget *parent = nullptr);

    QString accessibleCaption() const override;

    // The window a click closes: the control's own window, from when it is first shown.
    QPointer<QWidget> TheWIn;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void clicked() override;
};
