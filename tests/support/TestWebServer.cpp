/*
 * A small HTTP server driven by the event loop of the test. Bytes gather per socket in m_received
 * until wholeRequest finds a complete request; readFrom then records it, looks up its reply and,
 * unless that is silent, schedules respond, which writes the answer and closes. A socket stays in
 * m_waiting from its request to its answer, and that set is what overlapping is counted from.
 * Replies must be set before the request for them arrives.
 */
#include "TestWebServer.h"

#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

namespace {

// The request in `bytes` once it has come whole: the request line, the
// headers and as many bytes of body as Content-Length gives.
std::optional<TestWebServer::Request> wholeRequest(const QByteArray &bytes)
{
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    // Splitting at the line feed leaves a carriage return on each line, which the trimming below
    // removes.
    const QList<QByteArray> lines = bytes.left(headEnd).split('\n');
    TestWebServer::Request request;
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // A line without a colon, or with nothing before it, is skipped.
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    // The 4 is the blank line's "\r\n\r\n". With headEnd 33, Content-Length 5 and 40 bytes
    // received, 40 - 37 = 3 body bytes are there, so the caller waits for more.
    if (bytes.size() - (headEnd + 4) < length)
        return std::nullopt;
    request.body = bytes.mid(headEnd + 4, length);
    return request;
}

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

TestWebServer::TestWebServer()
{
    QVERIFY2(m_server.listen(QHostAddress::LocalHost),
             qPrintable(QStringLiteral("the test web server cannot listen on 127.0.0.1: ") + m_server.errorString()));
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // Both containers are keyed by the socket's pointer, so its entries must go with it; a
            // later socket could get the same address.
            connect(socket, &QObject::destroyed, this, [this, socket] {
                m_received.remove(socket);
                m_waiting.remove(socket);
            });
        }
    });
}

QString TestWebServer::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort());
}

QString TestWebServer::refusedAddress()
{
    // The system hands out a free port, which is released again before the address is returned.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    return QStringLiteral("127.0.0.1:%1").arg(port);
}

void TestWebServer::answer(const QByteArray &target, const Reply &reply)
{
    m_replies.insert(target, reply);
}

QList<QByteArray> TestWebServer::targets() const
{
    QList<QByteArray> all;
    for (const Request &request : requests)
        all.append(request.target);
    return all;
}

void TestWebServer::readFrom(QTcpSocket *socket)
{
    QByteArray &bytes = m_received[socket];
    bytes += socket->readAll();
    const std::optional<Request> request = wholeRequest(bytes);
    if (!request)
        return;
    bytes.clear();
    requests.append(*request);
    // Checked before this socket joins the set, so a request does not count as overlapping itself.
    if (!m_waiting.isEmpty())
        ++overlapping;
    m_waiting.insert(socket);
    const Reply reply = m_replies.value(request->target, Reply{404, "Not Found"});
    // The socket is the timer's context, so the answer is dropped if the connection goes during
    // the delay.
    if (!reply.silent)
        QTimer::singleShot(m_delay, socket, [this, socket, reply] { respond(socket, reply); });
}

void TestWebServer::respond(QTcpSocket *socket, const Reply &reply)
{
    m_waiting.remove(socket);
    socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reason(reply.status) + "\r\n"
                  + "Content-Type: text/plain; charset=utf-8\r\n" + "Content-Length: "
                  + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body);
    // Qt closes the connection only after the pending bytes are written.
    socket->disconnectFromHost();
}
