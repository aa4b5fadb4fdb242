#include "F_Prefs.h"

#include "App.h"
#include "FilledRectangle.h"
#include "MenuBar1.h"
#include "OpenWindows.h"
#include "RequiredApp.h"
#include "ScreenPlace.h"
#include "StaticText.h"
#include "StdMenuStrings.h"
#include "Strings.h"
#include "SystemFont.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <QToolBar>

namespace {

// The page panel reaches past the content's edges; the controls' places are
// given in the content's coordinates.
const QRect pagePanel(-3, -4, 570, 239);

template <typename Control>
Control *placed(Control *control, const QRect &inContent)
{
    control->setGeometry(inContent.translated(-pagePanel.topLeft()));
    return control;
}

QLabel *label(QWidget *page, const char *name, const QRect &inContent)
{
    return placed(makeLabel(page, name, Qt::AlignRight), inContent);
}

QCheckBox *box(QWidget *page, const char *name, const QRect &inContent)
{
    auto *made = placed(new QCheckBox(page), inContent);
    made->setObjectName(QLatin1String(name));
    made->setFont(systemFont(12));
    return made;
}

} // namespace

F_Prefs::F_Prefs()
    : m_app(requiredApp())
    , m_content(new QWidget(this))
    , PrefsToolbar1(new QToolBar(this))
    , PP_Page(new QStackedWidget(m_content))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    // No menu to hide the toolbar with.
    setContextMenuPolicy(Qt::PreventContextMenu);
    MenuBar1().install(*this);

    PrefsToolbar1->setObjectName(QStringLiteral("PrefsToolbar1"));
    PrefsToolbar1->setMovable(false);
    PrefsToolbar1->setFloatable(false);
    PrefsToolbar1->setIconSize(QSize(32, 32));
    PrefsToolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    addToolBar(PrefsToolbar1);
    connect(PrefsToolbar1, &QToolBar::actionTriggered, this, &F_Prefs::PrefsToolbar1_Action);

    m_content->setObjectName(QStringLiteral("content"));
    m_content->setFixedSize(contentSize);
    setCentralWidget(m_content);
    PP_Page->setObjectName(QStringLiteral("PP_Page"));
    PP_Page->setGeometry(pagePanel);
    auto *general = new QWidget;
    PP_Page->addWidget(general);

    StaticText1 = label(general, "StaticText1", {13, 14, 191, 20});
    CheckBox1 = box(general, "CheckBox1", {207, 15, 266, 20});
    CheckBox2 = box(general, "CheckBox2", {207, 39, 266, 20});
    // A grey band across the window, a line above and below it; what stands
    // on it takes the colours of a light background, whatever the desktop's.
    const QColor bandFill(224, 224, 224);
    placed(new FilledRectangle(general, bandFill, QColor(212, 212, 212)), {-3, 65, 553, 32})
        ->setObjectName(QStringLiteral("Rectangle1"));
    StaticText2 = label(general, "StaticText2", {13, 71, 191, 20});
    CheckBox3 = box(general, "CheckBox3", {207, 71, 266, 20});
    for (QWidget *onBand : std::initializer_list<QWidget *>{StaticText2, CheckBox3})
        onBand->setPalette(QPalette(bandFill));
    StaticText3 = label(general, "StaticText3", {13, 104, 191, 20});
    CheckBox4 = box(general, "CheckBox4", {207, 103, 266, 20});

    m_bindings = {
        {CheckBox1, &App::CheckUpdatesOnStartup},
        {CheckBox2, &App::SavePositions},
        {CheckBox3, &App::SaveState},
        {CheckBox4, &App::GrowlEnabled},
    };
    // A click changes a box; its value set from the preferences does not.
    for (const Binding &binding : m_bindings)
        connect(binding.box, &QCheckBox::clicked, this,
                [this, preference = binding.preference](bool checked) { CheckBox_Action(preference, checked); });

    // What the controls show when they open.
    PrefsToolbar1_Open();
    StaticText1->setText(Strings::OnLaunchStr() + QStringLiteral(" :"));
    CheckBox1->setText(Strings::CheckUpdatesOnStartupStr());
    CheckBox2->setText(Strings::RememberWindowsPositionsStr());
    StaticText3->setText(Strings::WhenTheCopyEndsStr() + QStringLiteral(" :"));
    CheckBox4->setText(Strings::EnableGrowlStr());
    CheckBox3->setText(Strings::SaveTheCurrentWindowStateStr());
    StaticText2->setText(Strings::OnCloseStr() + QStringLiteral(" :"));

    outlineBoxes();

    // The window takes the size of its menu bar, toolbar and content, and keeps it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    Event_Open();
}

// Styles draw a box's outline a shade darker than the window, which a dark
// window swallows: there the boxes outline in a shade of the text's colour.
void F_Prefs::outlineBoxes()
{
    for (QCheckBox *box : {CheckBox1, CheckBox2, CheckBox4}) {
        QPalette colours = palette();
        if (colours.color(QPalette::Window).lightness() < 128)
            colours.setColor(QPalette::Window, colours.color(QPalette::WindowText));
        box->setPalette(colours);
    }
}

void F_Prefs::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        outlineBoxes();
}

void F_Prefs::Event_Open()
{
    setWindowTitle(StdMenuStrings::PreferencesStr());
    DisplayPrefs();
    const QPoint contentPlace = highOnMainScreen(contentSize);
    setGeometry(QRect(contentPlace - m_content->mapTo(this, QPoint(0, 0)), size()));
    MenuBar1().item(QStringLiteral("FileFermer")).setEnabled(true);
    setVisible(true);
}

void F_Prefs::DisplayPrefs()
{
    for (const Binding &binding : m_bindings)
        binding.box->setChecked(m_app.*binding.preference);
}

void F_Prefs::Show()
{
    bringToFront(*this);
}

void F_Prefs::CheckBox_Action(bool App::*preference, bool value)
{
    m_app.*preference = value;
    m_app.SavePrefs();
}
