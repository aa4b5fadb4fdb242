/*
 * Puts the question through the installed replacement, or else through one shared dialog object
 * that opens a new message box each time. The callback lives in the box's connection, so the
 * shared object keeps no state between questions.
 */
#include "HostKeyQuestion.h"

#include "CopyEngineTexts.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// A modal dialog that answers once it is closed; "No" unless the user chose "Yes".
class HostKeyDialog : public HostKeyQuestion
{
public:
    void ask(QWidget &window, const RsyncOutput::HostKey &key, std::function<void(bool)> answer) override
    {
        auto *box = new QMessageBox(QMessageBox::Question, QApplication::applicationName(),
                                    CopyEngineTexts::TrustHostKeyStr(key), QMessageBox::Yes | QMessageBox::No, &window);
        box->setDefaultButton(QMessageBox::No);
        box->setWindowModality(Qt::ApplicationModal);
        // show() returns at once, so the box must outlive this call and delete itself later.
        box->setAttribute(Qt::WA_DeleteOnClose);
        // Escape ends here too, as No.
        QObject::connect(box, &QMessageBox::finished, box,
                         [answer = std::move(answer)](int button) { answer(button == QMessageBox::Yes); });
        box->show();
    }
};

HostKeyQuestion *installed = nullptr;

} // namespace

HostKeyQuestion::~HostKeyQuestion() = default;

HostKeyQuestion &hostKeyQuestion()
{
    static HostKeyDialog dialog;
    return installed ? *installed : dialog;
}

void setHostKeyQuestion(HostKeyQuestion *replacement)
{
    installed = replacement;
}
