#pragma once

#include "WebServer.h"

#include "TestWebServer.h"

#include <QNetworkAccessManager>

// For as long as it lives, the program's requests for `target` fail in the
// way named: "refused" (nothing listens), "error" (status 500), "silent" (no
// answer within a transfer time-out made short for it) or "large" (an answer
// beyond the size any answer may have).
class WebFailure
{
public:
    WebFailure(TestWebServer &server, const QByteArray &target, const QString &failure)
        : m_server(server)
        , m_savedTimeout(WebServer::network().transferTimeout())
    {
        WebServer::network().setTransferTimeout(300);
        if (failure == QLatin1String("refused"))
            WebServer::setAddress(TestWebServer::refusedAddress());
        else if (failure == QLatin1String("error"))
            server.answer(target, {500, "1.0\\Internal Server Error"});
        else if (failure == QLatin1String("silent"))
            server.answer(target, {200, {}, true});
        else if (failure == QLatin1String("large"))
            server.answer(target, {200, "9.0\\" + QByteArray(300 * 1024, '1')});
        else
            qFatal("no such failure: %s", qPrintable(failure));
    }

    ~WebFailure()
    {
        WebServer::network().setTransferTimeout(m_savedTimeout);
        WebServer::setAddress(m_server.address());
    }

    WebFailure(const WebFailure &) = delete;
    WebFailure &operator=(const WebFailure &) = delete;

private:
    TestWebServer &m_server;
    int m_savedTimeout;
};
