#include "diary/find/TextFold.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <memory>
#include <mutex>

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>
#include <unicode/utrans.h>

#include "platform/io/Utf8Decode.h"

namespace {

// ---- the folded form of one code point, from ICU ----------------------------

// The longest folded form of a code point is 12 bytes (a musical symbol
// that decomposes into three); none is longer than three times its UTF-8,
// which is what FoldRoom counts on.
struct FoldEntry {
    char bytes[14];  // first: the entry is copied whole, 16 bytes at once
    std::uint8_t size;
    std::uint8_t space;  // white space: a run of it becomes one space
};
static_assert(sizeof(FoldEntry) == 16);

using FoldBlock = std::array<FoldEntry, 256>;
constexpr std::size_t kBlockCount = 0x110000 >> 8;
constexpr std::size_t kModes = 2;

// Blocks by mode and by code point / 256, made the first time they are
// needed and kept to the end; read without a lock once published.
std::atomic<const FoldBlock*> g_blocks[kModes][kBlockCount];
std::unique_ptr<FoldBlock> g_ownedBlocks[kModes][kBlockCount];
std::mutex g_buildMutex;

class IcuFolder {
public:
    IcuFolder()
    {
        UErrorCode error = U_ZERO_ERROR;
        m_nfd = unorm2_getNFDInstance(&error);
        if (U_FAILURE(error))
            m_nfd = nullptr;
        error = U_ZERO_ERROR;
        m_latinToAscii = utrans_openU(u"Latin-ASCII", -1, UTRANS_FORWARD, nullptr, 0, nullptr, &error);
        if (U_FAILURE(error))
            m_latinToAscii = nullptr;
    }
    ~IcuFolder()
    {
        if (m_latinToAscii)
            utrans_close(m_latinToAscii);
    }
    IcuFolder(const IcuFolder&) = delete;
    IcuFolder& operator=(const IcuFolder&) = delete;

