#include "diary/interchange/Utf8.h"

#include "platform/io/Utf8Decode.h"

namespace {

// The length of the well-formed sequence at `pos`, or 0.
std::size_t SequenceLength(std::string_view bytes, std::size_t pos)
{
    char32_t cp = 0;
    return DecodeUtf8(reinterpret_cast<const unsigned char*>(bytes.data()) + pos, bytes.size() - pos, cp);
}

}  // namespace

bool IsValidUtf8(std::string_view bytes)
{
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const std::size_t length = SequenceLength(bytes, pos);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

std::size_t Utf8CharLength(std::string_view bytes, std::size_t pos)
{
    const std::size_t length = SequenceLength(bytes, pos);
    return length ? length : 1;
}

std::size_t Utf8CharCount(std::string_view bytes)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < bytes.size(); pos += Utf8CharLength(bytes, pos))
        ++count;
    return count;
}
