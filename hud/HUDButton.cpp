#include "HUDButton.h"

#include "Fonts.h"
#include "MaskedPicture.h"
#include "StringFunctions.h"
#include "mGraphics.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

namespace {

// The three looks differ only in these values.
struct Look
{
    QColor top;
    QColor bottom;
    QColor border;
    // The grey of the mask inside the pill: the button's opacity.
    int maskGrey;
    // How much narrower than the button the caption must be.
    int captionMargin;
};

const Look DrawNormal{QColor(61, 61, 61), QColor(27, 27, 27), QColor(184, 187, 193), 17, 8};
const Look DrawDown{QColor(161, 163, 167), QColor(108, 110, 113), QColor(187, 188, 197), 0, 0};
const Look DrawDisabled{QColor(161, 163, 167), QColor(108, 110, 113), QColor(187, 188, 197), 153, 0};

void drawPill(QPainter &painter, const QRectF &rect, qreal height)
{
    painter.drawRoundedRect(rect, height / 2, height / 2);
}

MaskedPicture draw(const Look &look, QSize size, const QString &caption, qreal devicePixelRatio)
{
    const int w = size.width();
    const int h = size.height();
    MaskedPicture picture(size, devicePixelRatio);
    QPainter g(&picture.picture());
    mGraphics::gradient(g, 0, h, look.top, look.bottom);
    // The border inside the edge, traced by a pen two pixels wide and one
    // high: the ends, half circles, are two pixels thick, the long sides one.
    g.setPen(look.border);
    g.setBrush(Qt::NoBrush);
    drawPill(g, QRectF(0, 0, w - 2, h - 1), h - 1);
    drawPill(g, QRectF(1, 0, w - 2, h - 1), h - 1);
    {
        QPainter m(&picture.mask());
        m.fillRect(QRect(0, 0, w, h), QColor(255, 255, 255));
        m.setPen(Qt::NoPen);
        m.setBrush(QColor(look.maskGrey, look.maskGrey, look.maskGrey));
        drawPill(m, QRectF(0, 0, w, h), h);
    }
    QFont font = Fonts::named(QStringLiteral("System"), 11);
    font.setBold(true);
    g.setFont(font);
    g.setPen(QColor(255, 255, 255));
    const QString text =
        StringFunctions::TruncString(caption, w - look.captionMargin, true, QStringLiteral("System"), 11);
    const QFontMetrics metrics(font);
    const int x = int(w - QFontMetricsF(font).horizontalAdvance(text)) / 2;
    const int y = (h - metrics.height()) / 2 + metrics.ascent();
    g.drawText(x, y, text);
    return picture;
}

} // namespace

HUDButton::HUDButton(QWidget *parent)
    : PressTrackingControl(parent)
{
}

void HUDButton::paintEvent(QPaintEvent *)
{
    // The pressed look wins over the disabled one.
    const Look &look = Down ? DrawDown : (!isActiveWindow() || !isEnabled()) ? DrawDisabled : DrawNormal;
    QPainter(this).drawImage(0, 0, draw(look, size(), Caption, devicePixelRatioF()).composed());
}

void HUDButton::clicked()
{
    emit Action();
}
