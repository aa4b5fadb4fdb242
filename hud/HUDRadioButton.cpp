/*
 * Names the radio button's picture from its value and press: off and not pressed gives
 * "HUDRadioOffN.png".
 */
#include "HUDRadioButton.h"

HUDRadioButton::HUDRadioButton(QWidget *parent)
    : HUDToggleControl(parent)
{
}

QString HUDRadioButton::statePicture(bool value, bool down) const
{
    return QStringLiteral("HUDRadio") + (value ? QStringLiteral("On") : QStringLiteral("Off"))
        + (down ? QStringLiteral("P") : QStringLiteral("N")) + QStringLiteral(".png");
}
