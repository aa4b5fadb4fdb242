#pragma once

#include "StringFunctions.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

#include <optional>

// Where the action bar draws its parts and where a press lands, for a bar W
// pixels wide. From the left: the add button, the info button, the status
// text and, at the right end, the copy buttons as one metal capsule whose
// width follows its captions: a left and a right button with a divider, or
// the single Stop button while a copy runs.
namespace ActionBarGeometry {

// The capsule's pictures stand from this row, 22 pixels high.
constexpr int buttonTop = 5;
constexpr int capsuleHeight = 22;
constexpr QPoint addButton(30, buttonTop);
constexpr QPoint infoButton(67, buttonTop);

// The copy buttons' captions; no right caption in one-button mode.
struct Captions
{
    QString left;
    QString right;
};

// Restore and Archive for a destination folder, else Receive and Send; only
// Stop copy while a copy runs.
Captions captions(qint32 Index, bool Copying);

struct Layout
{
    int W = 0;
    bool twoButtons = false;
    // Width of the copy-button area, from the captions' widths plus 16.
    int GoWidth = 0;
    // Width of the right copy button's area; 0 in one-button mode.
    int GoWidthR = 0;
    // The capsule: its end caps at their own size, the middle pieces
    // stretched to these rectangles, and the divider's column.
    QPoint leftCap;
    QRect leftMiddle;
    std::optional<QRect> rightMiddle;
    std::optional<int> dividerX;
    QPoint rightCap;
    // Left ends of the captions' baselines.
    QPoint leftCaption;
    std::optional<QPoint> rightCaption;

    bool operator==(const Layout &) const = default;
};

// The layout for the captions, each measured by `width` and taken to whole pixels.
Layout layout(int W, const Captions &captions, const StringFunctions::TextWidth &width);

// Where the progress bar `size` stands left of the copy buttons, in the
// coordinates of the bar's parent, the bar's top being `barTop` there.
QRect progressBarPlace(const Layout &layout, int barTop, int barHeight, QSize size);

// Where the status text must end: before the progress bar `progressWidth`
// wide while a copy runs, before the copy buttons otherwise.
int statusRight(const Layout &layout, bool Copying, int progressWidth);

// The status line as the bar draws it: the status and, after a failure, why,
// in parentheses beside it; at the largest size up to 12 pixels at which it
// fits `room` (fittedTextSize), and cut short should it not fit even at the
// smallest. `widthAt` measures a text at a size.
struct StatusLine
{
    QString text;
    int size = 12;

    bool operator==(const StatusLine &) const = default;
};
StatusLine statusLine(const QString &status, const QString &reason, int room,
                      const std::function<qreal(const QString &text, int size)> &widthAt);

enum class Button { None, Add, Info, Left, Right };

// Which buttons take presses. The copy buttons are one switch: while a copy
// runs it stands for the Stop button.
struct Enabling
{
    bool add = true;
    bool info = true;
    bool copy = false;
};

// The button a press at `at` lands on; every bound is strict.
Button buttonAtPress(const Layout &layout, const Enabling &enabling, QPoint at);
// Whether `at` is over `button` while a press is dragged; the same areas as
// for a press, except that the capsule's first two columns and the add
// button's left edge stay outside.
bool inDragArea(Button button, const Layout &layout, const Enabling &enabling, QPoint at);

} // namespace ActionBarGeometry
