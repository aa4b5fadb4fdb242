// Presses on the destination-kind chooser.

#include "F_Princ.h"

#include "DestinationKindChooser.h"

#include <QTimer>

ChooserGeometry::State F_Princ::chooserState() const
{
    return {m_index, OldIndex, StartIndex, PercentValue, Timer2->isActive()};
}

bool F_Princ::TopBar_MouseDown(int x, int)
{
    // The press is judged on the state before it; switchKind then stores the new kind and refills
    // the list.
    switchKind(ChooserGeometry::press(chooserState(), Timermode, x, TopBar->width()));
    return false;
}
