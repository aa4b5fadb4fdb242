// Presses on the destination-kind chooser.

#include "F_Princ.h"

#include "DestinationKindChooser.h"

#include <QTimer>

ChooserGeometry::State F_Princ::chooserState() const
{
    return {m_index, OldIndex, StartIndex, PercentValue, Timer2->isActive()};
}

// Whatever the press changed, the strip's text follows the kind shown and the
// destination list is filled anew.
bool F_Princ::TopBar_MouseDown(int x, int)
{
    const ChooserGeometry::Press press = ChooserGeometry::press(chooserState(), Timermode, x, TopBar->width());
    m_index = press.Index;
    StartIndex = press.StartIndex;
    if (press.step) {
        PercentValue = 0;
        setMode(*Timer2, 2);
    }
    // A drawer already moving goes on in its direction.
    if (press.drawer)
        setMode(*Timer1, 2);
    refreshStatusStrip();
    FillListBox();
    return false;
}
