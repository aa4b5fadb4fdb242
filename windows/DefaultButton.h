#pragma once

class QPushButton;

// Makes `button` its window's default button: drawn as such, and clicked by
// Return or Enter when no control of the window takes the key itself (a
// multi-line field keeps its Return). Dialogs do this on their own; document
// windows need it.
void makeDefaultButton(QPushButton &button);
