#pragma once

#include "ActionBarButtons.h"
#include "ActionBarGeometry.h"
#include "Canvas.h"
#include "DestKind.h"

#include <functional>
#include <optional>

class QPainter;
class ResourcePictures;

// The bar along the window's bottom edge: the add and info buttons, the
// status text and the copy buttons. It draws from the state it is given.
class ActionBar : public Canvas
{
    Q_OBJECT

public:
    struct State
    {
        qint32 Index = DestKindNone; // the destination kind shown, which names the copy buttons
        bool Copying = false;
        bool GoDisabled = true; // the copy buttons are disabled
        bool AddDisabled = false;
        bool InfoDisabled = false;
        ActionBarButtons buttons;
        QString StatusValue;
        int statusLeft = 0; // where the status text starts
        QString FailureReason; // why the copy failed, shown beside the status
        int progressWidth = 0; // the width of the copy's progress bar
    };

    // `state` is asked at every paint and refresh.
    ActionBar(ResourcePictures &pictures, std::function<State()> state, QWidget *parent);

    // The layout for the bar's width and the captions of the moment: the same
    // before the first paint as at every paint.
    ActionBarGeometry::Layout layout() const;
    // The status line as it is drawn: its text and its size.
    ActionBarGeometry::StatusLine statusLine() const;
    // Which buttons take presses: while a copy runs the Stop button always does.
    ActionBarGeometry::Enabling enabling() const;
    // Repaints the bar, first reporting its layout when that has changed
    // since it was last reported. Call it, rather than update(), after a
    // change of what the bar shows.
    void refresh();
    // The four buttons (three while a copy runs), as assistive technology names them.
    QList<struct AccessiblePart> accessibleParts() const;

signals:
    void layoutChanged(const ActionBarGeometry::Layout &layout);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ActionBarGeometry::Layout layout(const State &state) const;
    ActionBarGeometry::StatusLine statusLine(const State &state) const;
    static ActionBarGeometry::Enabling enabling(const State &state);
    void reportLayout();
    void drawPicture(QPainter &g, const QString &fileName, QPoint at);
    // The first column of a middle piece, stretched over `place`.
    void drawMiddle(QPainter &g, const QString &fileName, const QRect &place);
    void drawCapsule(QPainter &g, const State &state, const ActionBarGeometry::Layout &at);

    ResourcePictures &m_pictures;
    std::function<State()> m_state;
    std::optional<ActionBarGeometry::Layout> m_reported;
};
