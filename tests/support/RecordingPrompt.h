#pragma once

#include "Prompt.h"

#include <QStringList>

#include <functional>

// Answers the program's message boxes and questions for as long as it lives,
// keeping the texts they showed; questions get the answer `goOn`.
class RecordingPrompt : public Prompt
{
public:
    RecordingPrompt() { setPrompt(this); }
    ~RecordingPrompt() override { setPrompt(nullptr); }

    void message(const QString &text) override { messages.append(text); }
    bool question(const QString &text, const QString &goOnButton, const QString &) override
    {
        questions.append(text);
        goOnButtons.append(goOnButton);
        if (whileAsking)
            whileAsking();
        return goOn;
    }

    QStringList messages;
    QStringList questions;
    QStringList goOnButtons; // the caption of each question's button that goes on
    bool goOn = false;
    // Runs while a question waits for its answer.
    std::function<void()> whileAsking;
};
