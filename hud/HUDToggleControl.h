#pragma once

#include "PressTrackingControl.h"

#include <QString>

// The two-state controls of the floating panels (radio button and check
// box): a state picture at the left and a bold white caption beside it, over
// the window's own background. A click toggles Value, also from on to off,
// and raises Action; assigning Value or Caption from code neither repaints
// nor raises anything. The controls form no groups. While disabled, picture
// and caption show at about half strength.
class HUDToggleControl : public PressTrackingControl
{
    Q_OBJECT

public:
    explicit HUDToggleControl(QWidget *parent = nullptr);

    QString accessibleCaption() const override { return Caption; }
    std::optional<bool> accessibleChecked() const override { return Value; }

    // The caption's width in whole pixels, in the caption's font.
    static int captionWidth(const QString &caption);

    QString Caption;
    // On: the radio button selected, the box ticked.
    bool Value = false;
    // Picture and caption shifted right so that the caption ends at the
    // control's right edge.
    bool RightAlign = false;

signals:
    // After a click has toggled Value.
    void Action();

protected:
    // The state picture's file name in the resources folder.
    virtual QString statePicture(bool value, bool down) const = 0;
    // Whether each paint sets the width to the caption's width + 25.
    virtual bool fitsWidthToCaption() const = 0;

    void paintEvent(QPaintEvent *event) override;
    void clicked() override;
};
