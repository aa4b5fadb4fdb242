/*
 * Names the check box's picture from its value and press: on and pressed gives
 * "HUD-Checkbox_On-P.png".
 */
#include "HUDCheckBox.h"

HUDCheckBox::HUDCheckBox(QWidget *parent)
    : HUDToggleControl(parent)
{
}

QString HUDCheckBox::statePicture(bool value, bool down) const
{
    return QStringLiteral("HUD-Checkbox_") + (value ? QStringLiteral("On") : QStringLiteral("Off"))
        + (down ? QStringLiteral("-P") : QStringLiteral("-N")) + QStringLiteral(".png");
}
