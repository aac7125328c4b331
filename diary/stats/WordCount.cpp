/*
 * Counts the words of UTF-8 text. AppendUtf16 converts the text into a UTF-16 buffer, an ICU word
 * break iterator with root-locale rules splits that into segments, and SegmentWords scores each
 * segment. A WordCounter keeps the buffer and the iterator (in Breaker) between calls, so one
 * counter serves one caller at a time.
 */
#include "diary/stats/WordCount.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>

#include <cstdint>
#include <stdexcept>

#include "platform/io/Utf8Decode.h"

namespace {

// What a byte that is not UTF-8 is read as: a letter of no particular
// script, which joins the letters beside it as a word.
constexpr char16_t kStrayByte = u'x';

// With breakMarks set, each "<br>" is read as one newline, so it separates the words on either
// side of it.
constexpr std::string_view kBreakMark = "<br>";

void AppendUtf16(std::vector<char16_t>& units, std::string_view text, bool breakMarks)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        if (p[i] < 0x80) {
            if (breakMarks && p[i] == '<' && text.substr(i, kBreakMark.size()) == kBreakMark) {
                units.push_back(u'\n');
                i += kBreakMark.size();
                continue;
            }
            // ASCII bytes map one to one onto UTF-16 units.
            units.push_back(p[i++]);
            continue;
        }
        char32_t cp = 0;
        const std::size_t len = DecodeUtf8(p + i, n - i, cp);
        // A byte that DecodeUtf8 cannot decode becomes one kStrayByte unit and the scan moves on
        // by one byte, so every input byte is consumed.
        if (len == 0) {
            units.push_back(kStrayByte);
            ++i;
            continue;
        }
        i += len;
        // Code points past 0xFFFF need a surrogate pair.
        if (cp < 0x10000) {
            units.push_back(static_cast<char16_t>(cp));
        } else {
            units.push_back(U16_LEAD(cp));
            units.push_back(U16_TRAIL(cp));
        }
    }
}

bool IsWritingWithoutSpaces(UChar32 c)
{
    // Code points below 0x2E80 are answered without a script lookup.
    if (c < 0x2E80)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(c, &status);
    return U_SUCCESS(status) && (script == USCRIPT_HAN || script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA);
}

// The words of one segment: each character of Han, Hiragana or Katakana,
// else one when it holds a letter or a digit.
long long SegmentWords(const char16_t* units, int32_t start, int32_t end)
{
    long long characters = 0;
    bool letterOrDigit = false;
    for (int32_t i = start; i < end;) {
        UChar32 c = units[i++];
        if (c < 0x80) {
            // `c | 0x20` folds ASCII case, so 'A' (0x41) tests as 'a' (0x61).
            letterOrDigit = letterOrDigit || (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
            continue;
        }
        // A lead surrogate followed by a trail is combined into one code point; an unpaired
        // surrogate is tested as it stands.
        if (U16_IS_LEAD(c) && i < end && U16_IS_TRAIL(units[i]))
            c = U16_GET_SUPPLEMENTARY(c, units[i++]);
        if (IsWritingWithoutSpaces(c))
            ++characters;
        else if (u_isalnum(c))
            letterOrDigit = true;
    }
    // "日本" gives 2, "hello" gives 1 and ", " gives 0: segments of spaces or punctuation add
    // nothing.
    return characters > 0 ? characters : (letterOrDigit ? 1 : 0);
}

}  // namespace

struct WordCounter::Breaker {
    std::unique_ptr<icu::BreakIterator> iterator;
    // UTEXT_INITIALIZER lets utext_openUChars fill this UText in place on each call, and the
    // destructor closes it.
    UText text = UTEXT_INITIALIZER;
    ~Breaker() { utext_close(&text); }
};

WordCounter::WordCounter() : m_breaker(std::make_unique<Breaker>())
{
    UErrorCode status = U_ZERO_ERROR;
    m_breaker->iterator.reset(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    // A counter cannot work without word rules, so construction throws instead of leaving a null
    // iterator.
    if (U_FAILURE(status) || !m_breaker->iterator)
        throw std::runtime_error("ICU has no word break rules");
}

WordCounter::~WordCounter() = default;

long long WordCounter::Count(std::string_view text, bool breakMarks)
{
    if (text.empty())
        return 0;
    // clear keeps the buffer's capacity, so repeated calls do not reallocate for texts no longer
    // than earlier ones.
    m_units.clear();
    AppendUtf16(m_units, text, breakMarks);
    // ICU takes int32_t lengths, so text longer than that counts as 0 words.
    if (m_units.size() > static_cast<std::size_t>(INT32_MAX))
        return 0;
    const int32_t length = static_cast<int32_t>(m_units.size());
    UErrorCode status = U_ZERO_ERROR;
    // The UText points into m_units, which must not change until the iteration below ends.
    utext_openUChars(&m_breaker->text, m_units.data(), length, &status);
    icu::BreakIterator& iterator = *m_breaker->iterator;
    iterator.setText(&m_breaker->text, status);
    if (U_FAILURE(status))
        return 0;
    long long words = 0;
    // Consecutive boundaries mark off the segments: first() is offset 0, and next() returns DONE
    // after the last boundary.
    for (int32_t start = iterator.first(), end = iterator.next(); end != icu::BreakIterator::DONE;
         start = end, end = iterator.next())
        words += SegmentWords(m_units.data(), start, end);
    return words;
}
