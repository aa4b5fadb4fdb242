// What the window keeps of a copy: its status, its direction and its end.

#include "F_Princ.h"

#include "App.h"
#include "Bonjour.h"
#include "Strings.h"

#include <QProgressBar>

// Records the direction; the copy engine's driver takes the copy on from here.
void F_Princ::LaunchCopy(bool distantLocal)
{
    DistantLocal = distantLocal;
}

void F_Princ::StatusIt(const QString &status, const QString &percent)
{
    StatusValue = status;
    PercentProgress = percent;
    Bottombar->refresh();
}

// The window's side of the end of a copy: the status, the progress bar, the
// discovered services forgotten so they are reported again, and the buttons
// evaluated anew.
void F_Princ::FinSync(bool completed)
{
    if (completed)
        StatusIt(Strings::CopyCompletedStr(), QString());
    Copying = false;
    Bonjour1->Browsing_Clean();
    PercentProgress.clear();
    ProgressBar2->hide();
    ProgressBar2->setMaximum(0);
    ProgressBar2->setValue(0);
    update();
    CheckPB1Enabling();
    app().WriteToLog(QStringLiteral("Copy finished"));
}
