#include "diary/merge/DiaryMerge.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <numeric>
#include <set>
#include <span>
#include <tuple>

namespace {

using Rows = std::vector<DiaryEntryText>;
using Span = std::span<const std::size_t>;
constexpr std::size_t kNone = SIZE_MAX;

struct Key {
    std::uint64_t hash;
    std::string_view date;
    std::string_view title;
};

Key MakeKey(std::string_view date, std::string_view title)
{
    const std::hash<std::string_view> hash;
    return {hash(date) * 0x9E3779B97F4A7C15ull ^ hash(title), date, title};
}

// Keys compare by their hash first: cheap, and any fixed order serves to
// bring entries of one date and title together.
int CompareKey(const Key& a, const Key& b)
{
    if (a.hash != b.hash)
        return a.hash < b.hash ? -1 : 1;
    if (const int c = a.date.compare(b.date))
        return c;
    return a.title.compare(b.title);
}

// A list's rows ordered by date and title (as keys); rows of one date and
// title stay in list order.
class KeyIndex {
public:
    explicit KeyIndex(const Rows& rows) : m_rows(rows), m_hash(rows.size()), m_order(rows.size())
    {
        for (std::size_t row = 0; row < rows.size(); ++row)
            m_hash[row] = MakeKey(rows[row].strDate.view(), rows[row].strTitle.view()).hash;
        std::iota(m_order.begin(), m_order.end(), std::size_t{0});
        std::sort(m_order.begin(), m_order.end(), [this](std::size_t a, std::size_t b) {
            return m_hash[a] != m_hash[b] ? m_hash[a] < m_hash[b] : a < b;
        });
        // Keys that share a hash, rare, are ordered in full.
        for (std::size_t first = 0, last = 0; first < m_order.size(); first = last) {
            last = first + 1;
            while (last < m_order.size() && m_hash[m_order[last]] == m_hash[m_order[first]])
                ++last;
            if (last - first > 1)
                std::stable_sort(m_order.begin() + static_cast<std::ptrdiff_t>(first),
                                 m_order.begin() + static_cast<std::ptrdiff_t>(last),
                                 [this](std::size_t a, std::size_t b) { return CompareKey(KeyOf(a), KeyOf(b)) < 0; });
        }
    }

    Key KeyOf(std::size_t row) const { return {m_hash[row], m_rows[row].strDate.view(), m_rows[row].strTitle.view()}; }
    const std::vector<std::size_t>& Order() const { return m_order; }
    // The rows of a key, in list order.
    Span Find(const Key& key) const
    {
        const auto less = [this](std::size_t row, const Key& k) { return CompareKey(KeyOf(row), k) < 0; };
        const auto greater = [this](const Key& k, std::size_t row) { return CompareKey(k, KeyOf(row)) < 0; };
        const auto first = std::lower_bound(m_order.begin(), m_order.end(), key, less);
        const auto last = std::upper_bound(first, m_order.end(), key, greater);
        return Span(m_order).subspan(static_cast<std::size_t>(first - m_order.begin()),
                                     static_cast<std::size_t>(last - first));
    }

private:
    const Rows& m_rows;
    std::vector<std::uint64_t> m_hash;
    std::vector<std::size_t> m_order;
};

// Orders positions in `idx` (which holds row indices) by the rows' texts,
// equal texts in list order.
void SortByText(const Rows& rows, Span idx, std::vector<std::size_t>& pos)
{
    std::sort(pos.begin(), pos.end(), [&](std::size_t x, std::size_t y) {
        const int c = rows[idx[x]].strText.view().compare(rows[idx[y]].strText.view());
        return c != 0 ? c < 0 : x < y;
    });
}

// >0 when the list's dates mostly fall from top to bottom, <0 when they
// mostly rise, 0 when it cannot tell.
long DateDirection(const Rows& rows)
{
    long direction = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const int c = rows[i - 1].strDate.view().compare(rows[i].strDate.view());
        if (c > 0)
            ++direction;
        else if (c < 0)
            --direction;
    }
    return direction;
}

