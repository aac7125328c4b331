/*
 * Compares a file's size, or a reading's multiple, against the memory AfxUsableMemory reports as
 * usable now.
 */
#include "diary/DiaryLimits.h"

#include <algorithm>
#include <limits>

#include "platform/io/Memory.h"

DiaryMemory DiaryMemoryFor(std::int64_t fileBytes)
{
    constexpr std::int64_t kTimesTheFile = 3;
    // Sizes above this would overflow when tripled, so their need is set to the int64 maximum
    // instead.
    const std::int64_t most = std::numeric_limits<std::int64_t>::max() / kTimesTheFile;
    return {fileBytes > most ? std::numeric_limits<std::int64_t>::max() : fileBytes * kTimesTheFile,
            AfxUsableMemory()};
}

std::int64_t MostBytesToRead(int timesTheBytes)
{
    return AfxUsableMemory() / std::max(timesTheBytes, 1);
}
