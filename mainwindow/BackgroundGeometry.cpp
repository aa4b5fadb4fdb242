/*
 * Works out, from the chooser's rectangle and the content's size, the places of the strip, the
 * button and the guide, stacked downward from the chooser's bottom edge.
 */
#include "BackgroundGeometry.h"

namespace BackgroundGeometry {

Layout layout(const QRect &topBar, QSize size, int bottombarHeight)
{
    const int L = topBar.left();
    const int T = topBar.top();
    const int below = T + topBar.height();
    Layout result;
    result.strip = QRect(L, below, size.width() - L, stripHeight);
    result.textBaseline = below + 19;
    result.addButton = QRect(L + topBar.width() + 6, below + 6, 31, 20);
    // With this height the guide ends at size.height() - bottombarHeight + 2 + 2T, so T = -1 puts
    // its end exactly at the action bar.
    const int guideHeight = size.height() - bottombarHeight - topBar.height() - 30 + T;
    result.guide = QRect(L, below + 32, size.width() - L, guideHeight);
    const int Wg = result.guide.width();
    result.steps = {QPoint(58, 13), QPoint((Wg - stepPictureWidth) / 2, 13), QPoint(Wg - 58 - stepPictureWidth, 13)};
    return result;
}

int textLeft(const QRect &topBar, qreal textWidth)
{
    return int(topBar.left() + (topBar.width() - textWidth) / 2);
}

} // namespace BackgroundGeometry
