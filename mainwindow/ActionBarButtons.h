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
    // A copy ran when the press began: the copy buttons were the Stop button.
    bool copyingAtPress = false;

    // A press on `button`, `copying` telling whether a copy runs. Only the
    // copy buttons start dragging at once; the add and info buttons do at the
    // first movement.
    void press(ActionBarGeometry::Button button, bool copying);
    // A movement of the held press; `over` tells whether the pointer is over
    // a button's drag area. A button is held again only by the press that
    // began on it.
    void drag(const std::function<bool(ActionBarGeometry::Button)> &over);
    // Whether a copy runs now. Once a copy has started or ended since the
    // press began, the copy buttons under the pointer are other buttons: a
    // press held on them is let go.
    void follow(bool copying);
    void clear() { *this = ActionBarButtons(); }
};
