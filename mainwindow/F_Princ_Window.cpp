// The main window's own events and its step captions.

#include "F_Princ.h"

#include "App.h"
#include "Bonjour.h"
#include "MenuBar1.h"
#include "Strings.h"
#include "WindowPlace.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

void F_Princ::Event_Open()
{
    App &application = app();
    MenuBar1().item(QStringLiteral("FileFermer")).setEnabled(true);
    Bonjour1->Browsing_Start(QStringLiteral("_ssh._tcp"));
    application.WriteToLog(QStringLiteral("F_Princ opened"));
    GoDisabled = true;
    m_listBox3->setFocus();
    // A stored place that the screens attached now do not show whole gives
    // way to the nearest one they do.
    if (application.SavePositions)
        setGeometry(QRect(WindowPlace::nearestOnScreen(*this, QPoint(application.FPrincLeft, application.FPrincTop)),
                          size()));
    application.ChargeProfiles();
    OldIndex = DestKindComputer;
}

void F_Princ::Event_Activate()
{
    LB1ActivatedBD = BlueGradientFinder();
    update();
}

// The inactive selection background: 1 x 20 pixels, grey 180 at the top
// falling by 2.5 a row.
void F_Princ::Event_Deactivate()
{
    QImage picture(1, 20, QImage::Format_RGB32);
    {
        QPainter g(&picture);
        double grey = 180.0;
        for (int y = 0; y <= picture.height(); ++y) {
            const int t = int(grey);
            g.setPen(QColor(t, t, t));
            g.drawLine(0, y, picture.width(), y);
            grey -= 2.5;
        }
    }
    LB1ActivatedBD = std::make_shared<const QImage>(std::move(picture));
    update();
}

// Every move is kept, whether or not the position is restored at the next opening.
void F_Princ::Event_Moved()
{
    App &application = app();
    application.FPrincTop = geometry().top();
    application.FPrincLeft = geometry().left();
    application.SavePrefs();
}

void F_Princ::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow())
        Event_Activate();
    else
        Event_Deactivate();
}

// Moves of the shown window; not the one Qt sends ahead of showing it.
void F_Princ::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (isVisible())
        Event_Moved();
}

void F_Princ::closeEvent(QCloseEvent *event)
{
    event->accept();
    QCoreApplication::quit();
}

void F_Princ::StaticText5_Open()
{
    StaticText5->setText(Strings::Step2Str());
}

void F_Princ::StaticText6_Open()
{
    StaticText6->setText(Strings::Step3Str());
}

void F_Princ::StaticText4_Open()
{
    StaticText4->setText(Strings::Step1Str());
}
