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
    // Asks `text` with the buttons `goOn` and `cancel`, cancel being the
    // default; true once the user chose to go on. A prompt that only shows
    // messages declines, which leaves everything as it was.
    virtual bool question(const QString &text, const QString &goOn, const QString &cancel);
};

// The installed prompt; a message box unless a test installed another.
Prompt &prompt();
// Installs `replacement` (not owned); null restores the message box.
void setPrompt(Prompt *replacement);
