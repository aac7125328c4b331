// What a list cell shows of its text, and how wide that is in the list's
// font. The width is what measuring the shown text gives, without shaping
// every text: the font's advances are added up, each code point measured
// once; pairs of Latin letters the font joins (ligatures) are measured once
// too; emoji sequences and letters with marks are measured as one piece;
// and a text in a script whose letters change with their neighbours
// (Arabic, the Indic scripts, ...) is measured whole.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include <QFont>
#include <QFontMetricsF>
#include <QString>

constexpr int kCellDisplayLimit = 259;  // characters shown in one cell

// One line: line breaks as a symbol, tabs as spaces, at most
// kCellDisplayLimit characters, then an ellipsis when cut.
QString CellDisplayText(std::string_view bytes);
// Where byte `offset` of a cell's text (the start of a character) falls in
// CellDisplayText: the number of UTF-16 units shown before it.
int CellDisplayOffset(std::string_view bytes, std::size_t offset);

// Measures with caches of its own: one meter per thread, each with its own
// font (a font and its metrics are not shared between threads).
class TextWidthMeter {
public:
    explicit TextWidthMeter(const QFont& font);
    ~TextWidthMeter();
    TextWidthMeter(const TextWidthMeter&) = delete;
    TextWidthMeter& operator=(const TextWidthMeter&) = delete;

    // The width of CellDisplayText(bytes), rounded up to whole pixels.
    int Width(std::string_view bytes);
    // The same by measuring the shown text as a whole (shaping it).
    int MeasureWhole(std::string_view bytes) const;
    // Both before rounding.
    double Advance(std::string_view bytes);
    double AdvanceWhole(std::string_view bytes) const;

private:
    // What is known of a code point, found out once.
    enum : std::uint8_t { kKnown = 1,
                          kSimple = 2,
                          kExtends = 4,
                          kRegional = 8,
                          kMeasured = 16 };
    // Widths are kept in 64ths of a pixel, as Qt gives them.
    std::int32_t Units(double advance);
    std::uint8_t Flags(char32_t cp);
    std::int32_t GlyphWidth(char32_t cp);
    std::int32_t PairCorrection(char32_t a, char32_t b);
    [[gnu::noinline]] std::int32_t MeasureGlyph(char32_t cp);
    [[gnu::noinline]] std::int32_t MeasurePair(char32_t a, char32_t b);
    std::int32_t ClusterWidth(const QString& cluster);
    std::int64_t PlainAsciiWidth(std::string_view bytes, bool& plain);
    // The sum of the shown text's pieces; false when it must be measured whole.
    bool AddUp(std::string_view bytes, std::int64_t& total);
    // Where a piece of the shown text starts: its byte, the units shown
    // before it, the Latin letter before it (0: none) and that letter's
    // pair correction.
    struct Piece {
        std::size_t pos = 0;
        int units = 0;
        char32_t prev = 0;
        std::int32_t prevCorrection = 0;
    };
    // Adds the piece at `at` (a code point and all that joins it) the
    // careful way, and moves `at` past it; false when the text must be
    // measured whole.
    bool AddPiece(std::string_view bytes, Piece& at, std::int64_t& sum);

    // By code point up to kTableLimit: the width and what is known of it,
    // zero until first use (pages no text needs are never touched); others
    // in a map.
    struct FreeDeleter {
        void operator()(void* p) const;
    };
    struct Astral {
        std::int32_t width = 0;
        std::uint8_t flags = 0;
    };
    QFont m_font;
    QFontMetricsF m_metrics;
    std::unique_ptr<std::uint32_t[], FreeDeleter> m_info;
    std::unordered_map<char32_t, Astral> m_astral;
    // Latin pairs: twice the correction plus one once measured, else zero.
    std::unique_ptr<std::int32_t[], FreeDeleter> m_pairs;
    std::unordered_map<QString, std::int32_t> m_clusters;
    std::int32_t m_ascii[128] = {};
    bool m_bFractional = false;
};
