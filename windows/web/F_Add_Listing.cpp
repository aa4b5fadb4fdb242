// The listing: the ids of the catalogue, then each entry in turn, one request
// at a time; an entry becomes a row when the source table lacks it.

#include "F_Add.h"

#include "App.h"
#include "CatalogueEntry.h"
#include "LogValue.h"
#include "ProgressWheel.h"
#include "Prompt.h"
#include "TextNumbers.h"
#include "WebServer.h"

#include <QListWidget>
#include <QNetworkReply>

namespace {

// Hands the reply's body to `received` when it succeeded, else the reply to `failed`.
template <typename Received, typename Failed>
void onAnswer(QNetworkReply *reply, class F_Add *window, Received received, Failed failed)
{
    QObject::connect(reply, &QNetworkReply::finished, window, [=] {
        if (WebServer::succeeded(*reply))
            (window->*received)(reply->readAll());
        else
            (window->*failed)(*reply);
    });
}

} // namespace

void F_Add::Event_Open()
{
    HTTPSocket3 = WebServer::get(QStringLiteral("/projets/Brivel/Mods/listids.php3"), this);
    onAnswer(HTTPSocket3, this, &F_Add::HTTPSocket3_PageReceived, &F_Add::HTTPSocket3_Error);
}

void F_Add::HTTPSocket3_PageReceived(const QByteArray &body)
{
    DLedContents = QString::fromUtf8(body);
    ListIDs();
}

void F_Add::HTTPSocket3_Error(const QNetworkReply &reply)
{
    ProgressWheel1->hide();
    m_app.WriteToLog(QStringLiteral("Catalogue: the list of applications could not be fetched: ")
                     + logValue(WebServer::failure(reply)));
    prompt().message(CatalogueErrorStr());
}

void F_Add::ListIDs()
{
    const QStringList fields = DLedContents.isEmpty() ? QStringList() : DLedContents.split(QLatin1Char(','));
    if (fields.size() < LastDone) {
        ProgressWheel1->hide();
        return;
    }
    // "007" and "7abc" both ask for entry 7; a field without a number for entry 0.
    m_requestedId = leadingInteger(fields[LastDone - 1]);
    HTTPSocket1 = WebServer::get(
        QStringLiteral("/projets/Brivel/Mods/getinfos.php3?id=") + QString::number(m_requestedId), this);
    onAnswer(HTTPSocket1, this, &F_Add::HTTPSocket1_PageReceived, &F_Add::HTTPSocket1_Error);
    ++LastDone;
    ProgressWheel1->show();
}

void F_Add::HTTPSocket1_PageReceived(const QByteArray &body)
{
    const CatalogueEntry entry(body);
    if (!entry.name.isEmpty() && !m_app.DefaultName.contains(entry.name, Qt::CaseInsensitive)) {
        if (const std::optional<QString> refusal = entry.refusal()) {
            m_app.WriteToLog(QStringLiteral("Catalogue: left out the application \"%1\", %2")
                                 .arg(logValue(entry.name), *refusal));
        } else {
            auto *row = new QListWidgetItem(entry.name, ListBox4);
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            row->setCheckState(Qt::Unchecked);
            row->setData(FinPathRole, entry.path);
        }
    }
    ListIDs();
}

// The entry is left out; the others still come.
void F_Add::HTTPSocket1_Error(const QNetworkReply &reply)
{
    m_app.WriteToLog(QStringLiteral("Catalogue: entry %1 could not be fetched: %2")
            .arg(QString::number(m_requestedId), logValue(WebServer::failure(reply))));
    ListIDs();
}

void F_Add::closeRequests()
{
    for (QNetworkReply *reply : {HTTPSocket1.data(), HTTPSocket3.data()}) {
        if (!reply)
            continue;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
    }
}
