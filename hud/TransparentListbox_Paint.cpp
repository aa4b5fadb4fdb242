// Painting the list: scroll bar, thumb, striped background, rows, bottom line.

#include "TransparentListbox.h"

#include "BlackScrollBar.h"
#include "Fonts.h"
#include "mGraphics.h"

#include <QPainter>

namespace {

using ListboxGeometry::Layout;

// The track's pieces, the whole bar then lightened to 80 % of their opacity.
MaskedPicture scrollBar(const BlackScrollBar &pictures, const Layout &layout, int height, qreal ratio)
{
    MaskedPicture bar(QSize(ListboxGeometry::scrollBarWidth, height), ratio);
    // The mask starts at 255 throughout, which leaves the bar see-through wherever no piece is
    // drawn.
    bar.fillMask(255);
    const int width = ListboxGeometry::scrollBarWidth;
    const int downTop = height - pictures.downArrow.height();
    bar.drawPiece(pictures.trackTop, QPoint(0, 0));
    bar.drawPiece(pictures.trackMiddle, QRect(QPoint(0, 0), pictures.trackMiddle.size()),
                  QRect(0, pictures.trackTop.height(), width, int(layout.track)));
    bar.drawPiece(pictures.upArrow, QPoint(0, downTop - pictures.upArrow.height()));
    bar.drawPiece(pictures.downArrow, QPoint(0, downTop));
    // The wash moves a mask value a fifth of the way to 255: 0 turns into 51, while 255 stays as
    // it is. It has to follow the pieces, or it would not lighten them.
    QPainter(&bar.mask()).fillRect(QRect(0, 0, width, height), QColor(255, 255, 255, 51));
    return bar;
}

MaskedPicture thumb(const BlackScrollBar &pictures, const Layout &layout, qreal ratio)
{
    MaskedPicture knob(QSize(ListboxGeometry::thumbWidth, layout.SBHeight), ratio);
    knob.fillMask(255);
    knob.drawPiece(pictures.thumbTop, QPoint(0, 0));
    knob.drawPiece(pictures.thumbMiddle, QRect(QPoint(0, 0), pictures.thumbMiddle.size()),
                   QRect(0, pictures.thumbTop.height(), ListboxGeometry::thumbWidth, int(layout.thumbMiddle)));
    knob.drawPiece(pictures.thumbBottom, QPoint(0, layout.SBHeight - pictures.thumbBottom.height()));
    return knob;
}

// Black at 51/255 behind odd rows and 25/255 behind even ones, counted from
// the first row, so that the stripes move with the rows; slots below the
// last row are striped too.
void drawStripes(QPainter &g, const Layout &layout, int rowHeight, int height, int scrollingIndex)
{
    // The bound takes in the slot cut off by the bottom edge: with a height of 100 and rows of 30,
    // k runs to 3 and the last stripe starts at 90. rowHeight must not be 0 here.
    for (int k = 0; k <= height / rowHeight; ++k) {
        const int alpha = (k + scrollingIndex) % 2 != 0 ? 51 : 25;
        g.fillRect(QRect(0, k * rowHeight, layout.backgroundWidth, rowHeight), QColor(0, 0, 0, alpha));
    }
}

QImage selectionGradient(int rowHeight)
{
    QImage gradient(1, rowHeight, QImage::Format_RGB32);
    QPainter g(&gradient);
    mGraphics::gradient(g, 0, rowHeight, QColor(101, 171, 251), QColor(27, 116, 221));
    return gradient;
}

} // namespace

void TransparentListbox::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    const qreal ratio = devicePixelRatioF();
    QPainter g(this);
    const BlackScrollBar pictures = BlackScrollBar::load(ArrowSBPressed);
    const Layout now = layout(pictures.heights());
    if (now.hasScrollBar) {
        g.drawImage(w - ListboxGeometry::scrollBarWidth, 0, scrollBar(pictures, now, h, ratio).composed());
        // A layout without room for a thumb gives SBHeight 0; the bar is then drawn alone.
        if (now.SBHeight > 0)
            g.drawImage(w - ListboxGeometry::thumbWidth - 1, now.SBTop, thumb(pictures, now, ratio).composed());
    }
    // This keeps drawStripes from dividing by zero and selectionGradient from making an image
    // without rows.
    if (RowHeight >= 1) {
        drawStripes(g, now, RowHeight, h, ScrollingIndex);
        QFont font = Fonts::named(QStringLiteral("System"), TextSize);
        // Half the spare height goes above the text: rows of 20 with text of 12 give 4 + 12 - 1 =
        // 15.
        const int baseline = int((RowHeight - TextSize) / 2.0 + TextSize - 1);
        const QImage gradient = selectionGradient(RowHeight);
        // A row that only begins above the bottom edge is still drawn. The list may end earlier,
        // leaving bare stripes below.
        for (qint32 k = ScrollingIndex; k <= LastIndex() && (k - ScrollingIndex) * RowHeight < h; ++k) {
            const QRect row(0, (k - ScrollingIndex) * RowHeight, now.rowWidth, RowHeight);
            // The clip cuts long text at rowWidth; restoring drops it again before the next row
            // and the bottom line.
            g.save();
            g.setClipRect(row);
            font.setBold(k == ListIndex);
            // The gradient is one pixel wide and is stretched over the row, covering its stripe,
            // so it must come before the text.
            if (k == ListIndex)
                g.drawImage(row, gradient);
            g.setFont(font);
            g.setPen(QColor(255, 255, 255));
            g.drawText(6, row.top() + baseline, Content.at(k));
            g.restore();
        }
    }
    g.setPen(QColor(178, 178, 178));
    g.drawLine(0, h - 1, w, h - 1);
}
