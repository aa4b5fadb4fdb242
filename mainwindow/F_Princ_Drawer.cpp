// Switching the destination kind: the drawer of the destination list sliding
// in and out, and the chooser's highlight moving between neighbouring kinds.

#include "F_Princ.h"

#include "DestinationKindChooser.h"
#include "DestinationList.h"
#include "WindowBackground.h"

#include <QTimer>

namespace {

// The top bar's width with the drawer closed and open, and the step of a tick.
constexpr int closedWidth = 520;
constexpr int openWidth = 320;
constexpr int drawerStep = 20;
constexpr int highlightStep = 20;
constexpr int stripHeight = 30;

void moveBy(QWidget &control, int dx)
{
    control.move(control.x() + dx, control.y());
}

} // namespace

void F_Princ::setMode(QTimer &timer, int mode)
{
    if (mode == 0)
        timer.stop();
    else if (!timer.isActive())
        timer.start();
}

void F_Princ::refreshStatusStrip()
{
    m_content->update(QRect(TopBar->x(), TopBar->height(), m_content->width() - TopBar->x(), stripHeight));
}

bool F_Princ::isFolderAccountMove(qint32 kind) const
{
    return (kind == DestKindFolder && m_index == DestKindUserAccount)
        || (kind == DestKindUserAccount && m_index == DestKindFolder);
}

void F_Princ::TopBarGoesToIndex(qint32 kind)
{
    if (isFolderAccountMove(kind))
        GoToIndex(DestKindComputer);
    GoToIndex(kind);
}

void F_Princ::GoToIndex(qint32 kind)
{
    if (kind == m_index)
        return;
    OldIndex = m_index;
    switchKind(ChooserGeometry::switchTo(chooserState(), kind));
}

// Whatever the change, the strip's text follows the kind shown and the
// destination list is filled anew.
void F_Princ::switchKind(const ChooserGeometry::Change &change)
{
    m_index = change.Index;
    StartIndex = change.StartIndex;
    if (change.step) {
        PercentValue = 0;
        setMode(*Timer2, 2);
    }
    // A drawer already moving goes on in its direction: Timermode alone says which.
    if (change.drawer)
        setMode(*Timer1, 2);
    refreshStatusStrip();
    FillListBox();
}

// One tick of the drawer's slide: the top bar narrows or widens by 20 pixels
// while the list and its header move with its edge. The list takes the
// keyboard focus while the drawer is open.
void F_Princ::Timer1_Action()
{
    const int width = TopBar->width();
    if (Timermode == 0) {
        if (width > openWidth) {
            TopBar->resize(width - drawerStep, TopBar->height());
            moveBy(*m_listbox2, -drawerStep);
            moveBy(*Canvas1, -drawerStep);
        } else {
            setMode(*Timer1, 0);
            Timermode = 1;
            OldIndex = m_index;
            m_listbox2->setFocusPolicy(Qt::StrongFocus);
        }
    } else if (width < closedWidth) {
        TopBar->resize(width + drawerStep, TopBar->height());
        moveBy(*m_listbox2, drawerStep);
        moveBy(*Canvas1, drawerStep);
    } else {
        setMode(*Timer1, 0);
        Timermode = 0;
        m_index = DestKindNone;
        OldIndex = DestKindNone;
        // Out of sight, the list is no stop for Tab.
        if (m_listbox2->hasFocus())
            m_listBox3->setFocus();
        m_listbox2->setFocusPolicy(Qt::NoFocus);
        // A kind chosen while the drawer closed is gone again: the buttons follow.
        CheckPB1Enabling();
    }
    refreshStatusStrip();
}

// One tick of the highlight's move: 20 percent more, until it has arrived.
void F_Princ::Timer2_Action()
{
    if (PercentValue == 100) {
        setMode(*Timer2, 0);
        return;
    }
    PercentValue += highlightStep;
    TopBar->update();
}
