/*
 * Paints a panel in two layers, colours and a grey mask, and lets composed() join them into one
 * image. In the mask white is transparent and darker is more opaque, so the body's shape and
 * opacity come from the mask alone.
 */
#include "FloatingPanelPicture.h"

#include "Fonts.h"
#include "MaskedPicture.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

namespace {

// The body's and the header's corners: ovals of 20 x 20 pixels.
const qreal cornerRadius = 10;

void fillRoundRect(QPainter &painter, const QRect &rect, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(rect, cornerRadius, cornerRadius);
}

void drawTitle(QPainter &g, int width, const QString &title)
{
    // The small system font at its own size, bold.
    QFont font = Fonts::named(QStringLiteral("System"), 11);
    font.setBold(true);
    g.setFont(font);
    const int x = int(width - QFontMetricsF(font).horizontalAdvance(title)) / 2;
    const QFontMetrics metrics(font);
    // Text is placed by its baseline: a font 14 high with ascent 11 gives (20 - 14) / 2 + 11 = 14.
    const int y = (FloatingPanelPicture::headerHeight - metrics.height()) / 2 + metrics.ascent();
    g.setPen(QColor(0, 0, 0));
    g.drawText(x, y + 1, title);
    g.setPen(QColor(255, 255, 255));
    g.drawText(x, y, title);
}

} // namespace

namespace FloatingPanelPicture {

QImage draw(QSize size, const QString &title, const QList<QRect> &fieldFrames, qreal devicePixelRatio)
{
    MaskedPicture p(size, devicePixelRatio);
    const QRect whole(QPoint(0, 0), size);
    {
        QPainter m(&p.mask());
        m.fillRect(whole, QColor(255, 255, 255));
        // Grey 38 leaves an opacity of 255 - 38 = 217.
        fillRoundRect(m, whole, QColor(38, 38, 38));
    }
    QPainter g(&p.picture());
    fillRoundRect(g, whole, QColor(0, 0, 0));
    fillRoundRect(g, QRect(0, 0, size.width(), headerHeight), QColor(83, 83, 83));
    // The darker lower half is square, so it also covers the header's rounded bottom corners.
    g.fillRect(QRect(0, headerHeight / 2, size.width(), headerHeight / 2), QColor(66, 66, 66));
    drawTitle(g, size.width(), title);
    g.setPen(QColor(221, 221, 221));
    g.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so only the top
    // left moves: a field spanning x 30 to 129 gets lines at 29 and 130.
    for (const QRect &field : fieldFrames)
        g.drawRect(field.adjusted(-1, -1, 0, 0));
    g.end();
    return p.composed();
}

} // namespace FloatingPanelPicture
