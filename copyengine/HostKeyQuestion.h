#pragma once

#include "RsyncOutput.h"

#include <functional>

class QWidget;

// The one way a copy asks the user whether to trust the key of a computer
// that ssh has not seen before, so that tests can answer in the user's place.
// Asking does not wait: the answer comes later, while the run waits for it.
class HostKeyQuestion
{
public:
    virtual ~HostKeyQuestion();
    // Shows the computer, its key's type and its fingerprint over `window`;
    // `answer` is called once, with true when the user trusts the key.
    virtual void ask(QWidget &window, const RsyncOutput::HostKey &key, std::function<void(bool trusted)> answer) = 0;
};

// The installed question; a modal dialog unless a test installed another.
HostKeyQuestion &hostKeyQuestion();
// Installs `replacement` (not owned); null restores the dialog.
void setHostKeyQuestion(HostKeyQuestion *replacement);
