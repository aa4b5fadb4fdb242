// The main window's construction: the window record, its controls and its opening.

#include "F_Princ.h"

#include "AccessibleParts.h"
#include "App.h"
#include "Bonjour.h"
#include "DestinationHeader.h"
#include "DestinationKindChooser.h"
#include "DestinationList.h"
#include "Exceptions.h"
#include "Fonts.h"
#include "LocalizedText.h"
#include "MenuBar1.h"
#include "OpenWindows.h"
#include "ProgressPacing.h"
#include "WindowBackground.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QSize contentSize(725, 419);
// The row height the framework gives a list that sets none.
constexpr int defaultRowHeight = 18;
// The period of the drawer's and the highlight's animation ticks.
constexpr int animationTick = 12;

template <typename Control>
Control *named(Control *control, const char *name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// A step caption on the page of PagePanel1; `geometry` is in window content coordinates.
QLabel *caption(QStackedWidget *panel, const char *name, const QRect &geometry)
{
    auto *control = named(new QLabel(panel->widget(0)), name);
    control->setGeometry(geometry.translated(-panel->pos()));
    control->setFont(Fonts::named(QStringLiteral("Lucida Grande"), 11));
    control->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    control->setWordWrap(true);
    control->setTextFormat(Qt::PlainText);
    QPalette black = control->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    control->setPalette(black);
    return control;
}

} // namespace

