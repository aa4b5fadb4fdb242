/*
 * Maps bytes copied to a bar position: 1 of 4 gives 16384.
 */
#include "ProgressScale.h"

#include <algorithm>

std::optional<qint32> progressValue(double transferred, double total)
{
    if (total <= 0)
        return std::nullopt;
    return qint32(std::min(transferred * ProgressScale / total, double(ProgressScale)));
}
