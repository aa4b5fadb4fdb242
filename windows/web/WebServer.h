#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QObject;

// Requests to the maker's web server. They all go through one network access
// manager, over plain HTTP, and each ends in time: a transfer that stalls is
// cancelled, and so is a reply that grows beyond what any answer of the
// server can need. A reply is deleted once it has finished.
namespace WebServer {

// "http://" + the server's address + `path` (which may hold a query).
QUrl url(const QString &path);

// Starts a GET; the reply belongs to `owner`, so that it is abandoned when
// `owner` goes away first.
QNetworkReply *get(const QString &path, QObject *owner);
// Starts a POST of an HTML form, already encoded. Nobody owns the reply: the
// form reaches the server whatever becomes of the window that sent it.
QNetworkReply *postForm(const QString &path, const QByteArray &encodedForm);

// True when the reply came to its end with a 2xx status and a body within
// bounds; ask before reading the body.
bool succeeded(const QNetworkReply &reply);
// Why a reply did not succeed, for the log: its HTTP status, else the
// network's reason.
QString failure(const QNetworkReply &reply);

// The one network access manager of the program.
QNetworkAccessManager &network();

// Tests point the requests at a server of their own ("127.0.0.1:port"); an
// empty address gives back the one the program was built with.
void setAddress(const QString &hostAndPort);

} // namespace WebServer
