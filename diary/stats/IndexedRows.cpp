#include "diary/stats/IndexedRows.h"

long long IndexedRows::RowWords(int row)
{
    return m_counter->CountEntry(m_rows.CellText(row, 1), m_rows.CellText(row, 2));
}

void IndexedRows::InsertTop(const CString& strDate, const CString& strTitle, const CString& strText)
{
    const bool upToDate = UpToDate();
    m_rows.InsertTop(strDate, strTitle, strText);
    if (!upToDate)
        return;
    m_index->Add(strDate.view(), m_counter->CountEntry(strTitle.view(), strText.view()));
    m_seenModifications = m_rows.Modifications();
}

bool IndexedRows::SetRow(int row, const CString& strDate, const CString& strTitle, const CString& strText)
{
    if (!UpToDate() || row < 0 || row >= m_rows.RowCount())
        return m_rows.SetRow(row, strDate, strTitle, strText);
    const std::string oldDate(m_rows.CellText(row, 0));
    const long long oldWords = RowWords(row);
    if (!m_rows.SetRow(row, strDate, strTitle, strText))
        return false;
    m_index->Remove(oldDate, oldWords);
    m_index->Add(strDate.view(), m_counter->CountEntry(strTitle.view(), strText.view()));
    m_seenModifications = m_rows.Modifications();
    return true;
}

bool IndexedRows::RemoveRow(int row)
{
    if (!UpToDate() || row < 0 || row >= m_rows.RowCount())
        return m_rows.RemoveRow(row);
    const std::string oldDate(m_rows.CellText(row, 0));
    const long long oldWords = RowWords(row);
    if (!m_rows.RemoveRow(row))
        return false;
    m_index->Remove(oldDate, oldWords);
    m_seenModifications = m_rows.Modifications();
    return true;
}

void IndexedRows::ExchangeRows(int rowA, int rowB)
{
    // The same entries, in other rows: the days stay as they are.
    const bool upToDate = UpToDate();
    m_rows.ExchangeRows(rowA, rowB);
    if (upToDate)
        m_seenModifications = m_rows.Modifications();
}

const DayIndex& IndexedRows::Index()
{
    if (!UpToDate()) {
        if (!m_counter)
            m_counter = std::make_unique<WordCounter>();
        m_index = DayIndex::Count(m_rows);
        m_seenModifications = m_rows.Modifications();
        ++m_fullCounts;
    }
    return *m_index;
}
