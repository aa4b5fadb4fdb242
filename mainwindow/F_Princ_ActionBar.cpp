// The action bar's buttons: the add menu, the inspector, and starting and
// stopping copies.

#include "F_Princ.h"

#include "AuxiliaryWindows.h"

#include <QMenu>
#include <QProgressBar>

// The bar calls this through the function it was given at creation, so it reads the window's
// current values. The values are matched by position and must keep the order of ActionBar::State.
ActionBar::State F_Princ::actionBarState() const
{
    return {m_index, m_engine.Copying, GoDisabled, AddDisabled, InfoDisabled, BottombarButtons, m_engine.StatusValue,
            m_listBox3->width() + 6, m_engine.FailureReason, ProgressBar2->width()};
}

void F_Princ::placeProgressBar(const ActionBarGeometry::Layout &layout)
{
    // Only the position is worked out anew; the current size is passed in.
    ProgressBar2->setGeometry(
        ActionBarGeometry::progressBarPlace(layout, Bottombar->y(), Bottombar->height(), ProgressBar2->size()));
}

bool F_Princ::Bottombar_MouseDown(int x, int y)
{
    BottombarButtons.press(ActionBarGeometry::buttonAtPress(Bottombar->layout(), Bottombar->enabling(), QPoint(x, y)),
                           m_engine.Copying);
    Bottombar->refresh();
    return true;
}

void F_Princ::Bottombar_MouseDrag(int x, int y)
{
    // Layout and enabling are read once, so each button is tested against the same state.
    const ActionBarGeometry::Layout layout = Bottombar->layout();
    const ActionBarGeometry::Enabling enabling = Bottombar->enabling();
    BottombarButtons.drag([&](ActionBarGeometry::Button button) {
        return ActionBarGeometry::inDragArea(button, layout, enabling, QPoint(x, y));
    });
    Bottombar->refresh();
}

// The button stays drawn held while its action runs.
void F_Princ::Bottombar_MouseUp(int x, int y)
{
    // The left button has two roles: during a copy it ends it, with the status emptied first;
    // otherwise it starts a copy from the destination.
    if (BottombarButtons.GoLeftDown) {
        if (m_engine.Copying) {
            StatusIt(QString());
            FinSync(false);
        } else {
            LaunchCopy(true);
        }
    }
    if (BottombarButtons.GoRightDown)
        LaunchCopy(false);
    // The popup call returns at once; the chosen item arrives later through the menu's triggered
    // signal.
    if (BottombarButtons.AddDown)
        ContextualMenu1->popup(Bottombar->mapToGlobal(QPoint(x, y)));
    if (BottombarButtons.InfoPressed)
        F_Inspec().Show();
    // Cleared only after the actions, which depend on these flags.
    BottombarButtons.clear();
    Bottombar->refresh();
}
