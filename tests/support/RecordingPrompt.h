#pragma once

#include "Prompt.h"

#include <QStringList>

// Answers the program's message boxes and questions for as long as it lives,
// keeping the texts they showed; questions get the answer `goOn`.
class RecordingPrompt : public Prompt
{
public:
    RecordingPrompt() { setPrompt(this); }
    ~RecordingPrompt() override { setPrompt(nullptr); }

    void message(const QString &text) override { messages.append(text); }
    bool question(const QString &text, const QString &, const QString &) override
    {
        questions.append(text);
        return goOn;
    }

    QStringList messages;
    QStringList questions;
    bool goOn = false;
};
