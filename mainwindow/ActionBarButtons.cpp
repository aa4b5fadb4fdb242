/*
 * Turns presses, pointer movements and copy changes into held and dragging flags; a press records
 * the copy state that follow later compares with.
 */
#include "ActionBarButtons.h"

using ActionBarGeometry::Button;

void ActionBarButtons::press(Button button, bool copying)
{
    copyingAtPress = copying;
    switch (button) {
    case Button::Add:
        AddDown = true;
        break;
    case Button::Info:
        InfoPressed = true;
        break;
    case Button::Left:
        GoLeftDown = GoLeftDragging = true;
        break;
    case Button::Right:
        GoRightDown = GoRightDragging = true;
        break;
    case Button::None:
        break;
    }
}

void ActionBarButtons::drag(const std::function<bool(Button)> &over)
{
    // Dragging is taken from the held flag before that flag is worked out anew. In the other
    // order, an add or info press whose first movement left the button would be forgotten.
    AddDragging = AddDragging || AddDown;
    InfoDragging = InfoDragging || InfoPressed;
    GoLeftDragging = GoLeftDragging || GoLeftDown;
    GoRightDragging = GoRightDragging || GoRightDown;
    AddDown = AddDragging && over(Button::Add);
    InfoPressed = InfoDragging && over(Button::Info);
    GoLeftDown = GoLeftDragging && over(Button::Left);
    GoRightDown = !GoLeftDown && GoRightDragging && over(Button::Right);
}

void ActionBarButtons::follow(bool copying)
{
    if (copying == copyingAtPress)
        return;
    GoLeftDown = GoLeftDragging = false;
    GoRightDown = GoRightDragging = false;
}
