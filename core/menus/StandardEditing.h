#pragma once

#include <QKeySequence>

// Hands the focused widget the key of a standard editing command (copy,
// paste, select all...), so an Edit-menu item does what its key does there.
// Does nothing when no widget has the focus.
void sendStandardKey(QKeySequence::StandardKey key);
