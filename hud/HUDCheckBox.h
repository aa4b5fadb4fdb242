#pragma once

#include "HUDToggleControl.h"

// The check box of the floating panels; its width is the window's to give.
class HUDCheckBox : public HUDToggleControl
{
    Q_OBJECT

public:
    explicit HUDCheckBox(QWidget *parent = nullptr);

    QAccessible::Role accessibleRole() const override { return QAccessible::CheckBox; }

protected:
    QString statePicture(bool value, bool down) const override;
    bool fitsWidthToCaption() const override { return false; }
};
