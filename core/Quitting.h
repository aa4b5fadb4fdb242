#pragma once

// The program's quit. Windows that do something on closing (a panel fades
// out) ask whether they close because the program quits.
namespace Quitting {

// True once the program has begun to quit; it stays true.
bool inProgress();

// Begins the quit: every window is closed, each seeing inProgress() true.
// The caller then ends the event loop.
void closeAllWindows();

} // namespace Quitting
