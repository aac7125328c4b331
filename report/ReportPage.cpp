#include "report/ReportPage.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>
#include <thread>

#include "platform/io/HugePages.h"
#include "report/ReportSize.h"

namespace {

// Lists at least this long are made on two threads.
constexpr int kRowsForTwoThreads = 20000;

// About the size of the pieces of rows [begin, end): each entry's template
// with its placeholders filled in, line breaks aside (a few in a hundred
// bytes). A little more than the sum, so the buffer is allocated once.
std::int64_t EstimatePiecesSize(std::string_view inside, const ReportRows& rows, int begin, int end,
                                std::int64_t limit)
{
    const std::int64_t titles = CountOccurrences(inside, "#TITLE#");
    const std::int64_t dates = CountOccurrences(inside, "#DATE#");
    const std::int64_t texts = CountOccurrences(inside, "#ENTRY#") + CountOccurrences(inside, "#TEXT#");
    const auto length = [](std::string_view s) { return static_cast<std::int64_t>(s.size()); };
    std::int64_t size = 0;
    for (int i = begin; i < end && size <= limit; ++i) {
        const ReportRowTexts row = rows.row(i);
        size += length(inside) + dates * (length(row.date) - 6) + titles * (length(row.title) - 7) +
                texts * (length(row.text) - 6);
    }
    return std::clamp<std::int64_t>(size + size / 32, 0, limit);
}

// `text` with every `from` replaced by `to`, as CString::Replace does it
// (leftmost occurrences, the inserted text not searched again), into `out`.
void ReplaceInto(std::string& out, std::string_view text, std::string_view from, std::string_view to)
{
    out.clear();
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text.substr(start, at - start));
        out.append(to);
        start = at + from.size();
    }
    out.append(text.substr(start));
}

// ReplaceWithin on a buffer, `scratch` lent for the result.
bool ReplaceWithin(std::string& text, std::string_view placeholder, std::string_view value, std::int64_t limit,
                   std::string& scratch)
{
    const std::int64_t count = CountOccurrences(text, placeholder);
    const std::int64_t size = static_cast<std::int64_t>(text.size()) +
                              count * (static_cast<std::int64_t>(value.size()) - static_cast<std::int64_t>(placeholder.size()));
    if (size > limit)
        return false;
    if (count > 0) {
        ReplaceInto(scratch, text, placeholder, value);
        text.swap(scratch);
    }
    return true;
}

// Adds the piece of each row in [begin, end) to `out` while the pieces
// stay within `limit` in all (`size` counts them); false when one does not.
// Each piece is made in buffers kept from row to row: no allocation for a
// row once they are large enough.
bool AppendPieces(std::string& out, std::int64_t& size, std::string_view inside, const ReportRows& rows, int begin,
                  int end, std::int64_t limit)
{
    std::string piece;
    std::string scratch;
    std::string converted;
    for (int i = begin; i < end; ++i) {
        piece.assign(inside);
        const ReportRowTexts row = rows.row(i);
        ReplaceInto(converted, row.text, "\r\n", "<br>");
        const bool bFits = ReplaceWithin(piece, "#TITLE#", row.title, limit, scratch) &&
                           ReplaceWithin(piece, "#DATE#", row.date, limit, scratch) &&
                           ReplaceWithin(piece, "#ENTRY#", converted, limit, scratch) &&
                           ReplaceWithin(piece, "#TEXT#", converted, limit, scratch) &&
                           size + static_cast<std::int64_t>(piece.size()) <= limit;
        if (!bFits)
            return false;
        out.append(piece);
        size += static_cast<std::int64_t>(piece.size());
    }
    return true;
}

// Drops the first `drop` bytes of `text` and replaces every `from` in the
// rest by `to` (not longer), leftmost first, in place. Returns where the
// last `to` ends, or 0. With `to` as long as `from` and nothing dropped,
// nothing else moves.
std::size_t DropAndReplace(std::string& text, std::size_t drop, std::string_view from, std::string_view to)
{
    char* const data = text.data();
    std::size_t write = 0;
    std::size_t read = drop;
    std::size_t lastEnd = 0;
    for (std::size_t at = text.find(from, read); at != std::string::npos; at = text.find(from, read)) {
        if (write != read)
            std::memmove(data + write, data + read, at - read);
        write += at - read;
        std::memcpy(data + write, to.data(), to.size());
        write += to.size();
        lastEnd = write;
        read = at + from.size();
    }
    const std::size_t rest = text.size() - read;
    if (write != read)
        std::memmove(data + write, data + read, rest);
    text.resize(write + rest);
    return lastEnd;
}

