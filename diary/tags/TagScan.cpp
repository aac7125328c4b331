#include "diary/tags/TagScan.h"

#include <unicode/uchar.h>

#include "platform/io/Utf8Decode.h"

namespace {

bool IsMark(char32_t cp)
{
    const auto type = u_charType(static_cast<UChar32>(cp));
    return type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK || type == U_ENCLOSING_MARK;
}

// Letters, digits and the marks that go with them (a decomposed accent, the
// vowel signs of Indic scripts): what a word is made of.
bool IsWordCharacter(char32_t cp)
{
    if (cp < 0x80)
        return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9');
    return u_isalnum(static_cast<UChar32>(cp)) || IsMark(cp);
}

bool IsLetter(char32_t cp)
{
    if (cp < 0x80)
        return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    return u_isalpha(static_cast<UChar32>(cp));
}

}  // namespace

bool TagMayStartAt(std::string_view text, std::size_t at)
{
    if (at == 0)
        return true;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char before = p[at - 1];
    if (before < 0x80)
        return !(IsWordCharacter(before) || before == '_' || before == '&');
    // The character that ends right before `at`, when the bytes there are one.
    std::size_t start = at - 1;
    while (start > 0 && at - start < 4 && (p[start] & 0xC0) == 0x80)
        --start;
    char32_t cp = 0;
    if (DecodeUtf8(p + start, at - start, cp) != at - start)
        return true;  // bytes that are not UTF-8: no letter
    return !IsWordCharacter(cp);
}

std::size_t TagEndAt(std::string_view text, std::size_t at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    if (at >= n || p[at] != '#')
        return at;
    std::size_t end = at + 1;
    std::size_t lastKept = end;  // the end without a trailing "-" or "_"
    bool letter = false;
    while (end < n) {
        char32_t cp = 0;
        const std::size_t len = DecodeUtf8(p + end, n - end, cp);
        if (len == 0)
            break;
        if (cp == '-' || cp == '_') {
            end += len;
            continue;
        }
        if (!IsWordCharacter(cp))
            break;
        letter = letter || IsLetter(cp);
        end += len;
        lastKept = end;
    }
    return letter ? lastKept : at;
}

bool IsWholeTag(std::string_view text)
{
    return !text.empty() && TagEndAt(text, 0) == text.size();
}

std::string TagFromName(std::string_view name)
{
    std::string tag = name.starts_with('#') ? std::string(name) : "#" + std::string(name);
    return IsWholeTag(tag) ? tag : std::string();
}

std::string TagKey(std::string_view tag, FoldMode mode)
{
    std::string key;
    FoldText(tag, mode, key);
    return key;
}
