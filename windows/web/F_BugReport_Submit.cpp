// Sending the report, and what the status line says of it.

#include "F_BugReport.h"

#include "ApplicationInfo.h"
#include "BugReportForm.h"
#include "BuildSettings.h"
#include "WebServer.h"

#include <QLabel>
#include <QLineEdit>
#include <QNetworkReply>
#include <QPlainTextEdit>

QString F_BugReport::report() const
{
    const QChar CR(13);
    return QStringLiteral("Le mail est : ") + EditField4->text() + CR + QStringLiteral("La version est : ")
        + ApplicationInfo::shortVersion() + CR + CR + QStringLiteral("Description du problème : ") + CR
        + EditField3->toPlainText();
}

// Each Submit posts a report of its own. The post goes on when the window
// closes; the status line shows the outcome while the window is open.
void F_BugReport::PushButton1_Action()
{
    StatusText->clear();
    const BugReportForm form{ContactAddress(), QStringLiteral("Rapport de bug pour ") + ApplicationInfo::displayName(),
                             report()};
    QNetworkReply *reply = WebServer::postForm(QStringLiteral("/sendmail.php"), form.encoded());
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        StatusText->setText(WebServer::succeeded(*reply) ? MailSentStr() : MailNotSentStr());
    });
}
