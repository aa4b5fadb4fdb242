/*
 * Works out where the bar's pieces lie, how its status text fits and which button a point belongs
 * to. layout turns the bar's width and the captions into a Layout; the progress bar's place, the
 * status text's limit and the hit tests are all reckoned from it. The functions keep no state, so
 * callers must pass a layout made for the present width and captions.
 */
#include "ActionBarGeometry.h"

#include "DestKind.h"
#include "FittedTextSize.h"
#include "Strings.h"

namespace ActionBarGeometry {

namespace {

bool inButtonRows(QPoint at)
{
    // Both bounds are exclusive: rows 7 to 27 count.
    return at.y() > 6 && at.y() < 28;
}

bool inCopyArea(const Layout &layout, const Enabling &enabling, int x)
{
    // W - 30 - GoWidth equals the left cap's x, so the area starts one column inside the capsule.
    return enabling.copy && x > layout.W - 30 - layout.GoWidth;
}

// Left of the divider; the left button is the whole capsule when it is alone.
bool leftOfDivider(const Layout &layout, int x)
{
    // With W 400 and GoWidthR 60 the limit is 311, one column right of the divider at 310. Column
    // 311 itself belongs to neither button.
    return !layout.twoButtons || x < layout.W - 29 - layout.GoWidthR;
}

bool rightOfDivider(const Layout &layout, int x)
{
    return layout.twoButtons && x > layout.W - 29 - layout.GoWidthR;
}

} // namespace

Captions captions(qint32 Index, bool Copying)
{
    if (Copying)
        return {Strings::StopCopyStr(), QString()};
    if (Index == DestKindFolder)
        return {Strings::RestoreStr(), Strings::ArchiveStr()};
    return {Strings::ReceiveStr(), Strings::SendStr()};
}

Layout layout(int W, const Captions &captions, const StringFunctions::TextWidth &width)
{
    Layout result;
    result.W = W;
    result.twoButtons = !captions.right.isEmpty();
    int G = int(width(captions.left));
    int GR = 0;
    if (result.twoButtons) {
        GR = int(width(captions.right));
        // The widths are added before the fraction is dropped: 40.6 + 16 + 35.6 gives 92, where
        // rounding each down first would give 91.
        G = int(width(captions.left) + 16 + width(captions.right));
        result.GoWidthR = GR + 16;
    }
    result.GoWidth = G + 16;
    result.leftCap = QPoint(W - 46 - G, buttonTop);
    result.rightCap = QPoint(W - 33, buttonTop);
    result.leftCaption = QPoint(W - 38 - G, 20);
    // The pieces meet without gaps. With W 400, G 100 and GR 44, the left middle covers 257 to
    // 309, the right middle 310 to 366, and the right cap starts at 367.
    if (result.twoButtons) {
        result.leftMiddle = QRect(W - 43 - G, buttonTop, G - GR - 3, capsuleHeight);
        result.rightMiddle = QRect(W - 46 - GR, buttonTop, GR + 13, capsuleHeight);
        result.dividerX = W - 46 - GR;
        result.rightCaption = QPoint(W - 38 - GR, 20);
    } else {
        result.leftMiddle = QRect(W - 43 - G, buttonTop, G + 10, capsuleHeight);
    }
    return result;
}

QRect progressBarPlace(const Layout &layout, int barTop, int barHeight, QSize size)
{
    const int left = layout.W - 30 - layout.GoWidth - 14 - size.width();
    const int top = int(barTop + 2 + (barHeight - size.height()) / 2.0);
    return QRect(QPoint(left, top), size);
}

int statusRight(const Layout &layout, bool Copying, int progressWidth)
{
    const int gap = 8;
    // Only the left edge is used, so the zero top and heights do not matter.
    const int right = Copying ? progressBarPlace(layout, 0, 0, QSize(progressWidth, 0)).left() : layout.leftCap.x();
    return right - gap;
}

StatusLine statusLine(const QString &status, const QString &reason, int room,
                      const std::function<qreal(const QString &text, int size)> &widthAt)
{
    StatusLine line;
    line.text = reason.isEmpty() ? status : status + QStringLiteral(" (") + reason + QLatin1Char(')');
    // The size is settled for the full text first; the text is then shortened at that size, so
    // both steps use matching widths.
    line.size = fittedTextSize(12, room, [&](int size) { return widthAt(line.text, size); });
    line.text = StringFunctions::TruncString(line.text, room, false,
                                             [&](const QString &text) { return widthAt(text, line.size); });
    return line;
}

Button buttonAtPress(const Layout &layout, const Enabling &enabling, QPoint at)
{
    const int x = at.x();
    if (!inButtonRows(at) || x <= 30 || x >= layout.W - 30)
        return Button::None;
    if (x < 67 && enabling.add)
        return Button::Add;
    if (x > 67 && x < 104 && enabling.info)
        return Button::Info;
    if (inCopyArea(layout, enabling, x) && leftOfDivider(layout, x))
        return Button::Left;
    if (inCopyArea(layout, enabling, x) && rightOfDivider(layout, x))
        return Button::Right;
    return Button::None;
}

bool inDragArea(Button button, const Layout &layout, const Enabling &enabling, QPoint at)
{
    const int x = at.x();
    if (!inButtonRows(at))
        return false;
    const bool inCopyButtons = inCopyArea(layout, enabling, x) && x < layout.W - 30;
    switch (button) {
    case Button::Add:
        return enabling.add && x > 30 && x < 67;
    case Button::Info:
        return enabling.info && x > 67 && x < 104;
    case Button::Left:
        // The left button's drag area starts one column further in than its press area: at 256
        // rather than 255 with W 400 and GoWidth 116.
        return inCopyButtons && x > layout.W - 29 - layout.GoWidth && leftOfDivider(layout, x);
    case Button::Right:
        return inCopyButtons && rightOfDivider(layout, x);
    case Button::None:
        break;
    }
    return false;
}

} // namespace ActionBarGeometry