class Merger {
public:
    // `movable`, when given, is `ours`, whose rows may be moved into the result.
    Merger(const Rows& base, const Rows& ours, const Rows& theirs, std::string_view label, Rows* movable)
        : m_base(base), m_ours(ours), m_movable(movable), m_theirs(theirs), m_mark(OtherVersionMark(label)),
          m_baseIndex(base), m_oursIndex(ours), m_theirsIndex(theirs)
    {
    }

    MergeResult Run()
    {
        m_fates.assign(m_ours.size(), Fate{});
        const std::vector<std::size_t>& base = m_baseIndex.Order();
        const std::vector<std::size_t>& ours = m_oursIndex.Order();
        const std::vector<std::size_t>& theirs = m_theirsIndex.Order();
        std::size_t ib = 0, io = 0, it = 0;
        while (ib < base.size() || io < ours.size() || it < theirs.size()) {
            Key key{};
            bool any = false;
            const auto lowest = [&](const KeyIndex& index, std::size_t i) {
                if (i < index.Order().size() && (!any || CompareKey(index.KeyOf(index.Order()[i]), key) < 0)) {
                    key = index.KeyOf(index.Order()[i]);
                    any = true;
                }
            };
            lowest(m_baseIndex, ib);
            lowest(m_oursIndex, io);
            lowest(m_theirsIndex, it);
            const auto group = [&key](const KeyIndex& index, std::size_t& i) {
                const std::size_t first = i;
                while (i < index.Order().size() && CompareKey(index.KeyOf(index.Order()[i]), key) == 0)
                    ++i;
                return Span(index.Order()).subspan(first, i - first);
            };
            const Span b = group(m_baseIndex, ib);
            const Span o = group(m_oursIndex, io);
            const Span t = group(m_theirsIndex, it);
            MergeGroup(b, o, t);
        }
        PlaceInserts();
        return Assemble();
    }

private:
    // What a side's entry of a date and title is to the base's entries.
    enum State : char {
        kNew,      // a text the base does not have here: added, or a change
        kChanged,  // a new text, paired with a base entry: its change
        kSame,     // paired with a base entry of the same text
        kCopy,     // one more of a text the base has (equal entries count as one)
    };
    // How one side's entries of a date and title pair with the base's.
    struct Pairing {
        std::vector<std::size_t> ofBase;  // per base entry: the side's row, or kNone
        std::vector<char> same;           // per base entry: that row's text is the base's
        std::vector<char> hasText;        // per base entry: some side entry has its text
        std::vector<State> state;         // per side entry
        std::vector<std::size_t> copyOf;  // per side entry in kCopy: a base entry of its text
    };
    // What becomes of one of our rows.
    struct Fate {
        std::size_t replaceWith = kNone;  // their row whose text it takes
        std::size_t copyBelow = kNone;    // their row put below it, marked
        bool drop = false;
    };
    // One of their rows put in among ours.
    struct Insert {
        std::size_t row;
        bool marked;
        std::size_t before = 0;  // our row it goes above (the count of our rows: the end)
    };

    std::string_view Text(const Rows& rows, std::size_t row) const { return rows[row].strText.view(); }

