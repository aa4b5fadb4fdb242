#include "WebServer.h"

#include "BuildSettings.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace {

// The server's answers are a few lines of text: a version with its news, a
// list of ids, a name and a path.
constexpr qint64 maximumReplySize = 256 * 1024;
// A transfer that receives nothing for this long is cancelled.
constexpr int transferTimeoutMs = 30 * 1000;

QString &addressOverride()
{
    static QString address;
    return address;
}

// A reply that came whole at once is over the limit all the same.
bool tooLarge(const QNetworkReply &reply)
{
    return reply.bytesAvailable() > maximumReplySize;
}

// Cancels the reply when it outgrows the limit, and deletes it once finished.
QNetworkReply *watched(QNetworkReply *reply)
{
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > maximumReplySize || total > maximumReplySize)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    return reply;
}

int httpStatus(const QNetworkReply &reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

namespace WebServer {

QUrl url(const QString &path)
{
    const QString address = addressOverride().isEmpty() ? WebServerAddress() : addressOverride();
    return QUrl(QStringLiteral("http://") + address + path);
}

QNetworkReply *get(const QString &path, QObject *owner)
{
    QNetworkReply *reply = watched(network().get(QNetworkRequest(url(path))));
    reply->setParent(owner);
    return reply;
}

QNetworkReply *postForm(const QString &path, const QByteArray &encodedForm)
{
    QNetworkRequest request(url(path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    return watched(network().post(request, encodedForm));
}

bool succeeded(const QNetworkReply &reply)
{
    const int status = httpStatus(reply);
    return reply.error() == QNetworkReply::NoError && status >= 200 && status < 300 && !tooLarge(reply);
}

QString failure(const QNetworkReply &reply)
{
    if (tooLarge(reply))
        return QStringLiteral("the answer is too large");
    const int status = httpStatus(reply);
    return status > 0 ? QStringLiteral("HTTP status %1").arg(status) : reply.errorString();
}

QNetworkAccessManager &network()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        manager = new QNetworkAccessManager(QCoreApplication::instance());
        manager->setTransferTimeout(transferTimeoutMs);
    }
    return *manager;
}

void setAddress(const QString &hostAndPort)
{
    addressOverride() = hostAndPort;
}

} // namespace WebServer
