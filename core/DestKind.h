#pragma once

#include <QtGlobal>

// The kinds of destination of a copy, as the main window's destination pages
// number them.
constexpr qint32 DestKindNone = 0;
constexpr qint32 DestKindFolder = 1;
constexpr qint32 DestKindComputer = 2;
constexpr qint32 DestKindUserAccount = 3;
