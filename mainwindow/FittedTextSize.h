#pragma once

#include <QtGlobal>

#include <functional>

// The size at which the main window draws a text so that it fits a width: from
// `size` down, one pixel at a time, while the text is wider than `width`, and
// never below smallestTextSize. `widthAt` measures the text at a size.
constexpr int smallestTextSize = 8;
int fittedTextSize(int size, int width, const std::function<qreal(int size)> &widthAt);
