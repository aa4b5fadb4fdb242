#pragma once

#include <QString>

class App;

// The application's menu commands, bound by menu item name. Choosing an item
// of MenuBar1 runs the command bound under the item's name. The help command
// "AideAfficherlaide" is bound like the others but no item carries its name.

// Binds the application's commands to their item names. The start-up calls it
// once, after making the application object and the menu bar; a later call
// replaces the bindings. `app` must outlive them.
void registerMenuCommands(App &app);

// Runs the command bound under `name` and gives its answer; false when no
// command is bound under that name.
bool runMenuCommand(const QString &name);
