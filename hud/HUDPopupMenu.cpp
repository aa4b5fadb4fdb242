#include "HUDPopupMenu.h"

#include "Fonts.h"
#include "HudPictures.h"

#include <QPainter>

namespace {

// The pictures of the left cap, the fill and the right cap, before the
// suffix of the look.
const char *const baseNames[] = {"hud_popupLeft", "hud_popupFill", "hud_popupRight"};

} // namespace

HUDPopupMenu::HUDPopupMenu(QWidget *parent)
    : PressTrackingControl(parent)
{
}

QList<HUDPopupMenu::Piece> HUDPopupMenu::pieces(QSize size, QSize leftCap, QSize rightCap)
{
    const int w = size.width();
    const int h = size.height();
    return {
        {QRect(QPoint(0, 0), leftCap), QRect(QPoint(0, 0), leftCap)},
        {QRect(0, 0, 1, 20), QRect(6, 0, w - 25, h)},
        {QRect(QPoint(0, 0), rightCap), QRect(QPoint(w - 19, 0), rightCap)},
    };
}

void HUDPopupMenu::paintEvent(QPaintEvent *)
{
    // The disabled look keeps the normal pictures; only the caption greys.
    const bool dimmed = !Down && (!isActiveWindow() || !isEnabled());
    const QString suffix = Down ? QStringLiteral("-P") : QStringLiteral("-N");
    const QColor captionColour = dimmed ? QColor(128, 128, 128) : QColor(255, 255, 255);

    QList<MaskedPicture> pictures;
    for (const char *baseName : baseNames)
        pictures << HudPictures::load(QLatin1String(baseName) + suffix + QStringLiteral(".png"));
    const QList<Piece> layout = pieces(size(), pictures[0].size(), pictures[2].size());
    MaskedPicture p(size(), devicePixelRatioF());
    p.fillMask(255);
    for (qsizetype i = 0; i < pictures.size(); ++i)
        p.drawPiece(pictures[i], layout[i].source, layout[i].target);

    QPainter g(this);
    g.drawImage(0, 0, p.composed());
    g.setFont(Fonts::named(QStringLiteral("System"), 11));
    g.setPen(captionColour);
    g.drawText(7, int((height() - 11) / 2.0 + 8), Caption);
}

void HUDPopupMenu::pressed()
{
    if (!ContextMenu)
        return;
    // Qt gives the release of this press to the menu: the press ends when
    // the menu closes.
    connect(ContextMenu, &QMenu::aboutToHide, this, &HUDPopupMenu::endPress, Qt::SingleShotConnection);
    ContextMenu->popup(mapToGlobal(QPoint(0, height())));
}
