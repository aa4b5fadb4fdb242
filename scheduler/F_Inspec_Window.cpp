// The panel's own events: its opening and placing, its moves, its closing.

#include "F_Inspec.h"

#include "App.h"
#include "MainWindowServices.h"
#include "OpenWindows.h"
#include "ProfilesTable.h"
#include "TransparentListbox.h"
#include "WindowPlace.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QScreen>

void F_Inspec::Show()
{
    bringToFront(*this);
}

void F_Inspec::Event_Open()
{
    F_Princ().Show();
    move(openingPlace());
    ListBox1->RowHeight = 26;
    ReadBDD();
    F_Princ().setProfilesOpen(true);
}

// The default place: one and a half panel widths from the main screen's
// right edge, a quarter of the panel's height from its top. That place, or a
// stored one, gives way to the nearest place where the screens attached now
// show the whole panel.
QPoint F_Inspec::openingPlace() const
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint defaultPlace(screen.right() + 1 - panelSize.width() * 3 / 2, screen.top() + panelSize.height() / 4);
    const bool stored = m_app.SavePositions && (m_app.FInspecLeft != 0 || m_app.FInspecTop != 0);
    return WindowPlace::nearestOnScreen(*this, stored ? QPoint(m_app.FInspecLeft, m_app.FInspecTop) : defaultPlace);
}

// Every move is kept, whether or not the position is restored at the next opening.
void F_Inspec::Event_Moved()
{
    m_app.FInspecTop = y();
    m_app.FInspecLeft = x();
    m_app.SavePrefs();
}

// Moves of the shown panel; not the placing ahead of its showing.
void F_Inspec::moveEvent(QMoveEvent *event)
{
    WNDOSXFloatingWindow::moveEvent(event);
    if (isVisible())
        Event_Moved();
}

// A close hides the panel, after its fade.
void F_Inspec::hideEvent(QHideEvent *event)
{
    WNDOSXFloatingWindow::hideEvent(event);
    if (!event->spontaneous())
        F_Princ().setProfilesOpen(false);
}

void F_Inspec::ReadBDD()
{
    DontReadBDD = true;
    ListBox1->DeleteAllRows();
    for (const QString &name : std::as_const(StandartMethods::SaveNames))
        ListBox1->AddRow(name);
    m_app.SaveProfiles();
    DontReadBDD = false;
}
