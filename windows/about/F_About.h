#pragma once

#include "AuxiliaryWindows.h"
#include "WindowMenuWindow.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class ApplicationIconCanvas;
class FWLine;
class HUDButton;
class PageFlip;
class QLabel;
class QPainter;
class QStackedWidget;

// The about window: a black window of two pages. Page 0 shows the program's
// icon under a grey gradient header, its name and version, Credits and
// Contact buttons and a notice; page 1 thanks the credited people and has a
// Back button. Credits and Back turn the window over to the other page.
// Contact writes a mail to the maker. It is never listed in the Window menu.
class F_About : public QWidget, public AuxiliaryWindow, public WindowMenuWindow
{
    Q_OBJECT

public:
    // Prepares the turn of `window` with that option, as it shows now; none
    // when no turn can be made.
    using TransitionMaker = std::function<PageFlip *(QWidget &window, int option)>;

    explicit F_About(TransitionMaker newTransition = defaultTransition());

    // Brings the window to the front on the page it shows.
    void Show() override;

    bool ShowInMenu() const override { return false; }
    void setShowInMenu(bool) override {}

    // Turn the window over to the credits, and back to page 0.
    void Transition1();
    void Transition2();
    // A turn is under way.
    bool isTurning() const;

    // The window's texts in the user's language.
    static QString CreditsStr();
    static QString ContactStr();
    static QString BackStr();
    static QString AndThankYouStr();
    // One line "- " + name for each name, then one for the forum members.
    static QString creditsList(const QStringList &names);

    static TransitionMaker defaultTransition();

private:
    void Event_Open();
    void Canvas2_Paint(QPainter &g);
    void FWPushbutton4_Action();
    // Shows `page`, turning the window over with that option.
    void turnTo(int page, int option);

    TransitionMaker m_newTransition;
    QPointer<PageFlip> m_turn;

    QStackedWidget *PagePanel1;
    QLabel *StaticText4;
    QLabel *StaticText1;
    QLabel *StaticText2;
    QWidget *Canvas2;
    QLabel *StaticText5;
    QLabel *StaticText6;
    QLabel *StaticText7;
    ApplicationIconCanvas *Canvas3;
    FWLine *FWLine1;
    HUDButton *FWPushbutton3;
    HUDButton *FWPushbutton4;
    HUDButton *FWPushbutton5;
};
