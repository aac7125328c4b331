/*
 * Wraps a RowEditor so that edits made through it adjust a DayIndex of rows [0, m_counted) instead
 * of forcing a recount. Each edit checks Tracking before delegating, then records the rows' new
 * modification count, so its own change is not taken for an outside one. A change made around this
 * wrapper leaves the counts unequal, and the next Index or CountSome then restarts from row 0.
 */
#include "diary/stats/IndexedRows.h"

#include <algorithm>
#include <string>

long long IndexedRows::RowWords(int row)
{
    return m_counter->CountEntry(m_rows.CellText(row, 1), m_rows.CellText(row, 2));
}

void IndexedRows::Restart()
{
    // The WordCounter is made once and kept across restarts.
    if (!m_counter)
        m_counter = std::make_unique<WordCounter>();
    m_index.emplace();
    m_counted = 0;
    m_seenModifications = m_rows.Modifications();
    ++m_fullCounts;
}

void IndexedRows::InsertTop(const CString& strDate, const CString& strTitle, const CString& strText)
{
    const bool tracking = Tracking();
    m_rows.InsertTop(strDate, strTitle, strText);
    // Without tracking the index is stale and will be rebuilt anyway, so only the rows change.
    if (!tracking)
        return;
    // The new top row joins the rows counted.
    m_index->Add(strDate.view(), m_counter->CountEntry(strTitle.view(), strText.view()));
    // The new row is row 0, inside the counted prefix, and every counted row moves down one, so
    // the prefix grows by exactly one.
    ++m_counted;
    m_seenModifications = m_rows.Modifications();
}

bool IndexedRows::SetRow(int row, const CString& strDate, const CString& strTitle, const CString& strText)
{
    if (!Tracking() || row < 0 || row >= m_rows.RowCount())
        return m_rows.SetRow(row, strDate, strTitle, strText);
    const bool counted = row < m_counted;
    // The date and words are taken before SetRow, while the cells still hold the old entry. The
    // date is copied into a string so that it does not depend on the cell that SetRow replaces.
    const std::string oldDate(m_rows.CellText(row, 0));
    const long long oldWords = counted ? RowWords(row) : 0;
    if (!m_rows.SetRow(row, strDate, strTitle, strText))
        return false;
    // Rows past m_counted are left alone; they are counted later with their new content.
    if (counted) {
        m_index->Remove(oldDate, oldWords);
        m_index->Add(strDate.view(), m_counter->CountEntry(strTitle.view(), strText.view()));
    }
    m_seenModifications = m_rows.Modifications();
    return true;
}

bool IndexedRows::RemoveRow(int row)
{
    if (!Tracking() || row < 0 || row >= m_rows.RowCount())
        return m_rows.RemoveRow(row);
    const bool counted = row < m_counted;
    const std::string oldDate(m_rows.CellText(row, 0));
    const long long oldWords = counted ? RowWords(row) : 0;
    if (!m_rows.RemoveRow(row))
        return false;
    if (counted) {
        m_index->Remove(oldDate, oldWords);
        // The removed row was in the prefix and the rows below it move up, so the prefix loses
        // one. Removing a row past the prefix leaves m_counted as it is.
        --m_counted;
    }
    m_seenModifications = m_rows.Modifications();
    return true;
}

void IndexedRows::ExchangeRows(int rowA, int rowB)
{
    const bool tracking = Tracking();
    // The same entries in other rows: the days stay as they are, unless an
    // entry not counted yet moves into the rows counted, and one counted
    // out of them.
    if (tracking && (rowA < m_counted) != (rowB < m_counted)) {
        // With m_counted = 10, exchanging rows 3 and 15 takes row 3's entry out of the index and
        // puts row 15's in. This happens before the exchange, while each entry is still in its old
        // row.
        const int in = rowA < m_counted ? rowB : rowA;
        const int out = rowA < m_counted ? rowA : rowB;
        m_index->Remove(m_rows.CellText(out, 0), RowWords(out));
        m_index->Add(m_rows.CellText(in, 0), RowWords(in));
    }
    m_rows.ExchangeRows(rowA, rowB);
    if (tracking)
        m_seenModifications = m_rows.Modifications();
}

bool IndexedRows::CountSome(int rows)
{
    if (!Tracking())
        Restart();
    // Summing in long long keeps m_counted + rows from overflowing int when rows is large, such as
    // INT_MAX to count everything.
    const int to = static_cast<int>(std::min<long long>(m_rows.RowCount(), static_cast<long long>(m_counted) + rows));
    // A single thread, so the slice is counted on the calling thread between events.
    if (to > m_counted)
        m_index->Merge(DayIndex::Count(m_rows, m_counted, to, 1));
    m_counted = to;
    return m_counted == m_rows.RowCount();
}

const DayIndex& IndexedRows::Index()
{
    if (!Tracking())
        Restart();
    if (m_counted < m_rows.RowCount()) {
        // The remainder is counted with the default thread count, on every core.
        m_index->Merge(DayIndex::Count(m_rows, m_counted, m_rows.RowCount()));
        m_counted = m_rows.RowCount();
    }
    return *m_index;
}
