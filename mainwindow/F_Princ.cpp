#include "F_Princ.h"

#include "App.h"
#include "MenuBar1.h"
#include "Strings.h"
#include "UserAccounts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>

F_Princ::F_Princ()
{
    setWindowTitle(QStringLiteral("Brivel"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(230, 230, 230));
    setPalette(background);
    // The menu bar stands at the top of the window, above its 725 x 419 content.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    const QMenuBar *menuBar = MenuBar1().install(*this);
    setFixedSize(725, 419 + menuBar->sizeHint().height());
    m_listbox2.onChange = [this] { CheckPB1Enabling(); };

    App *app = App::instance();
    if (app && !app->hasOpened())
        connect(app, &App::opened, this, &F_Princ::Event_Open,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    else
        Event_Open();
}

void F_Princ::Event_Open()
{
    App *app = App::instance();
    fillSourceTree();
    show();
    MenuBar1().item(QStringLiteral("FileFermer")).setEnabled(true);
    if (app) {
        app->WriteToLog(QStringLiteral("F_Princ opened"));
        GoDisabled = true;
        app->ChargeProfiles();
    }
}

// Both headers expanded: the applications header, one row per application,
// the folders header, one row per folder, each check box showing its row's flag.
void F_Princ::fillSourceTree()
{
    m_listBox3.DeleteAllRows();
    const App *app = App::instance();
    if (!app)
        return;
    m_listBox3.AddRow({Strings::ApplicationsStr().toUpper()});
    for (qsizetype i = 0; i < app->Noms.size(); ++i) {
        m_listBox3.AddRow({app->Noms[i]});
        m_listBox3.setCellCheck(m_listBox3.ListCount() - 1, 0, app->AppToDo.value(i));
    }
    m_listBox3.AddRow({Strings::OthersStr().toUpper()});
    for (qsizetype i = 0; i < app->FolderName.size(); ++i) {
        m_listBox3.AddRow({app->FolderName[i]});
        m_listBox3.setCellCheck(m_listBox3.ListCount() - 1, 0, app->FolderToDo.value(i));
    }
}

bool F_Princ::isFolderAccountMove(qint32 kind) const
{
    return (kind == 1 && m_index == 3) || (kind == 3 && m_index == 1);
}

void F_Princ::TopBarGoesToIndex(qint32 kind)
{
    if (isFolderAccountMove(kind))
        GoToIndex(2);
    GoToIndex(kind);
}

void F_Princ::GoToIndex(qint32 kind)
{
    if (kind == m_index)
        return;
    if (!isFolderAccountMove(kind))
        m_index = kind;
    FillListBox();
}

void F_Princ::FillListBox()
{
    m_listbox2.DeleteAllRows();
    const App *app = App::instance();
    if (app) {
        switch (m_index) {
        case 1:
            for (qsizetype i = 0; i < app->DestFoldersNames.size(); ++i)
                m_listbox2.AddRow({app->DestFoldersNames[i], app->DestFoldersPaths.value(i)});
            setToolTip(Strings::HelpTagIndex1Str());
            break;
        case 2:
            for (int row = 0; row < BonjourTable.ListCount(); ++row)
                m_listbox2.AddRow({BonjourTable.Cell(row, 0)});
            for (const QString &address : app->IPs)
                m_listbox2.AddRow({address});
            setToolTip(Strings::HelpTagIndex2Str());
            break;
        case 3:
            for (const QString &account : UserAccounts::others())
                m_listbox2.AddRow({account});
            setToolTip(Strings::HelpTagIndex3Str());
            break;
        default:
            setToolTip(QString());
            break;
        }
    }
    CheckPB1Enabling();
}

void F_Princ::CheckPB1Enabling()
{
    App *app = App::instance();
    if (!app)
        return;
    app->SaveProfiles();
    const bool sourceTicked = app->AppToDo.contains(true) || app->FolderToDo.contains(true);
    GoDisabled = !(sourceTicked && m_index > 0 && m_listbox2.ListIndex() >= 0);
    update();
}

void F_Princ::Show()
{
    show();
    raise();
    activateWindow();
}

void F_Princ::closeEvent(QCloseEvent *event)
{
    event->accept();
    QCoreApplication::quit();
}
