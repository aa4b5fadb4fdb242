// What the copy engine shows through the window: the progress bar, the
// action bar with its status line, and the destination it may copy to.

#include "F_Princ.h"

#include "Bonjour.h"
#include "DestinationList.h"
#include "ProgressPacing.h"

#include <QProgressBar>

// The bar takes every value, and repaints at most about 30 times a second.
void F_Princ::setProgressVisible(bool visible)
{
    m_progressPacing->setVisible(visible);
}

void F_Princ::setProgressMaximum(qint32 maximum)
{
    m_progressPacing->setMaximum(maximum);
}

void F_Princ::setProgressValue(qint32 value)
{
    m_progressPacing->setValue(value);
}

// The bar's captions follow the copy's state, and the progress bar follows them.
void F_Princ::refreshBottombar()
{
    Bottombar->refresh();
}

void F_Princ::refreshWindow()
{
    Bottombar->refresh();
    update();
}

// Forgotten services are reported again as they answer.
void F_Princ::cleanDiscoveredComputers()
{
    Bonjour1->Browsing_Clean();
}

bool F_Princ::isDestination(int row) const
{
    return m_listbox2->isDestination(row);
}
