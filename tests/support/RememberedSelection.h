#pragma once

#include "AppSupFold.h"
#include "TestFiles.h"

#include <QRegularExpression>
#include <QString>

// The destination of the remembered selection in "Profiles.xml", as written.
inline QString rememberedDestination()
{
    static const QRegularExpression dests(QStringLiteral("<Remember [^>]*Dests=\"([^\"]*)\""));
    return dests.match(QString::fromUtf8(readFile(AppSupFold() + QStringLiteral("/Profiles.xml")))).captured(1);
}
