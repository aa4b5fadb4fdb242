#pragma once

#include <QString>

// The program's own folder of data files, "Brivel" in the Application
// Support folder: it holds "Sources.xml", "Destinations.xml" and "Profiles.xml".
QString AppSupFold();
