#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// A web server for tests, on 127.0.0.1 and a free port. It answers each
// request target ("/path?query") with the reply set for it, "404 Not Found"
// otherwise, and closes the connection after each answer. It records every
// request it gets, and notes a request that arrives while an earlier one
// still waits for its answer.
class TestWebServer : public QObject
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray target;
        // Header names in lower case.
        QHash<QByteArray, QByteArray> headers;
        QByteArray body;
    };

    struct Reply
    {
        int status = 200;
        QByteArray body;
        // Keep the connection open and never answer.
        bool silent = false;
    };

    TestWebServer();

    // "127.0.0.1:port", as the program's server address.
    QString address() const;
    // An address where nothing listens: connections to it are refused.
    static QString refusedAddress();

    void answer(const QByteArray &target, const Reply &reply);
    // Every answer waits this long, so that a request sent before the answer
    // to the one before it is seen overlapping.
    void setDelay(int milliseconds) { m_delay = milliseconds; }

    QList<QByteArray> targets() const;

    QList<Request> requests;
    // Requests that came while an earlier one had not been answered yet.
    int overlapping = 0;

private:
    void readFrom(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const Reply &reply);

    QTcpServer m_server;
    QHash<QByteArray, Reply> m_replies;
    QHash<QTcpSocket *, QByteArray> m_received;
    int m_delay = 0;
    // Connections whose request has not been answered yet.
    QSet<QTcpSocket *> m_waiting;
};
