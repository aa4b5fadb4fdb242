#pragma once

#include <QString>

// The one way the program shows a modal message box, so that tests can answer
// in its place without blocking.
class Prompt
{
public:
    virtual ~Prompt();
    // Shows `text` and returns once the user has closed the box.
    virtual void message(const QString &text) = 0;
};

// The installed prompt; a message box unless a test installed another.
Prompt &prompt();
// Installs `replacement` (not owned); null restores the message box.
void setPrompt(Prompt *replacement);
