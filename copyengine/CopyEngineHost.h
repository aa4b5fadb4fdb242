#pragma once

#include "ListBoxServices.h"

#include <QtGlobal>

class QWidget;

// What the copy engine needs of the window that owns it: the destination the
// user chose, the progress bar, and repaints after a change of the copy state.
class CopyEngineHost
{
public:
    virtual ~CopyEngineHost() = default;

    // The window itself, over which the credentials window stands.
    virtual QWidget &widget() = 0;

    // The destination kind shown (DestKindNone ... DestKindUserAccount).
    virtual qint32 Index() const = 0;
    // The destination list (Listbox2): its selected row and its cells.
    virtual ListBoxServices &Listbox2() = 0;
    // Whether a copy can go to row `row` of the destination list.
    virtual bool isDestination(int row) const = 0;

    // The copy's progress bar (ProgressBar2).
    virtual void setProgressVisible(bool visible) = 0;
    virtual void setProgressMaximum(qint32 maximum) = 0;
    virtual void setProgressValue(qint32 value) = 0;

    // Repaints the action bar, which shows the status line and, while a copy
    // runs, only its Stop button.
    virtual void refreshBottombar() = 0;
    // Repaints the whole window.
    virtual void refreshWindow() = 0;
    // Works out again whether a copy can start.
    virtual void CheckPB1Enabling() = 0;
    // Empties the list of discovered computers; discovery goes on
    // (Browsing_Clean of Bonjour1).
    virtual void cleanDiscoveredComputers() = 0;
};
