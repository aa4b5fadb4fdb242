/*
 * Draws the bar and describes its parts to assistive technology, both from a State fetched through
 * m_state. The state gives the captions, the captions' widths give the layout, and the layout
 * places the capsule, the texts and the accessible parts. Within one paint the same state and
 * layout are handed down, so that the pieces agree with one another. refresh compares the layout
 * with m_reported, emits layoutChanged on a difference and then asks for a repaint.
 */
#include "ActionBar.h"

#include "AccessibleParts.h"
#include "LocalizedText.h"

#include "Fonts.h"
#include "mGraphics.h"
#include "ResourcePictures.h"

#include <QFontMetricsF>
#include <QPainter>

using namespace ActionBarGeometry;

namespace {

QFont barFont(bool bold)
{
    QFont font = Fonts::named(QStringLiteral("Lucida Grande"), 12);
    font.setBold(bold);
    return font;
}

// The prefix carries the dash and the state is one letter: "add-" and "D" give add-D.png.
QString pictureName(const char *prefix, const char *state)
{
    return QLatin1String(prefix) + QLatin1String(state) + QLatin1String(".png");
}

const char *heldState(bool held)
{
    return held ? "P" : "N";
}

// Disabled wins over held. The capsule's pieces go through heldState alone; when the copy buttons
// are disabled, paintEvent shows it by the paler caption colour.
const char *buttonState(bool disabled, bool held)
{
    return disabled ? "D" : heldState(held);
}

// What a copy button does, for assistive technology.
QString copyButtonDescription(qint32 Index, bool Copying, bool left)
{
    // Copying is tested before the destination kind, as in captions, so that the description and
    // the caption both speak of stopping, whatever Index is.
    if (Copying)
        return localizedText("ActionBar.StopDescriptionStr", "Stop the copy that runs");
    if (Index == DestKindFolder)
        return left ? localizedText("ActionBar.RestoreDescriptionStr",
                                    "Copy the ticked sources back here from the chosen folder")
                    : localizedText("ActionBar.ArchiveDescriptionStr", "Copy the ticked sources to the chosen folder");
    return left ? localizedText("ActionBar.ReceiveDescriptionStr",
                                "Copy the ticked sources back here from the chosen destination")
                : localizedText("ActionBar.SendDescriptionStr", "Copy the ticked sources to the chosen destination");
}

} // namespace

ActionBar::ActionBar(ResourcePictures &pictures, std::function<State()> state, QWidget *parent)
    : Canvas(parent)
    , m_pictures(pictures)
    , m_state(std::move(state))
{
    setAccessibleParts(*this, [this] { return accessibleParts(); }, [this](QPoint at) { click(at); });
    setAccessibleName(localizedText("ActionBar.NameStr", "Actions"));
}

// The add and info buttons at their pictures, the copy buttons at their
// parts of the capsule.
QList<AccessiblePart> ActionBar::accessibleParts() const
{
    const State state = m_state();
    const Layout at = layout(state);
    const Enabling enabled = enabling(state);
    const auto pictureAt = [this](const char *file, QPoint corner) {
        const Picture picture = m_pictures.picture(QString::fromLatin1(file));
        // Without its picture a button keeps its corner but gets an empty rectangle.
        return QRect(corner, picture ? picture->size() : QSize());
    };
    const Picture rightCap = m_pictures.picture(QStringLiteral("button_metal_right-N.png"));
    // This is the last column inside the capsule, hence the - 1: a cap at 367 that is 10 wide ends
    // at 376.
    const int capsuleRight = at.rightCap.x() + (rightCap ? rightCap->width() : 0) - 1;
    // The left part stops one column short of the divider; alone, it takes the whole capsule.
    const int leftRight = at.dividerX ? *at.dividerX - 1 : capsuleRight;
    const Captions texts = captions(state.Index, state.Copying);

    // A QRect made from two points includes both corners, so the bottom edges below are also one
    // less than top plus height.
    QList<AccessiblePart> parts{
        {localizedText("ActionBar.AddNameStr", "Add"),
         localizedText("ActionBar.AddDescriptionStr", "Add applications or a folder to the sources"),
         pictureAt("add-N.png", addButton), QAccessible::Button, enabled.add, std::nullopt},
        {localizedText("ActionBar.InfoNameStr", "Profiles"),
         localizedText("ActionBar.InfoDescriptionStr", "Show the profiles and their schedules"),
         pictureAt("info-N.png", infoButton), QAccessible::Button, enabled.info, std::nullopt},
        {texts.left, copyButtonDescription(state.Index, state.Copying, true),
         QRect(QPoint(at.leftCap.x(), buttonTop), QPoint(leftRight, buttonTop + capsuleHeight - 1)),
         QAccessible::Button, enabled.copy, std::nullopt},
    };
    // dividerX is set only when there are two captions. During a copy there is one, so the Stop
    // button is reported once, as the left part.
    if (at.dividerX)
        parts.append({texts.right, copyButtonDescription(state.Index, state.Copying, false),
                      QRect(QPoint(*at.dividerX + 1, buttonTop), QPoint(capsuleRight, buttonTop + capsuleHeight - 1)),
                      QAccessible::Button, enabled.copy, std::nullopt});
    const int statusEnd = statusRight(at, state.Copying, state.progressWidth);
    parts.append({statusLine(state).text, localizedText("ActionBar.StatusDescriptionStr", "Status"),
                  QRect(QPoint(state.statusLeft, 0), QPoint(statusEnd, height() - 1)), QAccessible::StatusBar, true,
                  std::nullopt});
    return parts;
}