    // Decomposed, case folded, decomposed again (folding can give a letter
    // that decomposes), a Latin letter as its ASCII base, and then without
    // marks and without characters that are meant to be invisible.
    void Fold(UChar32 cp, FoldEntry& entry) const
    {
        UChar a[kCapacity];
        UChar b[kCapacity];
        std::int32_t n = 0;
        U16_APPEND_UNSAFE(a, n, cp);
        UErrorCode error = U_ZERO_ERROR;
        n = Decompose(a, n, b, error);
        n = u_strFoldCase(a, kCapacity, b, n, U_FOLD_CASE_DEFAULT, &error);
        n = Decompose(a, n, b, error);
        if (m_latinToAscii && cp >= 0x80 && u_isalpha(cp) && uscript_getScript(cp, &error) == USCRIPT_LATIN) {
            std::int32_t limit = n;
            utrans_transUChars(m_latinToAscii, b, &n, kCapacity, 0, &limit, &error);
            n = u_strFoldCase(a, kCapacity, b, n, U_FOLD_CASE_DEFAULT, &error);
            n = Decompose(a, n, b, error);
        }
        if (U_FAILURE(error)) {
            // Not expected; the character then stands for itself.
            n = 0;
            U16_APPEND_UNSAFE(b, n, cp);
        }
        for (std::int32_t i = 0; i < n;) {
            UChar32 c;
            U16_NEXT_UNSAFE(b, i, c);
            const std::int8_t type = u_charType(c);
            if (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK ||
                u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
                continue;
            if (entry.size + U8_LENGTH(c) > static_cast<int>(sizeof entry.bytes))
                break;
            std::int32_t at = entry.size;
            U8_APPEND_UNSAFE(entry.bytes, at, c);
            entry.size = static_cast<std::uint8_t>(at);
        }
    }

private:
    static constexpr std::int32_t kCapacity = 32;

    // `from` decomposed into `to`; the result's length.
    std::int32_t Decompose(const UChar* from, std::int32_t n, UChar* to, UErrorCode& error) const
    {
        if (!m_nfd) {
            std::memcpy(to, from, static_cast<std::size_t>(n) * sizeof(UChar));
            return n;
        }
        return unorm2_normalize(m_nfd, from, n, to, kCapacity, &error);
    }

    const UNormalizer2* m_nfd = nullptr;
    UTransliterator* m_latinToAscii = nullptr;
};

// What one code point folds to in `mode`.
void FillEntry(FoldMode mode, UChar32 cp, const IcuFolder& folder, FoldEntry& entry)
{
    entry = {};
    if (U_IS_SURROGATE(cp))
        return;  // not valid in UTF-8: never looked up
    if (u_isUWhiteSpace(cp)) {
        entry.bytes[0] = ' ';
        entry.size = 1;
        entry.space = 1;
    } else if (mode == FoldMode::Caseless) {
        folder.Fold(cp, entry);
    } else {
        std::int32_t at = 0;
        U8_APPEND_UNSAFE(entry.bytes, at, cp);
        entry.size = static_cast<std::uint8_t>(at);
    }
}

const FoldBlock& BuildBlock(FoldMode mode, std::size_t index)
{
    const auto m = static_cast<std::size_t>(mode);
    std::lock_guard<std::mutex> lock(g_buildMutex);
    if (const FoldBlock* built = g_blocks[m][index].load(std::memory_order_acquire))
        return *built;
    static const IcuFolder folder;
    auto block = std::make_unique<FoldBlock>();
    for (std::size_t i = 0; i < 256; ++i)
        FillEntry(mode, static_cast<UChar32>((index << 8) | i), folder, (*block)[i]);
    g_ownedBlocks[m][index] = std::move(block);
    g_blocks[m][index].store(g_ownedBlocks[m][index].get(), std::memory_order_release);
    return *g_ownedBlocks[m][index];
}

template <FoldMode kMode>
inline const FoldBlock& BlockOf(std::size_t index)
{
    const FoldBlock* block = g_blocks[static_cast<std::size_t>(kMode)][index].load(std::memory_order_acquire);
    return block ? *block : BuildBlock(kMode, index);
}

// ---- decoding ---------------------------------------------------------------

// A byte that is not UTF-8 as the code point U+DC80..U+DCFF, written the way
// UTF-8 would write it: three bytes that valid UTF-8 never holds.
inline void PutStray(unsigned char b, char* out)
{
    out[0] = '\xED';
    out[1] = static_cast<char>(0xB0 | (b >> 6));
    out[2] = static_cast<char>(0x80 | (b & 0x3F));
}

constexpr std::uint64_t Bytes(unsigned char b)
{
    return 0x0101010101010101ULL * b;
}

// Folds the next eight bytes at once into `x` as far as they are plain
// ASCII (no control character, no second space of a run); how many are.
// A borrow or carry only ever runs from a byte into the ones after it, so
// the bytes before the first one that is not plain come out exact.
template <FoldMode kMode>
inline unsigned FoldAsciiWord(std::uint64_t& x, bool afterSpace)
{
    const std::uint64_t diff = x ^ Bytes(' ');
    const std::uint64_t spaces = (diff - Bytes(0x01)) & ~diff & Bytes(0x80);
    std::uint64_t stop = (x | ((x - Bytes(0x20)) & ~x)) & Bytes(0x80);  // not ASCII, or control
    stop |= spaces & ((spaces << 8) | (afterSpace ? 0x80 : 0));         // a space after a space
    if constexpr (kMode == FoldMode::Caseless) {
        const std::uint64_t atLeastA = x + Bytes(0x80 - 'A');
        const std::uint64_t pastZ = x + Bytes(0x80 - 'Z' - 1);
        x |= ((atLeastA & ~pastZ) & Bytes(0x80)) >> 2;
    }
    return stop ? static_cast<unsigned>(std::countr_zero(stop)) / 8 : 8;
}

// ---- folding ----------------------------------------------------------------

// The hot loop. Every entry is copied whole (16 bytes, into room with
// slack), which is much cheaper than copying exactly its size.
template <FoldMode kMode>
std::size_t Fold(const unsigned char* p, std::size_t n, char* out, bool& afterSpace)
{
    char* const begin = out;
    const FoldBlock& low = BlockOf<kMode>(0);
    auto put = [&out, &afterSpace](const FoldEntry& entry) {
        std::memcpy(out, &entry, 16);
        const std::size_t size = entry.space ? !afterSpace : entry.size;
        out += size;
        afterSpace = entry.space || (afterSpace && size == 0);
    };
    std::size_t i = 0;
    while (i < n) {
        if (p[i] < 0x80) {
            if (std::endian::native == std::endian::little && i + 8 <= n) {
                std::uint64_t x;
                std::memcpy(&x, p + i, 8);
                if (const unsigned plain = FoldAsciiWord<kMode>(x, afterSpace)) {
                    std::memcpy(out, &x, 8);
                    out += plain;
                    i += plain;
                    afterSpace = out[-1] == ' ';
                    continue;
                }
            }
            put(low[p[i]]);
            ++i;
            continue;
        }
        // Characters that are not ASCII come in runs (words of a script).
        do {
            char32_t cp = 0;
            const std::size_t len = DecodeUtf8(p + i, n - i, cp);
            if (len == 0) {
                PutStray(p[i], out);
                out += 3;
                afterSpace = false;
                ++i;
            } else {
                put(BlockOf<kMode>(cp >> 8)[cp & 0xFF]);
                i += len;
            }
        } while (i < n && p[i] >= 0x80);
    }
    return static_cast<std::size_t>(out - begin);
}

// The same, one character at a time, noting where each byte comes from.
template <FoldMode kMode>
void FoldMapped(std::string_view text, std::string& out, std::vector<FoldSource>& sources)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    bool afterSpace = false;
    for (std::size_t i = 0; i < n;) {
        char bytes[16];
        std::size_t size = 0;
        std::size_t len = 1;
        bool space = false;
        char32_t cp = p[i];
        if (p[i] >= 0x80)
            len = DecodeUtf8(p + i, n - i, cp);
        if (len == 0) {
            PutStray(p[i], bytes);
            size = 3;
            len = 1;
        } else {
            const FoldEntry& entry = BlockOf<kMode>(cp >> 8)[cp & 0xFF];
            std::memcpy(bytes, entry.bytes, entry.size);
            size = entry.size;
            space = entry.space != 0;
        }
        const auto begin = static_cast<std::uint32_t>(i);
        const auto end = static_cast<std::uint32_t>(i + len);
        if (space && afterSpace) {
            sources.back().end = end;
        } else if (size) {
            out.append(bytes, size);
            sources.insert(sources.end(), size, FoldSource{begin, end});
            afterSpace = space;
        }
        i += len;
    }
}

}  // namespace

std::size_t FoldInto(std::string_view text, FoldMode mode, char* out, bool& afterSpace)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    if (mode == FoldMode::Caseless)
        return Fold<FoldMode::Caseless>(p, text.size(), out, afterSpace);
    return Fold<FoldMode::Exact>(p, text.size(), out, afterSpace);
}

void FoldText(std::string_view text, FoldMode mode, std::string& out)
{
    const std::size_t start = out.size();
    out.resize(start + FoldRoom(text.size()));
    bool afterSpace = false;
    out.resize(start + FoldInto(text, mode, out.data() + start, afterSpace));
}

std::size_t FoldTableBytes()
{
    std::size_t blocks = 0;
    for (const auto& mode : g_blocks) {
        for (const auto& block : mode)
            blocks += block.load(std::memory_order_acquire) ? 1 : 0;
    }
    return blocks * sizeof(FoldBlock) + sizeof g_blocks + sizeof g_ownedBlocks;
}

void FoldTextMapped(std::string_view text, FoldMode mode, std::string& out, std::vector<FoldSource>& sources)
{
    if (mode == FoldMode::Caseless)
        FoldMapped<FoldMode::Caseless>(text, out, sources);
    else
        FoldMapped<FoldMode::Exact>(text, out, sources);
}
