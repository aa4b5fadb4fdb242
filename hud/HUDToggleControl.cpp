#include "HUDToggleControl.h"

#include "Fonts.h"
#include "HudPictures.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// The state picture stands at x 3, the caption at x 22.
const int pictureLeft = 3;
const int captionLeft = 22;

// The caption's font: System 13 bold, also for a picture's default text
// settings, which the check box's caption takes.
QFont captionFont()
{
    QFont font = Fonts::named(QStringLiteral("System"), 13);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace

HUDToggleControl::HUDToggleControl(QWidget *parent)
    : PressTrackingControl(parent)
{
}

int HUDToggleControl::captionWidth(const QString &caption)
{
    return int(QFontMetricsF(captionFont()).horizontalAdvance(caption));
}

void HUDToggleControl::paintEvent(QPaintEvent *)
{
    const MaskedPicture state = HudPictures::load(statePicture(Value, Down));
    if (state.isNull())
        return;
    const int w = width();
    const int h = height();
    const bool enabled = isEnabled();

    MaskedPicture offscreen(size(), devicePixelRatioF());
    offscreen.fillMask(255);
    const QPoint statePlace(pictureLeft, int((h - state.height()) / 2.0));
    offscreen.drawPiece(state, statePlace);
    // Disabled, the state picture's mask is lightened halfway towards white.
    if (!enabled)
        QPainter(&offscreen.mask()).fillRect(QRect(statePlace, state.size()), QColor(255, 255, 255, 127));

    // The caption shows where the mask's caption lies, one pixel lower than
    // the one in the picture, which is white on white; white, then, through
    // the mask: fully when enabled, about half when disabled.
    const QFont font = captionFont();
    const int cw = captionWidth(Caption);
    {
        QPainter g(&offscreen.picture());
        g.setFont(font);
        g.setPen(QColor(255, 255, 255));
        g.drawText(captionLeft, int((h - 13) / 2.0 + 9), Caption);
    }
    {
        QPainter m(&offscreen.mask());
        m.setFont(font);
        m.setPen(enabled ? QColor(0, 0, 0) : QColor(128, 128, 128));
        m.drawText(captionLeft, int((h - 13) / 2.0 + 10), Caption);
    }
    QPainter(this).drawImage(RightAlign ? w - captionLeft - cw : 0, 0, offscreen.composed());

    if (fitsWidthToCaption() && w != cw + captionLeft + pictureLeft)
        resize(cw + captionLeft + pictureLeft, h);
}

void HUDToggleControl::clicked()
{
    Down = false;
    Value = !Value;
    emit Action();
}
