#pragma once

#include "AuxiliaryWindows.h"

#include <QPointer>
#include <QWidget>

class App;
class ProgressWheel;
class QListWidget;
class QNetworkReply;
class QPushButton;

// The catalogue of further applications: a sheet over the main window that
// lists the applications of the maker's catalogue which the source table
// does not hold yet, each with a check box. It fetches the list of entry ids,
// then each entry, one request at a time. OK adds the ticked applications to
// the source table, saves "Sources.xml" and rebuilds the applications of the
// source tree; Cancel leaves everything as it was. Both close the sheet.
class F_Add : public QWidget, public AuxiliaryWindow
{
    Q_OBJECT

public:
    F_Add();

    void Show() override;

    // Told when the list of entries cannot be fetched.
    static QString CatalogueErrorStr();

    // The id-list reply as received: ids separated by ",".
    QString DLedContents;
    // The number of the next field of DLedContents to ask for, from 1.
    qint32 LastDone = 1;

private:
    void Event_Open();
    // Asks for the next entry, or ends the listing when there is none.
    void ListIDs();
    void HTTPSocket3_PageReceived(const QByteArray &body);
    void HTTPSocket3_Error(const QNetworkReply &reply);
    void HTTPSocket1_PageReceived(const QByteArray &body);
    void HTTPSocket1_Error(const QNetworkReply &reply);
    void PushButton1_Action();
    void PushButton2_Action();
    // Abandons the requests still outstanding; their answers are not handled.
    void closeRequests();

    // Where a row of ListBox4 keeps the application's data folder.
    static constexpr int FinPathRole = Qt::UserRole;

    App &m_app;
    QListWidget *ListBox4;
    QPushButton *PushButton1;
    QPushButton *PushButton2;
    ProgressWheel *ProgressWheel1;
    // The outstanding entry request, and the id-list request.
    QPointer<QNetworkReply> HTTPSocket1;
    QPointer<QNetworkReply> HTTPSocket3;
    // The id of the outstanding entry request, for the log.
    qint32 m_requestedId = 0;
};
