/*
 * Paints a small close box and closes a remembered window on a click. showEvent must run before
 * the first click unless TheWIn was assigned, since that is where the window is found.
 */
#include "HUDCloseButton.h"

#include "Exceptions.h"
#include "HudPictures.h"
#include "LocalizedText.h"

#include <QPainter>

namespace {

const QSize boxSize(13, 13);

} // namespace

HUDCloseButton::HUDCloseButton(QWidget *parent)
    : PressTrackingControl(parent)
{
}

QString HUDCloseButton::accessibleCaption() const
{
    return localizedText("HUDCloseButton.CloseStr", "Close");
}

void HUDCloseButton::showEvent(QShowEvent *event)
{
    PressTrackingControl::showEvent(event);
    // Looked up on showing, when the control has its place in a window; a window already set is
    // kept.
    if (!TheWIn)
        TheWIn = window();
}

void HUDCloseButton::paintEvent(QPaintEvent *)
{
    MaskedPicture pic(boxSize, devicePixelRatioF());
    pic.fillMask(255);
    pic.drawPiece(HudPictures::load(QStringLiteral("CloseButton.png")), QPoint(0, 0));
    if (Down) {
        // Black at 85/255 over the colours; the mask, and so the transparent
        // pixels, stay as they are.
        QPainter darken(&pic.picture());
        darken.fillRect(QRect(QPoint(0, 0), boxSize), QColor(0, 0, 0, 85));
    }
    QPainter(this).drawImage(0, 0, pic.composed());
}

void HUDCloseButton::clicked()
{
    // The pointer is also null once the window has been destroyed.
    if (!TheWIn)
        throw NilObjectException("close box without a window");
    TheWIn->close();
}
