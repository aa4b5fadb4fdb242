/*
 * Steps a text size down until the text fits; a size of 8 or less returns unmeasured.
 */
#include "FittedTextSize.h"

int fittedTextSize(int size, int width, const std::function<qreal(int size)> &widthAt)
{
    while (size > smallestTextSize && width < widthAt(size))
        --size;
    return size;
}
