#pragma once

#include <QString>

// Measures of the benchmark that concern the program as a whole, beside its
// copies: its memory and its start-up.

// Resident memory of this process in MB, now and at its peak ("VmRSS" and
// "VmHWM"); resetPeakResident() starts the peak anew and is false when the
// system does not allow it.
double residentMb();
double peakResidentMb();
bool resetPeakResident();

// One start of the program, Brivel itself, on the offscreen platform in a
// home of its own, until it has opened its window and gone idle.
struct ProgramStart
{
    int destinationRows = 1000;   // folders on the destination page, which the start shows
    qint64 earlierLogBytes = 0;   // lines of an earlier run in the day's file
};
struct StartFigures
{
    bool started = false;
    QString failure;
    double cpuSeconds = 0;        // of the program's process, to its first idle moment
    double wallSeconds = 0;       // from its start to that moment
    double residentMb = 0;        // at that moment
};
StartFigures startProgram(const ProgramStart &start);

// Resident memory of this process grows by this many MB while the log of an
// application object takes `megabytes` MB of lines of 100 bytes.
double residentGrowthForLogLines(int megabytes);
