/*
 * Keeps the rows top first in a deque and counts each edit that changes them. Each edit that takes
 * a row index checks it first; out of range, it changes nothing and counts nothing.
 */
#include "diary/DiaryRows.h"

#include <utility>

std::string_view DiaryRows::CellText(int row, int column) const
{
    // Columns 0, 1 and 2 are date, title and text; any other row or column gives an empty view.
    if (row < 0 || row >= RowCount())
        return {};
    const DiaryEntryText& entry = Row(row);
    switch (column) {
    case 0: return entry.strDate.view();
    case 1: return entry.strTitle.view();
    case 2: return entry.strText.view();
    default: return {};
    }
}

void DiaryRows::InsertTop(const CString& strDate, const CString& strTitle, const CString& strText)
{
    // The front of the deque is the top row, so the new entry becomes row 0 and every other row
    // moves down one.
    m_rows.push_front({strDate, strTitle, strText});
    ++m_modifications;
}

bool DiaryRows::SetRow(int row, const CString& strDate, const CString& strTitle, const CString& strText)
{
    if (row < 0 || row >= RowCount())
        return false;
    m_rows[static_cast<std::size_t>(row)] = {strDate, strTitle, strText};
    ++m_modifications;
    return true;
}

bool DiaryRows::RemoveRow(int row)
{
    if (row < 0 || row >= RowCount())
        return false;
    m_rows.erase(m_rows.begin() + row);
    ++m_modifications;
    return true;
}

void DiaryRows::ExchangeRows(int rowA, int rowB)
{
    if (rowA < 0 || rowB < 0 || rowA >= RowCount() || rowB >= RowCount())
        return;
    std::swap(m_rows[static_cast<std::size_t>(rowA)], m_rows[static_cast<std::size_t>(rowB)]);
    ++m_modifications;
}

bool DiaryRows::HasDateAndTitle(std::string_view date, std::string_view title) const
{
    for (const DiaryEntryText& entry : m_rows) {
        if (entry.strDate.view() == date && entry.strTitle.view() == title)
            return true;
    }
    return false;
}
