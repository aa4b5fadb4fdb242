#pragma once

#include "WebServer.h"

#include "RecordingPrompt.h"
#include "StartedApp.h"
#include "TestHome.h"
#include "TestWebServer.h"

// What a test of a window that talks to the maker's web server starts from:
// a fresh home, a started application, a web server of the test's own that
// the program's requests go to, and a prompt that answers the message boxes.
struct WebWindowFixture
{
    WebWindowFixture() { WebServer::setAddress(server.address()); }
    ~WebWindowFixture() { WebServer::setAddress({}); }

    TestHome home;
    StartedApp started;
    TestWebServer server;
    RecordingPrompt prompt;
};
