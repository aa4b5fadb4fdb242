// The update check: the request, and what its answer or its failure shows.

#include "F_NewVersion.h"

#include "AboutField.h"
#include "App.h"
#include "ApplicationInfo.h"
#include "LogValue.h"
#include "Prompt.h"
#include "Strings.h"
#include "TextNumbers.h"
#include "UpdateReply.h"
#include "VersionNumber.h"
#include "WebServer.h"

#include <QLabel>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>

// One check at a time, on one request: a check asked for while one waits
// only decides how its answer is told.
void F_NewVersion::CheckForUpdatesNow(bool talkAboutMAJ)
{
    TalkAboutMAJ = talkAboutMAJ;
    if (m_waitingReply)
        return;
    // A debug build asks about the program it is a build of.
    QString name = ApplicationInfo::displayName();
    if (name.endsWith(QLatin1String(".debug")))
        name.chop(6);
    QNetworkReply *reply = WebServer::get(QStringLiteral("/Lastv") + name, this);
    m_waitingReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        m_waitingReply.clear();
        // The reply outlives this window from here on, since a box told of
        // its answer may see the window closed.
        reply->setParent(nullptr);
        if (WebServer::succeeded(*reply))
            CheckVersionSocket_PageReceived(reply->readAll());
        else
            CheckVersionSocket_Error();
    });
}

void F_NewVersion::CheckVersionSocket_PageReceived(const QByteArray &body)
{
    const UpdateReply reply(QString::fromUtf8(body));
    if (!isNewerVersion(ApplicationInfo::shortVersion(), reply.version())) {
        endWithoutNews(NoNewerVersionStr() + QLatin1Char(' ') + ApplicationInfo::displayName() + QLatin1Char(' ')
                       + AvailableStr());
        return;
    }
    Show();
    HomePage = reply.downloadPage();
    const bool webPage = downloadPage().has_value();
    PushButton1->setEnabled(webPage);
    if (!webPage && !HomePage.isEmpty()) {
        if (App *app = App::instance())
            app->WriteToLog(QStringLiteral("The download page is not a web page: ") + logValue(HomePage));
    }
    EditField1->setPlainText(reply.news(leadingInteger(Strings::LangNumber())));
    VersionText->setText(Strings::VersionStr() + QLatin1Char(' ') + reply.version());
}

void F_NewVersion::CheckVersionSocket_Error()
{
    endWithoutNews(ErrorCheckingVersionStr());
}

void F_NewVersion::endWithoutNews(const QString &message)
{
    if (TalkAboutMAJ) {
        // The box waits for the user on the event loop, where this window may close.
        const QPointer<F_NewVersion> window(this);
        prompt().message(message);
        if (!window)
            return;
    }
    if (isHidden())
        close();
}