    // Pairs one side's entries of a date and title with the base's. For
    // ours, `theirs` is their pairing, so that the same change on both
    // sides pairs wherever it stands in the list.
    void Pair(Span b, const Rows& side, Span s, Pairing& p, const Pairing* theirs = nullptr)
    {
        p.ofBase.assign(b.size(), kNone);
        p.same.assign(b.size(), 0);
        p.hasText.assign(b.size(), 0);
        p.state.assign(s.size(), kNew);
        p.copyOf.assign(s.size(), kNone);
        if (b.empty() || s.empty())
            return;
        if (b.size() == 1 && s.size() == 1) {  // by far the most usual
            p.ofBase[0] = s[0];
            if (Text(m_base, b[0]) == Text(side, s[0])) {
                p.same[0] = p.hasText[0] = 1;
                p.state[0] = kSame;
            } else {
                p.state[0] = kChanged;
            }
            return;
        }
        m_posA.resize(b.size());
        std::iota(m_posA.begin(), m_posA.end(), std::size_t{0});
        m_posB.resize(s.size());
        std::iota(m_posB.begin(), m_posB.end(), std::size_t{0});
        SortByText(m_base, b, m_posA);
        SortByText(side, s, m_posB);
        // Equal texts first, in list order, so that an entry removed among
        // others of its date and title does not shift how the others pair.
        for (std::size_t i = 0, j = 0; i < m_posA.size() && j < m_posB.size();) {
            const std::string_view text = Text(m_base, b[m_posA[i]]);
            const int c = text.compare(Text(side, s[m_posB[j]]));
            if (c != 0) {
                (c < 0 ? i : j)++;
                continue;
            }
            std::size_t baseEnd = i, sideEnd = j;
            while (baseEnd < m_posA.size() && Text(m_base, b[m_posA[baseEnd]]) == text)
                ++baseEnd;
            while (sideEnd < m_posB.size() && Text(side, s[m_posB[sideEnd]]) == text)
                ++sideEnd;
            for (std::size_t k = i; k < baseEnd; ++k)
                p.hasText[m_posA[k]] = 1;
            for (std::size_t k = 0; j + k < sideEnd; ++k) {
                const std::size_t sidePos = m_posB[j + k];
                if (i + k < baseEnd) {
                    p.ofBase[m_posA[i + k]] = s[sidePos];
                    p.same[m_posA[i + k]] = 1;
                    p.state[sidePos] = kSame;
                } else {
                    p.state[sidePos] = kCopy;
                    p.copyOf[sidePos] = m_posA[i];
                }
            }
            i = baseEnd;
            j = sideEnd;
        }
        // A new text that is their change of a base entry is that entry's.
        for (std::size_t i = 0; theirs && i < b.size(); ++i) {
            if (p.ofBase[i] != kNone || p.hasText[i] || theirs->ofBase[i] == kNone || theirs->same[i])
                continue;
            const std::string_view change = Text(m_theirs, theirs->ofBase[i]);
            const auto before = [&](std::size_t x, std::string_view text) { return Text(side, s[x]) < text; };
            auto pos = std::lower_bound(m_posB.begin(), m_posB.end(), change, before);
            for (; pos != m_posB.end() && Text(side, s[*pos]) == change; ++pos) {
                if (p.state[*pos] == kNew) {
                    p.ofBase[i] = s[*pos];
                    p.state[*pos] = kChanged;
                    break;
                }
            }
        }
        // The rest in list order: new texts as changes of base entries whose
        // text the side no longer has (one more of a text is no change).
        std::size_t j = 0;
        for (std::size_t i = 0; i < b.size(); ++i) {
            if (p.ofBase[i] != kNone || p.hasText[i])
                continue;
            while (j < s.size() && p.state[j] != kNew)
                ++j;
            if (j == s.size())
                break;
            p.ofBase[i] = s[j];
            p.state[j++] = kChanged;
        }
    }

