#pragma once

// Gives the kit's painted controls to assistive technology with their role,
// name, state and press action. Installed once, before any is asked for.
void installControlAccessibility();
