#pragma once

#include <QtGlobal>

#include <ctime>

// The processor time that the calling thread has used, in nanoseconds: a
// measure of work that other processes on the machine hardly disturb.
inline qint64 threadCpuNanoseconds()
{
    timespec now = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}
