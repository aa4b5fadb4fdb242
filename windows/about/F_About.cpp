/*
 * Builds the about window, with a main page and a credits page, and shows it. The constructor does
 * it all in order: window attributes, pages, controls, connections, texts, position, and last
 * Event_Open, which raises the previously front window and then shows this one. After that the
 * buttons drive it: two lead to transitions, one opens a mail to the contact address. Show only
 * brings the existing window forward.
 */
#include "F_About.h"

#include "ApplicationIconCanvas.h"
#include "ApplicationInfo.h"
#include "BuildSettings.h"
#include "FWLine.h"
#include "FilledRectangle.h"
#include "HUDButton.h"
#include "OpenWindows.h"
#include "PaintedCanvas.h"
#include "ScreenPlace.h"
#include "StaticText.h"
#include "Strings.h"
#include "SystemFont.h"
#include "mGraphics.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QUrl>

namespace {

QLabel *text(QWidget *page, const char *name, const QRect &place, const QFont &font, const QColor &colour,
             Qt::Alignment alignment)
{
    QLabel *made = makeStaticText(page, name, font, colour);
    made->setGeometry(place);
    made->setAlignment(alignment);
    return made;
}

// setAlignment replaces both directions at once, so each constant names a horizontal and a
// vertical flag.
const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
const Qt::Alignment leftAligned = Qt::AlignLeft | Qt::AlignVCenter;

HUDButton *button(QWidget *page, const char *name, const QRect &place)
{
    auto *made = new HUDButton(page);
    made->setObjectName(QLatin1String(name));
    made->setGeometry(place);
    return made;
}

} // namespace

F_About::F_About(TransitionMaker newTransition)
    : m_newTransition(std::move(newTransition))
    , PagePanel1(new QStackedWidget(this))
{
    // Closing deletes the object, so it must be made with new, and pointers to it are invalid
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // CustomizeWindowHint drops the default title bar buttons; only those named here are asked
    // for, so there is no minimise or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(227, 264);
    setAutoFillBackground(true);
    QPalette black = palette();
    // page1 has no background control of its own: its white texts are read against this black.
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    PagePanel1->setObjectName(QStringLiteral("PagePanel1"));
    // The panel is higher than the window, which cuts it off at 264. The lowest control,
    // Rectangle1, ends exactly there (136 + 128).
    PagePanel1->setGeometry(0, 0, 227, 389);
    auto *page0 = new QWidget;
    auto *page1 = new QWidget;
    // The stack takes ownership of the pages and shows the first one added, so the window opens on
    // page0, index 0.
    PagePanel1->addWidget(page0);
    PagePanel1->addWidget(page1);

    // In the order of creation: a later control lies above an earlier one.
    auto *rectangle = new FilledRectangle(page0, Qt::black, Qt::black);
    rectangle->setObjectName(QStringLiteral("Rectangle1"));
    rectangle->setGeometry(0, 136, 227, 128);
    StaticText4 = text(page0, "StaticText4", {0, 243, 227, 20}, systemFont(10), QColor(208, 208, 208), centred);
    StaticText4->setText(AboutNoticeText());
    StaticText1 = text(page0, "StaticText1", {0, 142, 227, 20}, systemFont(16, true), Qt::white, centred);
    StaticText2 = text(page0, "StaticText2", {0, 162, 227, 20}, systemFont(12), Qt::white, centred);
    // The lambda keeps a plain this; the canvas is a descendant of the window and goes away with
    // it.
    Canvas2 = new PaintedCanvas(page0, [this](QPainter &g) { Canvas2_Paint(g); });
    Canvas2->setObjectName(QStringLiteral("Canvas2"));
    Canvas2->setGeometry(0, 0, 227, 139);
    StaticText5 = text(page1, "StaticText5", {40, 16, 144, 20}, systemFont(14, true), Qt::white, centred);
    StaticText6 = text(page1, "StaticText6", {29, 48, 167, 129}, systemFont(12), Qt::white, Qt::AlignLeft | Qt::AlignTop);
    StaticText6->setWordWrap(true);
    StaticText7 = text(page1, "StaticText7", {14, 200, 197, 22}, systemFont(12), Qt::white, leftAligned);
    // Has to be made after Canvas2, which covers the same area and would otherwise hide the icon
    // under its gradient.
    Canvas3 = new ApplicationIconCanvas(page0);
    Canvas3->setObjectName(QStringLiteral("Canvas3"));
    Canvas3->setGeometry(46, 6, 128, 126);
    FWLine1 = new FWLine(page0);
    FWLine1->setObjectName(QStringLiteral("FWLine1"));
    FWLine1->setGeometry(0, 236, 227, 5);
    FWPushbutton3 = button(page0, "FWPushbutton3", {58, 184, 102, 19});
    FWPushbutton4 = button(page0, "FWPushbutton4", {58, 209, 102, 19});
    FWPushbutton5 = button(page1, "FWPushbutton5", {61, 234, 102, 19});
    connect(FWPushbutton3, &HUDButton::Action, this, &F_About::Transition1);
    connect(FWPushbutton4, &HUDButton::Action, this, &F_About::FWPushbutton4_Action);
    connect(FWPushbutton5, &HUDButton::Action, this, &F_About::Transition2);

    // What the controls show when they open.
    StaticText1->setText(ApplicationInfo::displayName());
    StaticText2->setText(Strings::VersionStr() + QLatin1Char(' ') + ApplicationInfo::longVersion());
    StaticText5->setText(Strings::ThanksToStr() + QStringLiteral(" :"));
    StaticText6->setText(creditsList(CreditedNames()));
    StaticText7->setText(AndThankYouStr() + QStringLiteral(" !"));
    FWPushbutton3->Caption = CreditsStr();
    FWPushbutton4->Caption = ContactStr();
    FWPushbutton5->Caption = BackStr();

    // The size is already fixed, so this only moves the content. On a 1920 by 1080 screen at the
    // origin it stands at 846, 408.
    setGeometry(QRect(centredOnMainScreen(size()), size()));
    // Comes last because it shows the window: controls, texts and position have to be ready.
    Event_Open();
}

// The window that was in front comes forward first (as the window opening
// is counted at the front, it is the window at index 1), then this one.
void F_About::Event_Open()
{
    // Stops at the first window that is not this one, wherever this one stands in the list; with
    // no other window, nothing is raised.
    for (QWidget *window : OpenWindows().list())
        if (window != this) {
            bringToFront(*window);
            break;
        }
    // Shown after the other window was raised, so that this one ends up above it.
    setVisible(true);
}

void F_About::Show()
{
    bringToFront(*this);
}

void F_About::Canvas2_Paint(QPainter &g)
{
    // The height is read at paint time, so the gradient follows the canvas: 139 pixels as the
    // constructor sets it.
    mGraphics::gradient(g, 0, Canvas2->height(), QColor(197, 197, 197), QColor(150, 150, 150));
}

// The user's mail program writes to the maker; whether one opened is not known.
void F_About::FWPushbutton4_Action()
{
    // The mailto scheme makes the desktop pick the mail program as handler.
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + ContactAddress()));
}