Layout ActionBar::layout(const State &state) const
{
    // The captions are painted in bold and must be measured in bold; the regular font would give a
    // capsule of the wrong width.
    const QFontMetricsF metrics(barFont(true), this);
    return ActionBarGeometry::layout(width(), captions(state.Index, state.Copying),
                                     [&metrics](const QString &text) { return metrics.horizontalAdvance(text); });
}

Layout ActionBar::layout() const
{
    return layout(m_state());
}

// The status ends before the progress bar or the copy buttons.
StatusLine ActionBar::statusLine(const State &state) const
{
    // The room is what lies between the text's start and its limit: a limit of 500 and a start of
    // 120 leave 380 pixels.
    const int room = statusRight(layout(state), state.Copying, state.progressWidth) - state.statusLeft;
    return ActionBarGeometry::statusLine(state.StatusValue, state.FailureReason, room,
                                         [this](const QString &text, int size) {
                                             // The text is measured in the same regular font, at
                                             // the same pixel size, that paintEvent draws it with;
                                             // otherwise a line found to fit might not.
                                             QFont font = barFont(false);
                                             font.setPixelSize(size);
                                             return QFontMetricsF(font, this).horizontalAdvance(text);
                                         });
}

StatusLine ActionBar::statusLine() const
{
    return statusLine(m_state());
}

Enabling ActionBar::enabling(const State &state)
{
    // Copying overrides GoDisabled, because the left button then stops the copy: with both true,
    // copy is still enabled.
    return {!state.AddDisabled, !state.InfoDisabled, state.Copying || !state.GoDisabled};
}

Enabling ActionBar::enabling() const
{
    return enabling(m_state());
}

void ActionBar::reportLayout()
{
    const Layout now = layout();
    // m_reported is empty until the first report, and an empty optional equals no layout, so the
    // first call reports whatever it finds.
    if (m_reported == now)
        return;
    // Stored before the signal goes out, so that a slot which calls refresh again finds the layout
    // already known and does not set off another report.
    m_reported = now;
    emit layoutChanged(now);
}

void ActionBar::refresh()
{
    reportLayout();
    update();
}

void ActionBar::drawPicture(QPainter &g, const QString &fileName, QPoint at)
{
    // A picture that cannot be had is left out and the rest of the bar is still painted.
    if (const Picture picture = m_pictures.picture(fileName))
        g.drawImage(at, *picture);
}

void ActionBar::drawMiddle(QPainter &g, const QString &fileName, const QRect &place)
{
    if (const Picture picture = m_pictures.picture(fileName))
        g.drawImage(place, *picture, QRect(0, 0, 1, capsuleHeight));
}

void ActionBar::drawCapsule(QPainter &g, const State &state, const Layout &at)
{
    const char *left = heldState(state.buttons.GoLeftDown);
    const char *right = heldState(state.buttons.GoRightDown);
    drawPicture(g, pictureName("button_metal_left-", left), at.leftCap);
    drawMiddle(g, pictureName("button_metal_middle-", left), at.leftMiddle);
    if (at.rightMiddle)
        drawMiddle(g, pictureName("button_metal_middle-", right), *at.rightMiddle);
    // The right middle piece starts in the divider's own column, so the line has to be drawn after
    // it or it would be covered.
    if (at.dividerX) {
        g.setPen(QColor(46, 46, 46));
        g.drawLine(*at.dividerX, buttonTop, *at.dividerX, buttonTop + 20);
    }
    // A lone button owns both ends of the capsule, so its right cap follows the left button's
    // state.
    drawPicture(g, pictureName("button_metal_right-", at.twoButtons ? right : left), at.rightCap);
}

void ActionBar::paintEvent(QPaintEvent *)
{
    // Asked once for the whole paint: a second call could return another state and put captions on
    // a capsule measured for different ones.
    const State state = m_state();
    const Layout at = layout(state);
    const int W = width();
    QPainter g(this);
    const bool active = isActiveWindow();
    if (active)
        mGraphics::gradient(g, 0, height(), QColor(182, 182, 182), QColor(151, 151, 151));
    else
        mGraphics::gradient(g, 0, height(), QColor(224, 224, 224), QColor(208, 208, 208));
    g.setPen(QColor(104, 104, 104));
    g.drawLine(0, 0, W, 0);
    // The light line under the top edge belongs to the active window; an inactive one has just its
    // paler gradient and the dark line.
    if (active) {
        g.setPen(QColor(224, 224, 224));
        g.drawLine(0, 1, W, 1);
    }
    drawPicture(g, pictureName("add-", buttonState(state.AddDisabled, state.buttons.AddDown)), addButton);
    drawPicture(g, pictureName("info-", buttonState(state.InfoDisabled, state.buttons.InfoPressed)), infoButton);
    drawCapsule(g, state, at);

    const Captions texts = captions(state.Index, state.Copying);
    g.setFont(barFont(true));
    g.setPen(enabling(state).copy ? QColor(47, 47, 47) : QColor(135, 135, 135));
    g.drawText(at.leftCaption, texts.left);
    if (at.rightCaption)
        g.drawText(*at.rightCaption, texts.right);

    const StatusLine status = statusLine(state);
    QFont font = barFont(false);
    // statusLine chose this size for the room available, and its text was shortened at that size.
    font.setPixelSize(status.size);
    g.setFont(font);
    g.setPen(Qt::black);
    g.drawText(QPoint(state.statusLeft, 21), status.text);
}
