/*
 * Lets Return and Enter click a button through an event filter on its window.
 */
#include "DefaultButton.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// Watches the window for keys its controls left; it goes away with the button.
class ReturnClicksButton : public QObject
{
public:
    explicit ReturnClicksButton(QPushButton &button)
        : QObject(&button)
        , m_button(button)
    {
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        // With the button disabled the key is passed on instead of being swallowed.
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !m_button.isEnabled())
            return false;
        m_button.click();
        return true;
    }

private:
    QPushButton &m_button;
};

} // namespace

void makeDefaultButton(QPushButton &button)
{
    button.setDefault(true);
    // The window is looked up now, so the button must already be in its final window.
    button.window()->installEventFilter(new ReturnClicksButton(button));
}
