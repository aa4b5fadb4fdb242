#pragma once

#include <QtGlobal>

#include <optional>

// The progress bar of a copy runs from 0 to ProgressScale.
constexpr qint32 ProgressScale = 65536;

// The bar's value once `transferred` of `total` bytes have been copied, never
// past its maximum; none while the size of the job is unknown (0).
std::optional<qint32> progressValue(double transferred, double total);
