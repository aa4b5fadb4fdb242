#pragma once

#include "AuxiliaryWindows.h"
#include "WindowMenuWindow.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <optional>

class AboutField;
class ApplicationIconCanvas;
class QLabel;
class QNetworkReply;
class QPushButton;

// The update window. A check asks the maker's web server for the latest
// version; when it is newer than the running one, the window shows itself
// with the new version, its news in the user's language and a Download
// button to the download page. It is made hidden, laid out and placed before
// it is ever shown, and it is never listed in the Window menu.
class F_NewVersion : public QWidget, public UpdateWindow, public WindowMenuWindow
{
    Q_OBJECT

public:
    F_NewVersion();

    void Show() override;
    void CheckForUpdatesNow(bool talkAboutMAJ) override;

    bool ShowInMenu() const override { return false; }
    void setShowInMenu(bool) override {}

    // The window's texts in the user's language.
    static QString DownloadStr();
    static QString CancelStr();
    static QString ErrorCheckingVersionStr();
    static QString NoNewerVersionStr();
    static QString AvailableStr();
    static QString WhatsNewStr();
    static QString ANewVersionOfStr();
    static QString IsAvailableStr();
    static QString SoftwareUpdateStr();

    // The current check was asked for by the user, who hears of every outcome.
    bool TalkAboutMAJ = false;
    // The download page of the newer version last shown.
    QString HomePage;

private:
    void Event_Open();
    // Places the controls for a window of that width; those locked to the
    // right follow it.
    void layOut(int width);
    // The download page as a web address; none when it is not one.
    std::optional<QUrl> downloadPage() const;
    void PushButton1_Action();
    void PushButton2_Action();
    void CheckVersionSocket_PageReceived(const QByteArray &body);
    void CheckVersionSocket_Error();
    // A check without news: the user hears `message` when they asked, and a
    // window that was never shown goes away.
    void endWithoutNews(const QString &message);

    ApplicationIconCanvas *Canvas1;
    QLabel *StaticText1;
    QLabel *VersionText;
    QLabel *StaticText3;
    AboutField *EditField1;
    QPushButton *PushButton1;
    QPushButton *PushButton2;
    // The update request waiting for its answer, if any.
    QPointer<QNetworkReply> m_waitingReply;
};
