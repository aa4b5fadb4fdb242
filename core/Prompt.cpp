/*
 * Shows messages and questions through Qt message boxes unless a replacement prompt is set. Both
 * boxes block in their own event loop until the user answers, so other events may be handled
 * before the call returns.
 */
#include "Prompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

class MessageBoxPrompt : public Prompt
{
public:
    void message(const QString &text) override
    {
        QMessageBox::warning(QApplication::activeWindow(), QApplication::applicationName(), text);
    }

    bool question(const QString &text, const QString &goOn, const QString &cancel) override
    {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), text, QMessageBox::NoButton,
                        QApplication::activeWindow());
        const QAbstractButton *accept = box.addButton(goOn, QMessageBox::AcceptRole);
        QPushButton *decline = box.addButton(cancel, QMessageBox::RejectRole);
        // Enter, Escape and closing the box all decline; going on takes a deliberate choice.
        box.setDefaultButton(decline);
        box.setEscapeButton(decline);
        box.exec();
        return box.clickedButton() == accept;
    }
};

// Not owned: it must stay alive until setPrompt is called again.
Prompt *installed = nullptr;

} // namespace

Prompt::~Prompt() = default;

bool Prompt::question(const QString &, const QString &, const QString &)
{
    return false;
}

Prompt &prompt()
{
    static MessageBoxPrompt messageBox;
    return installed ? *installed : messageBox;
}

void setPrompt(Prompt *replacement)
{
    installed = replacement;
}