F_Princ::F_Princ()
    : m_pictures([] {
        const App *application = App::instance();
        return application ? application->MyResourcesFolder : QString();
    })
    , m_engine(*this, app())
{
    Layout();
    CreateControls();
    App &application = app();
    if (application.hasOpened())
        open();
    else
        connect(&application, &App::opened, this, &F_Princ::open,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

// A cell still being edited is committed as the window goes, when the window
// can no longer take it: the lists stop reporting to it first.
F_Princ::~F_Princ()
{
    m_listbox2->disconnect(this);
    m_listBox3->disconnect(this);
}

App &F_Princ::app()
{
    App *application = App::instance();
    if (!application)
        throw NilObjectException("no application object");
    return *application;
}

void F_Princ::Layout()
{
    setWindowTitle(QStringLiteral("Brivel"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setAutoFillBackground(true);
    // The window paints its own light look: the controls on it, the menu bar
    // among them, take the colours that go with a light background, whatever
    // the desktop's palette.
    setPalette(QPalette(QColor(230, 230, 230)));

    // The menu bar stands at the top of the window, above its content.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const QMenuBar *menuBar = MenuBar1().install(*this);
    m_content = named(new WindowBackground(this), "content");
    m_content->setFixedSize(contentSize);
    m_content->Paint = [this](QPainter &g) { Event_Paint(g); };
    layout->addWidget(m_content);
    setFixedSize(contentSize.width(), contentSize.height() + menuBar->sizeHint().height());
}

void F_Princ::CreateControls()
{
    _CreateControls0();
}

void F_Princ::_CreateControls0()
{
    Bonjour1 = named(new Bonjour(this), "Bonjour1");
    connect(Bonjour1, &Bonjour::Browsing_Removed, this, &F_Princ::Bonjour1_Browsing_Removed);
    connect(Bonjour1, &Bonjour::Browsing_Resolved, this, &F_Princ::Bonjour1_Browsing_Resolved);
    connect(Bonjour1, &Bonjour::unavailable, this, &F_Princ::Bonjour1_Unavailable);

    ContextualMenu1 = named(new QMenu(this), "ContextualMenu1");
    connect(ContextualMenu1, &QMenu::triggered, this,
            [this](const QAction *item) { ContextualMenu1_Action(item->text()); });

    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(animationTick);
    connect(Timer1, &QTimer::timeout, this, &F_Princ::Timer1_Action);

    // The table of discovered computers, above the window's top edge: never seen.
    m_bonjourList = named(new ListBox(3, defaultRowHeight, m_content), "BonjourList");
    m_bonjourList->setGeometry(480, -133, 100, 100);
    m_bonjourList->setFocusPolicy(Qt::NoFocus);
    m_bonjourList->hide();
    m_bonjourList->setListName(localizedText("F_Princ.DiscoveredComputersNameStr", "Discovered computers"));

    Timer2 = named(new QTimer(this), "Timer2");
    Timer2->setInterval(animationTick);
    connect(Timer2, &QTimer::timeout, this, &F_Princ::Timer2_Action);

    PagePanel1 = named(new QStackedWidget(m_content), "PagePanel1");
    PagePanel1->setGeometry(205, 253, 520, 136);
    PagePanel1->addWidget(new QWidget);
    StaticText5 = caption(PagePanel1, "StaticText5", QRect(390, 345, 150, 37));
    StaticText6 = caption(PagePanel1, "StaticText6", QRect(558, 345, 150, 37));
    StaticText4 = caption(PagePanel1, "StaticText4", QRect(222, 345, 150, 37));

    m_listBox3 = named(new SourceTree(LB1ActivatedBD, m_content), "ListBox3");
    m_listBox3->setGeometry(-1, -1, 206, 390);
    m_listBox3->setFont(Fonts::named(QStringLiteral("System"), 12));
    m_listBox3->setListName(localizedText("F_Princ.SourcesNameStr", "Sources"));
    m_listBox3->MouseDown = [this](int x, int y) { return ListBox3_MouseDown(x, y); };
    connect(m_listBox3, &SourceTree::MouseDrag, this, &F_Princ::ListBox3_MouseDrag);
    connect(m_listBox3, &SourceTree::MouseUp, this, &F_Princ::ListBox3_MouseUp);
    connect(m_listBox3, &ListBox::ExpandRow, this, &F_Princ::ListBox3_ExpandRow);
    connect(m_listBox3, &ListBox::CellAction, this, &F_Princ::ListBox3_CellAction);
    connect(m_listBox3, &ListBox::KeyDown, this, &F_Princ::ListBox3_KeyDown);

    // The destination list starts at the right edge, under the top bar's
    // last pixel column, and slides in with the drawer.
    m_listbox2 = named(new DestinationList(m_content), "Listbox2");
    m_listbox2->setGeometry(724, 21, 202, 201);
    m_listbox2->setListName(localizedText("F_Princ.DestinationsNameStr", "Destinations"));
    // Out of sight until the drawer opens: no stop for Tab until then.
    m_listbox2->setFocusPolicy(Qt::NoFocus);
    connect(m_listbox2, &ListBox::Change, this, &F_Princ::Listbox2_Change);
    connect(m_listbox2, &DestinationList::CellClick, this, &F_Princ::Listbox2_CellClick);
    connect(m_listbox2, &ListBox::CellAction, this, &F_Princ::Listbox2_CellAction);
    connect(m_listbox2, &ListBox::KeyDown, this, &F_Princ::Listbox2_KeyDown);
    connect(m_listbox2, &ListBox::EditCanceled, this, &F_Princ::Listbox2_EditCanceled);

    Bottombar = named(new ActionBar(m_pictures, [this] { return actionBarState(); }, m_content), "Bottombar");
    Bottombar->setGeometry(-1, 388, 726, 32);
    Bottombar->MouseDown = [this](int x, int y) { return Bottombar_MouseDown(x, y); };
    connect(Bottombar, &Canvas::MouseDrag, this, &F_Princ::Bottombar_MouseDrag);
    connect(Bottombar, &Canvas::MouseUp, this, &F_Princ::Bottombar_MouseUp);
    connect(Bottombar, &ActionBar::layoutChanged, this, &F_Princ::placeProgressBar);

    TopBar = named(new DestinationKindChooser(m_pictures, [this] { return chooserState(); }, m_content), "TopBar");
    TopBar->setGeometry(205, -1, 520, 223);
    TopBar->MouseDown = [this](int x, int y) { return TopBar_MouseDown(x, y); };
    // The destination list's header, just outside the right edge until the drawer opens.
    Canvas1 = named(new DestinationHeader(m_index, m_content), "Canvas1");
    Canvas1->setGeometry(725, -1, 200, 23);

    // Below the window's bottom edge until a copy shows it in the action bar.
    ProgressBar2 = named(new QProgressBar(m_content), "ProgressBar2");
    ProgressBar2->setGeometry(446, 506, 100, 13);
    ProgressBar2->setRange(0, 0);
    ProgressBar2->setValue(0);
    ProgressBar2->setTextVisible(false);
    ProgressBar2->setAccessibleName(localizedText("F_Princ.ProgressNameStr", "Copy progress"));
    ProgressBar2->hide();
    m_progressPacing = new ProgressPacing(*ProgressBar2);

    // The presses the controls leave to the window: the add-destination button.
    m_content->MouseDown = [this](int x, int y) { return Event_MouseDown(x, y); };
    setAccessibleParts(
        *m_content, [this] { return backgroundParts(); }, [this](QPoint at) { m_content->click(at); });
    connect(m_content, &WindowBackground::MouseDrag, this, &F_Princ::Event_MouseDrag);
    connect(m_content, &WindowBackground::MouseUp, this, &F_Princ::Event_MouseUp);
}

void F_Princ::open()
{
    ContextualMenu1_Open();
    StaticText5_Open();
    StaticText6_Open();
    StaticText4_Open();
    ListBox3_Open();
    show();
    Event_Open();
}

void F_Princ::Show()
{
    bringToFront(*this);
}
