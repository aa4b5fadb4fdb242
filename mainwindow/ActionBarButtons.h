#pragma once

#include "ActionBarGeometry.h"

#include <functional>

// How the action bar's four buttons follow a press. A button is held while
// the press began on it and the pointer is over it (drawn pressed; a release
// then acts on it); it is dragging from the press that began on it until the
// release, wherever the pointer goes. Between presses every flag is false.
struct ActionBarButtons
{
    bool AddDown = false;
    bool AddDragging = false;
    bool InfoPressed = false;
    bool InfoDragging = false;
    bool GoLeftDown = false;
    bool GoLeftDragging = false;
    bool GoRightDown = false;
    bool GoRightDragging = false;

    // A press on `button`. Only the copy buttons start dragging at once; the
    // add and info buttons do at the first movement.
    void press(ActionBarGeometry::Button button);
    // A movement of the held press; `over` tells whether the pointer is over
    // a button's drag area. A button is held again only by the press that
    // began on it.
    void drag(const std::function<bool(ActionBarGeometry::Button)> &over);
    void clear() { *this = ActionBarButtons(); }
};
