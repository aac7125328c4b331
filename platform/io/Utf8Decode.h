// One UTF-8 sequence, decoded the one way Velmora reads texts everywhere: a
// well-formed sequence is a character; overlong forms, surrogates and
// values past U+10FFFF are not (their bytes are the callers' to keep as
// bytes).
#pragma once

#include <cstddef>

// The length (1..4) of the well-formed sequence at `p`, which has `avail`
// bytes (at least one), with its code point in `cp`; 0 when the bytes there
// are not one.
inline std::size_t DecodeUtf8(const unsigned char* p, std::size_t avail, char32_t& cp)
{
    const unsigned char b0 = p[0];
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    std::size_t len;
    char32_t min;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (avail < len)
        return 0;
    for (std::size_t i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}
