/*
 * Paints a vertical blend row by row, mixing red, green and blue apart by each row's distance from
 * the top.
 */
#include "mGraphics.h"

#include <QPaintDevice>
#include <QPainter>

namespace mGraphics {

void gradient(QPainter &g, int top, int height, const QColor &topColour, const QColor &bottomColour)
{
    const int width = g.device()->width();
    for (int row = 0; row <= height; ++row) {
        // With a height of 4, row 1 weighs the bottom colour 0.25, so red 0 above red 200 gives
        // 50. A height of 0 is set apart because 0 / 0 gives no number.
        const double bottomWeight = height == 0 ? 0.0 : double(row) / height;
        const double topWeight = 1.0 - bottomWeight;
        const auto mix = [&](int topChannel, int bottomChannel) {
            return qRound(bottomChannel * bottomWeight + topChannel * topWeight);
        };
        const QColor colour(mix(topColour.red(), bottomColour.red()), mix(topColour.green(), bottomColour.green()),
                            mix(topColour.blue(), bottomColour.blue()));
        g.setPen(colour);
        // A filled row stays exact whether or not the painter antialiases.
        g.fillRect(QRect(-1, top + row, width + 2, 1), colour);
    }
}

} // namespace mGraphics
