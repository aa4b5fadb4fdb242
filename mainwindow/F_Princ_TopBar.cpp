// Presses on the destination-kind chooser.

#include "F_Princ.h"

#include "DestinationKindChooser.h"
#include "WindowBackground.h"

#include <QTimer>

ChooserGeometry::State F_Princ::chooserState() const
{
    return {m_index, OldIndex, StartIndex, PercentValue, Timer2->isActive()};
}

// The strip's first row never changes.
void F_Princ::refreshStatusStrip()
{
    const int left = TopBar->x();
    m_content->update(QRect(left, TopBar->height(), m_content->width() - left, 30));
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
        Timer2->start();
    }
    // A drawer already moving goes on in its direction.
    if (press.drawer && !Timer1->isActive())
        Timer1->start();
    refreshStatusStrip();
    FillListBox();
    return false;
}
