#pragma once

#include <stdexcept>
#include <string>

// A keychain operation that failed: no such item, an item that exists
// already, or no usable keychain at all. Callers may drop it.
class KeyChainException : public std::runtime_error
{
public:
    explicit KeyChainException(const std::string &what)
        : std::runtime_error(what) {}
};
