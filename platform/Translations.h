#pragma once

// Installs the translation of the user's language from the resources folder's
// "translations" folder, when one is there.
void installTranslations();
