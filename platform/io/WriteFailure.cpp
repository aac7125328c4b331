#include "platform/io/WriteFailure.h"

#include <cerrno>
#include <cstring>

std::string WriteFailure::Text() const
{
    if (!Known())
        return {};
    return std::string(std::strerror(error)) + " (while " + step + ")";
}

WriteFailure FailureNow(const char* step, int seamError)
{
    return {step, seamError != 0 ? seamError : errno};
}
