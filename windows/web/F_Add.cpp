/*
 * Builds the sheet over the main window and turns its ticked rows into entries of the source
 * table. The constructor sets up the controls and then sends the first request, so rows arrive one
 * by one from the event loop while the sheet may already be in use. OK can therefore be pressed
 * before the listing has ended, and it takes the rows listed by then. Both buttons drop the
 * outstanding requests before they close the sheet.
 */
#include "F_Add.h"

#include "App.h"
#include "DefaultButton.h"
#include "LocalizedText.h"
#include "MainWindowServices.h"
#include "OpenWindows.h"
#include "ProgressWheel.h"
#include "RequiredApp.h"
#include "Strings.h"
#include "SystemFont.h"

#include <QListWidget>
#include <QPushButton>

F_Add::F_Add()
    : QWidget(&F_Princ().widget(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                       | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
    , m_app(requiredApp())
    , ListBox4(new QListWidget(this))
    , PushButton1(new QPushButton(this))
    , PushButton2(new QPushButton(this))
    , ProgressWheel1(new ProgressWheel(this))
{
    // Both button handlers end in close(), which also deletes the sheet, so they do nothing with
    // it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(QStringLiteral("Add"));
    setFixedSize(429, 250);

    ListBox4->setObjectName(QStringLiteral("ListBox4"));
    ListBox4->setGeometry(-1, -1, 431, 210);
    ListBox4->setFont(systemFont());
    ListBox4->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox4->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(329, 217, 80, 20);
    PushButton1->setText(QStringLiteral("OK"));
    makeDefaultButton(*PushButton1);
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    PushButton2->setGeometry(237, 217, 80, 20);
    ProgressWheel1->setObjectName(QStringLiteral("ProgressWheel1"));
    ProgressWheel1->setGeometry(15, 220, 16, 16);
    connect(PushButton1, &QPushButton::clicked, this, &F_Add::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &F_Add::PushButton2_Action);

    PushButton2->setText(Strings::CancelStr());
    Event_Open();
}

QString F_Add::CatalogueErrorStr()
{
    return localizedText("F_Add.CatalogueErrorStr",
                         "Impossible to get the list of applications due to a connection error");
}

// A sheet hangs from the top of its window, across the middle.
void F_Add::Show()
{
    const QRect main = parentWidget()->geometry();
    // With a main window 900 wide at x = 100, the sheet, 429 wide, goes to x = 100 + 471 / 2 =
    // 335. Over a narrower window the offset is negative and the sheet overhangs both sides.
    move(main.x() + (main.width() - width()) / 2, main.y());
    bringToFront(*this);
}

// The ticked applications become the last rows of the source table, unticked,
// in the order of the list; the applications of the source tree are built anew.
void F_Add::PushButton1_Action()
{
    closeRequests();
    for (int row = 0; row < ListBox4->count(); ++row) {
        const QListWidgetItem *item = ListBox4->item(row);
        if (item->checkState() != Qt::Checked)
            continue;
        // The four lists run in parallel: an application has the same index in each, so a row must
        // append to all of them.
        m_app.DefaultName.append(item->text());
        m_app.Noms.append(item->text());
        m_app.FinPath.append(item->data(FinPathRole).toString());
        m_app.AppToDo.append(false);
    }
    m_app.WriteExternalApps();
    ListBoxServices &sources = F_Princ().ListBox3();
    // Row 0 is closed and opened again so that its applications are rebuilt from the lengthened
    // lists.
    sources.setExpanded(0, false);
    sources.setExpanded(0, true);
    close();
}

void F_Add::PushButton2_Action()
{
    closeRequests();
    close();
}