    void MergeGroup(Span b, Span o, Span t)
    {
        Pair(b, m_theirs, t, m_pairTheirs);
        Pair(b, m_ours, o, m_pairOurs, &m_pairTheirs);
        const auto drop = [this](std::size_t ours) {
            m_fates[ours].drop = true;
            ++m_result.removed;
        };
        for (std::size_t i = 0; i < b.size(); ++i) {
            const std::size_t ours = m_pairOurs.ofBase[i];
            const std::size_t theirs = m_pairTheirs.ofBase[i];
            const bool oursSame = m_pairOurs.same[i];
            const bool theirsSame = m_pairTheirs.same[i];
            if (ours != kNone && theirs != kNone) {
                if (oursSame && !theirsSame) {
                    m_fates[ours].replaceWith = theirs;
                    ++m_result.changed;
                } else if (!oursSame && !theirsSame && Text(m_ours, ours) != Text(m_theirs, theirs)) {
                    Conflict(ours, theirs);
                }
            } else if (ours != kNone) {
                // Equal entries count as one: removed only where they have
                // none of the text left.
                if (!oursSame)
                    ++m_result.keptChanged;
                else if (!m_pairTheirs.hasText[i])
                    drop(ours);
            } else if (theirs != kNone && !theirsSame) {
                Conflict(kNone, theirs);
            }
        }
        for (std::size_t k = 0; k < o.size(); ++k) {
            if (m_pairOurs.state[k] == kCopy && !m_pairTheirs.hasText[m_pairOurs.copyOf[k]])
                drop(o[k]);
        }
        // New texts only they have are added, each once, and not when one of
        // ours of this date and title has the text already (added here too,
        // or put in by an earlier merge of the same version).
        m_posB.clear();
        for (std::size_t j = 0; j < t.size(); ++j) {
            if (m_pairTheirs.state[j] == kNew)
                m_posB.push_back(j);
        }
        if (m_posB.empty())
            return;
        m_posA.resize(o.size());
        std::iota(m_posA.begin(), m_posA.end(), std::size_t{0});
        SortByText(m_ours, o, m_posA);
        SortByText(m_theirs, t, m_posB);
        std::size_t k = 0;
        for (std::size_t j = 0; j < m_posB.size(); ++j) {
            const std::string_view text = Text(m_theirs, t[m_posB[j]]);
            if (j > 0 && text == Text(m_theirs, t[m_posB[j - 1]]))
                continue;
            while (k < m_posA.size() && Text(m_ours, o[m_posA[k]]) < text)
                ++k;
            if (k < m_posA.size() && Text(m_ours, o[m_posA[k]]) == text)
                continue;
            m_inserts.push_back({t[m_posB[j]], false});
            ++m_result.added;
        }
    }

    // Their version of an entry goes in, marked, below ours (or by date when
    // we removed it), once for equal versions, and not when an earlier merge
    // of the same version put it in: it is still here, or it was in the base
    // and we removed it.
    void Conflict(std::size_t ours, std::size_t theirs)
    {
        const DiaryEntryText& entry = m_theirs[theirs];
        if (!m_conflicts.insert({entry.strDate.view(), entry.strTitle.view(), entry.strText.view()}).second)
            return;
        const std::string title = entry.strTitle.str() + m_mark;
        const Key key = MakeKey(entry.strDate.view(), title);
        if (Holds(m_ours, m_oursIndex, key, entry.strText) || Holds(m_base, m_baseIndex, key, entry.strText))
            return;
        ++m_result.conflicts;
        if (ours != kNone)
            m_fates[ours].copyBelow = theirs;
        else
            m_inserts.push_back({theirs, true});
    }

    static bool Holds(const Rows& rows, const KeyIndex& index, const Key& key, const CString& strText)
    {
        const Span found = index.Find(key);
        return std::any_of(found.begin(), found.end(), [&](std::size_t row) { return rows[row].strText == strText; });
    }

