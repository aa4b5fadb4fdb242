// Credits and Back turn the window over to the other page.

#include "F_About.h"

#include "PageFlip.h"
#include "Prompt.h"

#include <QStackedWidget>

F_About::TransitionMaker F_About::defaultTransition()
{
    return [](QWidget &window, int option) { return new PageFlip(window, option); };
}

void F_About::Transition1()
{
    turnTo(1, 1);
}

void F_About::Transition2()
{
    turnTo(0, 2);
}

bool F_About::isTurning() const
{
    return m_turn && m_turn->isRunning();
}

// The turn is prepared on the page shown, and runs once the window shows the
// new one. Without a turn, the page changes all the same.
void F_About::turnTo(int page, int option)
{
    PageFlip *turn = m_newTransition(*this, option);
    PagePanel1->setCurrentIndex(page);
    if (!turn) {
        prompt().message(QStringLiteral("Error creating the transition."));
        return;
    }
    m_turn = turn;
    turn->Invoke(1.0);
}
