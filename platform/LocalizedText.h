#pragma once

#include <QString>

// Looks a text up by key among the installed Qt translations; without a
// translation of the key for the current language, gives the English default.
QString localizedText(const char *key, const char *englishDefault);