// Replaces `from` by `to` (not longer) over two parts as over the one string
// they make together: an occurrence across the seam is replaced too, its
// replacement going to the first part.
void ReplaceOverTwo(std::string& first, std::string& second, std::string_view from, std::string_view to)
{
    const std::size_t lastEnd = DropAndReplace(first, 0, from, to);
    // Only an occurrence that starts in the first part's last bytes (after
    // its last replacement) and ends in the second can be left.
    const std::size_t tail = std::max(lastEnd, first.size() - std::min(first.size(), from.size() - 1));
    const std::string seam = first.substr(tail) + second.substr(0, from.size() - 1);
    const std::size_t at = seam.find(from);
    std::size_t drop = 0;
    if (at != std::string::npos && tail + at < first.size()) {
        drop = at + from.size() - (first.size() - tail);
        first.resize(tail + at);
        first.append(to);
    }
    DropAndReplace(second, drop, from, to);
}

}  // namespace

CString ReportFooter(std::string_view homePage)
{
    return CString("<tr><td colspan=6>Generated by <a href=") + CString(homePage) + ">Velmora</a>.</td></tr>";
}

bool MakeReportPage(std::string_view outside, std::string_view inside, const ReportRows& rows, int count,
                    std::string_view footer, std::int64_t limit, ReportPage& page)
{
    CString strCount;
    strCount.Format("%d", count);

    // The usual page has one "#DATA#": the entries then go straight into the
    // page where it stands, and "#COUNT#" is replaced there in place, so the
    // page is made once and never copied. Any other page is put together
    // from the entries as a whole.
    const std::size_t nData = outside.find("#DATA#");
    const bool bDirect = nData != std::string_view::npos && outside.find("#DATA#", nData + 6) == std::string_view::npos &&
                         strCount.GetLength() <= static_cast<int>(std::string_view("#COUNT#").size());
    const std::string_view before = bDirect ? outside.substr(0, nData) : std::string_view();
    const std::string_view after = bDirect ? outside.substr(nData + 6) : std::string_view();

    // Such a page of a long list is made in two halves at once, each in a
    // part of its own; the parts are written one after the other.
    const int nSplit = bDirect && rows.count >= kRowsForTwoThreads ? rows.count / 2 : rows.count;
    std::string second;
    std::int64_t nSecondSize = 0;
    bool bSecondFits = true;
    std::exception_ptr secondFailed;
    std::thread worker;
    if (nSplit < rows.count) {
        worker = std::thread([&] {
            try {
                second.reserve(static_cast<std::size_t>(EstimatePiecesSize(inside, rows, nSplit, rows.count, limit)) +
                               footer.size() + after.size());
                PreferHugePages(second);
                bSecondFits = AppendPieces(second, nSecondSize, inside, rows, nSplit, rows.count, limit);
            } catch (...) {
                secondFailed = std::current_exception();
            }
        });
    }
    // The second half is waited for however this one ends.
    struct Joiner {
        std::thread& thread;
        ~Joiner()
        {
            if (thread.joinable())
                thread.join();
        }
    } joiner{worker};

    CString strEntries;
    std::int64_t nEntriesSize = 0;
    if (bDirect) {
        strEntries.str().reserve(before.size() + 256 +
                                 static_cast<std::size_t>(EstimatePiecesSize(inside, rows, 0, nSplit, limit)) +
                                 (nSplit < rows.count ? 0 : footer.size() + after.size()));
        PreferHugePages(strEntries.str());
        strEntries.str().append(before);
    }
    bool bFits = AppendPieces(strEntries.str(), nEntriesSize, inside, rows, 0, nSplit, limit);
    if (worker.joinable()) {
        worker.join();
        if (secondFailed)
            std::rethrow_exception(secondFailed);
        // Each half was held to the limit; together they must be too.
        bFits = bFits && bSecondFits && nEntriesSize + nSecondSize <= limit;
        nEntriesSize += nSecondSize;
    }
    std::string& last = nSplit < rows.count ? second : strEntries.str();
    last.append(footer);
    nEntriesSize += static_cast<std::int64_t>(footer.size());

    std::int64_t nPageSize = 0;
    if (bFits && bDirect) {
        last.append(after);
        nPageSize = static_cast<std::int64_t>(strEntries.str().size() + second.size());
    } else if (bFits) {
        nPageSize = PageSize(outside, strEntries.view(), strCount.view());
    }
    if (!bFits || nPageSize > limit)
        return false;

    page.parts.clear();
    if (bDirect) {
        // "#COUNT#" is not shorter than the count: replaced in place.
        ReplaceOverTwo(strEntries.str(), second, "#COUNT#", strCount.view());
        page.parts.push_back(std::move(strEntries));
        if (!second.empty())
            page.parts.emplace_back(std::move(second));
    } else {
        CString whole(outside);
        whole.Replace("#DATA#", strEntries.view());
        strEntries = CString();  // the page holds them now
        whole.Replace("#COUNT#", strCount.view());
        page.parts.push_back(std::move(whole));
    }
    return true;
}
