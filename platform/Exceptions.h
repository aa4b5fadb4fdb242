#pragma once

#include <stdexcept>

// Raised where an operation meets a missing object; caught only where the
// program deliberately recovers from one.
class NilObjectException : public std::runtime_error
{
public:
    explicit NilObjectException(const char *what = "missing object")
        : std::runtime_error(what) {}
};
