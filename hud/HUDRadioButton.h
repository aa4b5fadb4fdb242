#pragma once

#include "HUDToggleControl.h"

// The radio button of the floating panels. At every paint its width becomes
// its caption's width + 25. A window keeps several of them exclusive in its
// own Action handlers.
class HUDRadioButton : public HUDToggleControl
{
    Q_OBJECT

public:
    explicit HUDRadioButton(QWidget *parent = nullptr);

    QAccessible::Role accessibleRole() const override { return QAccessible::RadioButton; }

protected:
    QString statePicture(bool value, bool down) const override;
    bool fitsWidthToCaption() const override { return true; }
};