    void PlaceInserts()
    {
        if (m_inserts.empty())
            return;
        const long direction = DateDirection(m_ours);
        const bool newestFirst = direction != 0 ? direction > 0 : DateDirection(m_theirs) >= 0;
        const auto date = [](const DiaryEntryText& e) { return e.strDate.view(); };
        // Whether a date belongs further down the list than another.
        const auto below = [newestFirst](std::string_view a, std::string_view b) {
            return newestFirst ? a < b : a > b;
        };
        // For each of our rows, the row down to it whose date is furthest
        // down: it makes "the first row below this date" a binary search.
        const std::size_t n = m_ours.size();
        std::vector<std::size_t> furthest(n);
        for (std::size_t j = 0; j < n; ++j)
            furthest[j] = j == 0 || below(date(m_ours[j]), date(m_ours[furthest[j - 1]])) ? j : furthest[j - 1];
        for (Insert& insert : m_inserts) {
            const std::string_view d = date(m_theirs[insert.row]);
            std::size_t lo = 0, hi = n;
            while (lo < hi) {
                const std::size_t mid = lo + (hi - lo) / 2;
                if (below(date(m_ours[furthest[mid]]), d))
                    hi = mid;
                else
                    lo = mid + 1;
            }
            insert.before = lo;
        }
        std::sort(m_inserts.begin(), m_inserts.end(), [&](const Insert& a, const Insert& b) {
            if (a.before != b.before)
                return a.before < b.before;
            const std::string_view da = date(m_theirs[a.row]), db = date(m_theirs[b.row]);
            if (da != db)
                return below(db, da);
            return a.row < b.row;
        });
    }

    DiaryEntryText Marked(std::size_t theirs) const
    {
        const DiaryEntryText& e = m_theirs[theirs];
        return {e.strDate, CString(e.strTitle.str() + m_mark), e.strText};
    }

    MergeResult Assemble()
    {
        std::vector<DiaryEntryText>& rows = m_result.rows;
        rows.reserve(m_ours.size() - static_cast<std::size_t>(m_result.removed) + m_inserts.size() +
                     static_cast<std::size_t>(m_result.conflicts));
        std::size_t k = 0;
        for (std::size_t j = 0;; ++j) {
            for (; k < m_inserts.size() && m_inserts[k].before == j; ++k)
                rows.push_back(m_inserts[k].marked ? Marked(m_inserts[k].row) : m_theirs[m_inserts[k].row]);
            if (j == m_ours.size())
                break;
            const Fate& fate = m_fates[j];
            if (fate.drop)
                continue;
            if (fate.replaceWith != kNone)
                rows.push_back(m_theirs[fate.replaceWith]);
            else if (m_movable)
                rows.push_back(std::move((*m_movable)[j]));
            else
                rows.push_back(m_ours[j]);
            if (fate.copyBelow != kNone)
                rows.push_back(Marked(fate.copyBelow));
        }
        return std::move(m_result);
    }

    const Rows& m_base;
    const Rows& m_ours;
    Rows* m_movable;
    const Rows& m_theirs;
    const std::string m_mark;
    const KeyIndex m_baseIndex, m_oursIndex, m_theirsIndex;
    std::vector<Fate> m_fates;
    std::vector<Insert> m_inserts;
    std::set<std::tuple<std::string_view, std::string_view, std::string_view>> m_conflicts;  // their versions
    MergeResult m_result;
    // Scratch space of one group, kept to spare allocations.
    Pairing m_pairOurs, m_pairTheirs;
    std::vector<std::size_t> m_posA, m_posB;
};

}  // namespace

std::string OtherVersionMark(std::string_view label)
{
    if (label.empty())
        return " [other version]";
    std::string mark = " [other version: ";
    for (const char ch : label)
        mark += static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F ? ' ' : ch;
    return mark + "]";
}

CString OtherVersionTitle(const CString& strTitle, std::string_view label)
{
    return CString(strTitle.str() + OtherVersionMark(label));
}

MergeResult MergeDiaries(const std::vector<DiaryEntryText>* base, const std::vector<DiaryEntryText>& ours,
                         const std::vector<DiaryEntryText>& theirs, std::string_view theirLabel)
{
    const std::vector<DiaryEntryText> none;
    return Merger(base ? *base : none, ours, theirs, theirLabel, nullptr).Run();
}

MergeResult MergeDiaries(const std::vector<DiaryEntryText>* base, std::vector<DiaryEntryText>&& ours,
                         const std::vector<DiaryEntryText>& theirs, std::string_view theirLabel)
{
    const std::vector<DiaryEntryText> none;
    return Merger(base ? *base : none, ours, theirs, theirLabel, &ours).Run();
}
