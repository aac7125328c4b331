#include "platform/ui/TextWidth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include <QFontMetricsF>

#include "platform/io/Utf8Decode.h"
#include "platform/ui/ByteCodec.h"

namespace {

constexpr std::size_t kDisplayBytes = kCellDisplayLimit * 4;  // what can give kCellDisplayLimit characters
constexpr char32_t kLineBreakSymbol = 0x21B5;                 // a downwards arrow with corner leftwards
constexpr char32_t kEllipsis = 0x2026;
constexpr char32_t kPairLimit = 0x180;  // Latin letters whose pairs a font may join

// Decodes one code point as ByteCodec does: a byte that is not part of
// valid UTF-8 becomes the lone surrogate 0xDC00 + byte.
[[gnu::always_inline]] inline char32_t Decode(const unsigned char* p, std::size_t avail, std::size_t& len)
{
    char32_t cp;
    len = DecodeUtf8(p, avail, cp);
    if (len == 0) {
        len = 1;
        cp = 0xDC00 + p[0];
    }
    return cp;
}

// Code points that join the one before them into one piece: marks,
// variation selectors, the zero-width joiner (and what it joins), skin
// tones, tags, the keycap.
bool Extends(char32_t cp)
{
    if (cp < 0x300)
        return false;
    if (cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
        (cp >= 0xE0020 && cp <= 0xE007F) || (cp >= 0xE0100 && cp <= 0xE01EF) || cp == 0x20E3)
        return true;
    const QChar::Category category = QChar::category(cp);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

bool RegionalIndicator(char32_t cp)
{
    return cp >= 0x1F1E6 && cp <= 0x1F1FF;
}

// Scripts whose letters add up: every other one is shaped as a whole.
bool AddsUp(char32_t cp)
{
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp == 0x200C || cp == 0x200E || cp == 0x200F ||
        (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) || (cp >= 0x1100 && cp <= 0x11FF) ||
        (cp >= 0xA960 && cp <= 0xA97F) || (cp >= 0xD7B0 && cp <= 0xD7FF))
        return false;  // lone bytes, joiners and direction marks, conjoining jamo
    switch (QChar::script(cp)) {
    case QChar::Script_Common:
    case QChar::Script_Inherited:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Armenian:
    case QChar::Script_Georgian:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
    case QChar::Script_Hangul:
    case QChar::Script_Ethiopic:
    case QChar::Script_Cherokee:
        return true;
    default:
        return false;
    }
}

void AppendCodePoint(QString& s, char32_t cp)
{
    if (cp >= 0x10000) {
        s += QChar(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
        s += QChar(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
        s += QChar(static_cast<char16_t>(cp));
    }
}

// The code points a cell shows, as CellDisplayText makes them.
class ShownText {
public:
    // From `pos`, where `units` are shown already.
    explicit ShownText(std::string_view bytes, std::size_t pos = 0, int units = 0)
        : m_p(reinterpret_cast<const unsigned char*>(bytes.data())), m_size(std::min(bytes.size(), kDisplayBytes)),
          m_pos(pos), m_units(units), m_cut(bytes.size() > kDisplayBytes)
    {
    }
    // The next code point shown; false after the last. A pair cut in half
    // by the limit shows its first half, a lone surrogate.
    bool Next(char32_t& cp)
    {
        if (m_units >= kCellDisplayLimit || m_pos >= m_size) {
            if (m_pos < m_size)
                m_cut = true;
            return false;
        }
        // Printable ASCII, most of any text: shown as it is.
        if (m_p[m_pos] >= 0x20 && m_p[m_pos] < 0x7F) {
            cp = m_p[m_pos++];
            ++m_units;
            return true;
        }
        std::size_t len = 1;
        cp = Decode(m_p + m_pos, m_size - m_pos, len);
        m_pos += len;
        if (cp == '\r') {
            if (m_pos < m_size && m_p[m_pos] == '\n')
                ++m_pos;
            cp = kLineBreakSymbol;
        } else if (cp == '\n') {
            cp = kLineBreakSymbol;
        } else if (cp == '\t') {
            cp = ' ';
        }
        const int units = cp >= 0x10000 ? 2 : 1;
        if (m_units + units > kCellDisplayLimit) {
            cp = 0xD800 + ((cp - 0x10000) >> 10);  // the half that fits
            m_units = kCellDisplayLimit;
            m_cut = true;
            return true;
        }
        m_units += units;
        return true;
    }
    bool Cut() const { return m_cut; }
    // Where the next code point starts, and the units shown before it.
    void Where(std::size_t& pos, int& units) const
    {
        pos = m_pos;
        units = m_units;
    }

private:
    const unsigned char* m_p;
    std::size_t m_size;
    std::size_t m_pos;
    int m_units;
    bool m_cut;
};

}  // namespace

QString CellDisplayText(std::string_view bytes)
{
    QString text = BytesToQString(bytes.substr(0, kDisplayBytes));
    bool cut = bytes.size() > kDisplayBytes;
    const QString symbol(QChar(static_cast<char16_t>(kLineBreakSymbol)));
    text.replace(QStringLiteral("\r\n"), symbol);
    text.replace(QLatin1Char('\n'), symbol);
    text.replace(QLatin1Char('\r'), symbol);
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (text.size() > kCellDisplayLimit) {
        text.truncate(kCellDisplayLimit);
        cut = true;
    }
    if (cut)
        text.append(QChar(static_cast<char16_t>(kEllipsis)));
    return text;
}

int CellDisplayOffset(std::string_view bytes, std::size_t offset)
{
    // As CellDisplayText makes it: every character one unit (two past the
    // Basic Multilingual Plane), a CR LF pair one symbol.
    const std::string_view before = bytes.substr(0, std::min(offset, kDisplayBytes));
    qsizetype units = BytesToQString(before).size();
    for (std::size_t at = before.find("\r\n"); at != std::string_view::npos; at = before.find("\r\n", at + 2))
        --units;
    return static_cast<int>(std::min<qsizetype>(units, kCellDisplayLimit));
}

namespace {

constexpr char32_t kTableLimit = 0x20000;  // the Basic Multilingual Plane and the plane of emoji
constexpr std::size_t kPairs = std::size_t(kPairLimit) * kPairLimit;
constexpr std::uint32_t kWidthBits = 0xFFFFFF;  // a table entry: the width, then the flags above it
constexpr int kFlagShift = 24;

template <typename T>
T* Zeroed(std::size_t count)
{
    // calloc: fresh pages stay untouched (and unresident) until used.
    auto* p = static_cast<T*>(std::calloc(count, sizeof(T)));
    if (!p)
        throw std::bad_alloc();
    return p;
}

}  // namespace

void TextWidthMeter::FreeDeleter::operator()(void* p) const
{
    std::free(p);
}

TextWidthMeter::TextWidthMeter(const QFont& font)
    : m_font(font), m_metrics(m_font), m_info(Zeroed<std::uint32_t>(kTableLimit)),
      m_pairs(Zeroed<std::int32_t>(kPairs + 1))
{
    m_pairs[kPairs] = 1;  // the slot of pairs that are not Latin: no correction
    for (int c = 32; c < 127; ++c)
        m_ascii[c] = GlyphWidth(static_cast<char32_t>(c));
    m_ascii[static_cast<int>('\t')] = m_ascii[static_cast<int>(' ')];
}

TextWidthMeter::~TextWidthMeter() = default;

std::int32_t TextWidthMeter::Units(double advance)
{
    // Qt's advances are whole 64ths of a pixel, so sums of them are exact
    // in integers; should one not be, every text is measured whole.
    const double units = advance * 64;
    if (units != std::floor(units) || std::fabs(units) >= kWidthBits)
        m_bFractional = true;
    return static_cast<std::int32_t>(units);
}

inline std::uint8_t TextWidthMeter::Flags(char32_t cp)
{
    std::uint8_t flags = cp < kTableLimit ? static_cast<std::uint8_t>(m_info[cp] >> kFlagShift) : m_astral[cp].flags;
    if (!flags) {
        flags = kKnown;
        if (AddsUp(cp))
            flags |= kSimple;
        if (Extends(cp))
            flags |= kExtends;
        if (RegionalIndicator(cp))
            flags |= kRegional;
        if (cp < kTableLimit)
            m_info[cp] = std::uint32_t(flags) << kFlagShift;
        else
            m_astral[cp].flags = flags;
    }
    return flags;
}

inline std::int32_t TextWidthMeter::GlyphWidth(char32_t cp)
{
    if (cp < kTableLimit && (m_info[cp] & (std::uint32_t(kMeasured) << kFlagShift)))
        return static_cast<std::int32_t>(m_info[cp] & kWidthBits);
    return MeasureGlyph(cp);
}

std::int32_t TextWidthMeter::MeasureGlyph(char32_t cp)
{
    const std::uint8_t flags = Flags(cp);
    if (flags & kMeasured)
        return m_astral[cp].width;
    QString s;
    AppendCodePoint(s, cp);
    const std::int32_t width = std::max(0, Units(m_metrics.horizontalAdvance(s)));
    if (cp < kTableLimit) {
        m_info[cp] = (std::uint32_t(flags | kMeasured) << kFlagShift) | (static_cast<std::uint32_t>(width) & kWidthBits);
    } else {
        m_astral[cp].flags = flags | kMeasured;
        m_astral[cp].width = width;
    }
    return width;
}

inline std::int32_t TextWidthMeter::PairCorrection(char32_t a, char32_t b)
{
    // Kept as twice the correction plus one, so that zero means unknown.
    const std::int32_t kept = m_pairs[std::size_t(a) * kPairLimit + b];
    return kept ? kept >> 1 : MeasurePair(a, b);
}

std::int32_t TextWidthMeter::MeasurePair(char32_t a, char32_t b)
{
    QString s;
    s += QChar(static_cast<char16_t>(a));
    s += QChar(static_cast<char16_t>(b));
    const std::int32_t correction = Units(m_metrics.horizontalAdvance(s)) - GlyphWidth(a) - GlyphWidth(b);
    if (correction > (1 << 29) || correction < -(1 << 29))
        m_bFractional = true;
    m_pairs[std::size_t(a) * kPairLimit + b] = correction * 2 + 1;
    return correction;
}

std::int32_t TextWidthMeter::ClusterWidth(const QString& cluster)
{
    auto it = m_clusters.find(cluster);
    if (it == m_clusters.end())
        it = m_clusters.emplace(cluster, Units(m_metrics.horizontalAdvance(cluster))).first;
    return it->second;
}

std::int64_t TextWidthMeter::PlainAsciiWidth(std::string_view bytes, bool& plain)
{
    // Printable ASCII and tabs, shown whole: the common case, fast.
    plain = bytes.size() <= static_cast<std::size_t>(kCellDisplayLimit);
    std::int64_t sum = 0;
    unsigned char prev = 0;
    std::int32_t prevCorrection = 0;
    for (std::size_t i = 0; plain && i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 127 || (b < 32 && b != '\t')) {
            plain = false;
            break;
        }
        const unsigned char shown = b == '\t' ? ' ' : b;
        sum += m_ascii[shown];
        if (prev) {
            const std::int32_t correction = PairCorrection(prev, shown);
            if (correction != 0 && prevCorrection != 0)
                plain = false;  // a ligature of three or more: measure it whole
            sum += correction;
            prevCorrection = correction;
        }
        prev = shown;
    }
    return sum;
}

int TextWidthMeter::Width(std::string_view bytes)
{
    return static_cast<int>(std::ceil(Advance(bytes)));
}

double TextWidthMeter::Advance(std::string_view bytes)
{
    bool plain = false;
    const std::int64_t ascii = PlainAsciiWidth(bytes, plain);
    if (m_bFractional)
        return AdvanceWhole(bytes);
    if (plain)
        return static_cast<double>(ascii) / 64;
    std::int64_t sum = 0;
    if (!AddUp(bytes, sum) || m_bFractional)
        return AdvanceWhole(bytes);
    return static_cast<double>(sum) / 64;
}

namespace {

// A code point of the shown text, decoded fast where that is simple: ASCII
// (line breaks as the symbol, a tab as a space) and whole two- and
// three-byte sequences of the Basic Multilingual Plane; its length in
// bytes in `len`. False, `len` untouched, for anything else, which the
// careful way (ShownText) decodes.
[[gnu::always_inline]] inline bool DecodeShown(const unsigned char* p, std::size_t pos, std::size_t size,
                                               char32_t& cp, std::size_t& len)
{
    const unsigned char b0 = p[pos];
    if (b0 >= 0x80) {
        const std::size_t n = DecodeUtf8(p + pos, size - pos, cp);
        if (n != 2 && n != 3)
            return false;
        len = n;
        return true;
    }
    len = 1;
    if (b0 >= 0x20) {
        cp = b0;
    } else if (b0 == '\r') {
        cp = kLineBreakSymbol;
        if (pos + 1 < size && p[pos + 1] == '\n')
            len = 2;
    } else {
        cp = b0 == '\n' ? kLineBreakSymbol : b0 == '\t' ? char32_t(' ')
                                                        : char32_t(b0);
    }
    return true;
}

}  // namespace

bool TextWidthMeter::AddUp(std::string_view bytes, std::int64_t& total)
{
    // Summed in locals: the tables written on the way could alias `total`.
    std::int64_t sum = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = std::min(bytes.size(), kDisplayBytes);
    Piece at;  // where the next piece starts, and what came before it
    constexpr std::uint32_t kPlainMask = std::uint32_t(kMeasured | kSimple | kExtends | kRegional) << kFlagShift;
    constexpr std::uint32_t kPlain = std::uint32_t(kMeasured | kSimple) << kFlagShift;
    constexpr std::uint32_t kJoinMask = std::uint32_t(kKnown | kExtends) << kFlagShift;
    constexpr std::uint32_t kJoinsNot = std::uint32_t(kKnown) << kFlagShift;
    // The code point at `at`, when decoded the simple way (len 0: not).
    char32_t cp = 0;
    std::size_t len = 0;
    while (at.units < kCellDisplayLimit && at.pos < size) {
        if (len == 0 && !DecodeShown(p, at.pos, size, cp, len)) {
            // The careful way, for one piece.
            if (!AddPiece(bytes, at, sum))
                return false;
            continue;
        }
        // The fast way: a code point that is measured, adds up, joins
        // nothing and is joined by nothing (a Latin pair measured already).
        const std::uint32_t info = m_info[cp];
        const std::size_t next = at.pos + len;
        char32_t nextCp = 0;
        std::size_t nextLen = 0;
        bool plain = (info & kPlainMask) == kPlain;
        if (next < size && at.units + 1 < kCellDisplayLimit)
            plain = plain && DecodeShown(p, next, size, nextCp, nextLen) && (m_info[nextCp] & kJoinMask) == kJoinsNot;
        // Pairs of Latin letters only; any other pair reads a slot that
        // holds "no correction".
        const bool pair = at.prev != 0 && cp < kPairLimit;
        const std::int32_t kept = m_pairs[pair ? std::size_t(at.prev) * kPairLimit + cp : kPairs];
        if (!plain || kept == 0) {
            len = 0;
            if (!AddPiece(bytes, at, sum))
                return false;
            continue;
        }
        const std::int32_t correction = kept >> 1;
        if (correction != 0 && at.prevCorrection != 0)
            return false;  // a ligature of three or more
        sum += static_cast<std::int32_t>(info & kWidthBits) + correction;
        at.prevCorrection = correction;
        at.prev = cp < kPairLimit ? cp : 0;
        ++at.units;
        at.pos = next;
        cp = nextCp;
        len = nextLen;
    }
    // A text cut short ends in an ellipsis.
    if (at.pos < bytes.size())
        sum += GlyphWidth(kEllipsis);
    total = sum;
    return true;
}

bool TextWidthMeter::AddPiece(std::string_view bytes, Piece& at, std::int64_t& sum)
{
    ShownText shown(bytes, at.pos, at.units);
    char32_t cp = 0;
    if (!shown.Next(cp)) {
        at.units = kCellDisplayLimit;  // nothing more is shown
        return true;
    }
    const std::uint8_t flags = cp < 0x7F ? kKnown | kSimple : Flags(cp);
    if (!(flags & kSimple))
        return false;
    // Where the code point after this one starts: the piece ends there.
    Piece after = at;
    shown.Where(after.pos, after.units);
    char32_t next = 0;
    bool haveNext = shown.Next(next);
    // Nothing below U+0300 joins the code point before it.
    if (haveNext && next >= 0x300 &&
        ((Flags(next) & kExtends) || ((flags & kRegional) && (Flags(next) & kRegional)))) {
        // One piece: the code point and all that joins it.
        QString cluster;
        AppendCodePoint(cluster, cp);
        const bool flag = (flags & kRegional) != 0;
        bool joiner = false;
        while (haveNext && ((Flags(next) & kExtends) || joiner ||
                            (flag && cluster.size() == 2 && (Flags(next) & kRegional)))) {
            if (!(Flags(next) & (kSimple | kExtends)))
                return false;
            joiner = next == 0x200D;
            AppendCodePoint(cluster, next);
            shown.Where(after.pos, after.units);
            haveNext = shown.Next(next);
        }
        sum += ClusterWidth(cluster);
        after.prev = 0;
        after.prevCorrection = 0;
    } else {
        sum += cp < 0x7F && cp >= 0x20 ? m_ascii[cp] : GlyphWidth(cp);
        if (at.prev && cp < kPairLimit) {
            const std::int32_t correction = PairCorrection(at.prev, cp);
            if (correction != 0 && at.prevCorrection != 0)
                return false;  // a ligature of three or more
            sum += correction;
            after.prevCorrection = correction;
        } else {
            after.prevCorrection = 0;
        }
        after.prev = cp < kPairLimit ? cp : 0;
    }
    if (!haveNext)
        shown.Where(after.pos, after.units);  // the end: nothing is left to start from
    at = after;
    return true;
}

int TextWidthMeter::MeasureWhole(std::string_view bytes) const
{
    return static_cast<int>(std::ceil(AdvanceWhole(bytes)));
}

double TextWidthMeter::AdvanceWhole(std::string_view bytes) const
{
    return m_metrics.horizontalAdvance(CellDisplayText(bytes));
}
