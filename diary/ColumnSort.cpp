// Ordering the list by a column: ascending by exact byte order, stable;
// a list that already stands ascending is reversed instead.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "DiaryDlg.h"

void CDiaryDlg::OnColumnClickList(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pNMListView = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    SortByColumn(pNMListView->iSubItem);
    if (m_list.GetItemCount() > 1)
        RecordEdit({JournalEdit::ColumnClick, 0, pNMListView->iSubItem, {}, {}, {}});
    *pResult = 0;
}

namespace {

// A row's sort key: the first eight bytes of its text as one big-endian
// number (missing bytes as 0), which orders as the bytes do, so most
// comparisons need not look at the text itself.
struct SortKey {
    std::uint64_t prefix;
    std::string_view text;
    int row;
};

std::uint64_t PrefixOf(std::string_view text)
{
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i)
        prefix = (prefix << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    return prefix;
}

// Exact unsigned byte order, a shorter text first when it is the start of
// the other: the order of _mbscmp.
int CompareTexts(const SortKey& a, const SortKey& b)
{
    if (a.prefix != b.prefix)
        return a.prefix < b.prefix ? -1 : 1;
    const int c = a.text.compare(b.text);  // char_traits<char> compares as unsigned
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

void CDiaryDlg::SortByColumn(int nColumn)
{
    UpdateData(TRUE);
    const int n = m_list.GetItemCount();
    m_nEntries = n;

    // The texts are looked at where the list keeps them; nothing changes the
    // list until the order is known.
    std::vector<SortKey> keys(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const std::string_view text = m_list.GetItemTextView(i, nColumn);
        keys[static_cast<std::size_t>(i)] = {PrefixOf(text), text, i};
    }

    bool bAscending = true;
    for (std::size_t i = 0; i + 1 < keys.size() && bAscending; ++i)
        bAscending = CompareTexts(keys[i], keys[i + 1]) <= 0;
    if (bAscending) {
        // Nothing to exchange: the click reverses the whole list.
        ReverseRows();
        UpdateData(FALSE);
        return;
    }

    // Stable: rows with equal texts keep their relative order.
    std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
        const int c = CompareTexts(a, b);
        return c != 0 ? c < 0 : a.row < b.row;
    });
    // order[i]: the row whose texts belong at position i.
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        order[static_cast<std::size_t>(i)] = keys[static_cast<std::size_t>(i)].row;
    keys.clear();
    keys.shrink_to_fit();

    // Move the texts into place cycle by cycle with row exchanges, so the
    // rows themselves (and their selection state) stay where they are.
    std::vector<bool> placed(static_cast<std::size_t>(n), false);
    for (int start = 0; start < n; ++start) {
        int at = start;
        while (!placed[static_cast<std::size_t>(at)]) {
            placed[static_cast<std::size_t>(at)] = true;
            const int from = order[static_cast<std::size_t>(at)];
            if (from == start)
                break;
            ExchangeRows(at, from);
            at = from;
        }
    }
    UpdateData(FALSE);
}
