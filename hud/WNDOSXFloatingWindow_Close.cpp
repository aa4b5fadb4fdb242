// Closing the panel: a fade-out of 0.3 s, then the close itself. When the
// program quits the panel closes at once.

#include "WNDOSXFloatingWindow.h"

#include "Quitting.h"

#include <QCloseEvent>
#include <QPropertyAnimation>

namespace {

const int fadeMilliseconds = 300;

} // namespace

bool WNDOSXFloatingWindow::isFading() const
{
    return m_fade != nullptr;
}

void WNDOSXFloatingWindow::closeEvent(QCloseEvent *event)
{
    if (m_fadeEnded || !isVisible() || Quitting::inProgress()) {
        if (m_fade) {
            delete m_fade;
            setWindowOpacity(m_opacityBeforeFade);
        }
        event->accept();
        return;
    }
    // The close waits for the end of the fade; a close asked for meanwhile
    // changes nothing.
    event->ignore();
    if (!m_fade)
        startFade();
}

void WNDOSXFloatingWindow::startFade()
{
    m_opacityBeforeFade = windowOpacity();
    m_fade = new QPropertyAnimation(this, "windowOpacity", this);
    m_fade->setDuration(fadeMilliseconds);
    m_fade->setEndValue(0.0);
    connect(m_fade, &QPropertyAnimation::finished, this, &WNDOSXFloatingWindow::endFade);
    m_fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void WNDOSXFloatingWindow::endFade()
{
    // The animation deletes itself once this returns.
    m_fade.clear();
    m_fadeEnded = true;
    close();
    m_fadeEnded = false;
    // Shown again, the panel is as opaque as it was.
    setWindowOpacity(m_opacityBeforeFade);
}
