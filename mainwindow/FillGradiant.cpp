/*
 * Paints a linear blend of two colours strip by strip into an off-screen picture, then draws that
 * at the requested place; an empty size draws nothing.
 */
#include "FillGradiant.h"

#include <QImage>
#include <QPainter>

void FillGradiant(QPainter &g, int left, int top, int width, int height, const QColor &startColour,
                  const QColor &endColour, bool horizontal)
{
    if (width <= 0 || height <= 0)
        return;
    QImage picture(width, height, QImage::Format_RGB32);
    {
        QPainter p(&picture);
        const int n = horizontal ? width : height;
        const auto channel = [](int start, int end, double f) { return int(start + (end - start) * f); };
        // The pass i = n falls outside the picture.
        for (int i = 0; i <= n; ++i) {
            // With n = 4 and a channel going from 0 to 200, the visible strips get 0, 50, 100 and
            // 150; the full end value falls on i = n.
            const double f = double(i) / n;
            const QColor colour(channel(startColour.red(), endColour.red(), f),
                                channel(startColour.green(), endColour.green(), f),
                                channel(startColour.blue(), endColour.blue(), f));
            p.fillRect(horizontal ? QRect(i, 0, 1, height) : QRect(0, i, width, 1), colour);
        }
    }
    g.drawImage(QRect(left, top, width, height), picture);
}
