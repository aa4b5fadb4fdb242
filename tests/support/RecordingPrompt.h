#pragma once

#include "Prompt.h"

#include <QStringList>

// Answers the program's message boxes for as long as it lives, keeping the
// texts they showed.
class RecordingPrompt : public Prompt
{
public:
    RecordingPrompt() { setPrompt(this); }
    ~RecordingPrompt() override { setPrompt(nullptr); }

    void message(const QString &text) override { messages.append(text); }

    QStringList messages;
};
