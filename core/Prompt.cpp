#include "Prompt.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class MessageBoxPrompt : public Prompt
{
public:
    void message(const QString &text) override
    {
        QMessageBox::warning(QApplication::activeWindow(), QApplication::applicationName(), text);
    }
};

Prompt *installed = nullptr;

} // namespace

Prompt::~Prompt() = default;

Prompt &prompt()
{
    static MessageBoxPrompt messageBox;
    return installed ? *installed : messageBox;
}

void setPrompt(Prompt *replacement)
{
    installed = replacement;
}
