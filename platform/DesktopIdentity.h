#pragma once

// Tells the desktop which entry and icon the program's windows belong to:
// the desktop entry's name, and the icon theme's icon of that name or else
// the program's own picture in the resources folder.
void installDesktopIdentity();
