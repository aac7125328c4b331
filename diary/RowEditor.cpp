#include "diary/RowEditor.h"

#include "diary/ColumnOrder.h"

void SortRowsByColumn(RowEditor& rows, int column)
{
    const int n = rows.RowCount();
    ColumnOrder order = OrderByColumn(n, [&](int row) { return rows.CellText(row, column); });
    if (order.reverse) {
        for (int k = 0; k < n / 2; ++k)
            rows.ExchangeRows(k, n - 1 - k);
        return;
    }
    // Texts move into place cycle by cycle with row exchanges, so the rows
    // themselves (and whatever state a list keeps with them) stay put.
    std::vector<bool> placed(static_cast<std::size_t>(n), false);
    for (int start = 0; start < n; ++start) {
        int at = start;
        while (!placed[static_cast<std::size_t>(at)]) {
            placed[static_cast<std::size_t>(at)] = true;
            const int from = order.order[static_cast<std::size_t>(at)];
            if (from == start)
                break;
            rows.ExchangeRows(at, from);
            at = from;
        }
    }
}

namespace {

// Whether every part of a group is an update of a row that is there; when
// one is not, none is made: a group is made whole or not at all.
bool GroupFits(const JournalEdit& group, const RowEditor& rows)
{
    for (const JournalEdit& part : group.parts) {
        if (part.kind != JournalEdit::Update || part.nRow < 0 || part.nRow >= rows.RowCount())
            return false;
    }
    return true;
}

}  // namespace

int ReplayEdits(const std::vector<JournalEdit>& edits, RowEditor& rows)
{
    int applied = 0;
    for (const JournalEdit& edit : edits) {
        switch (edit.kind) {
        case JournalEdit::Add:
            rows.InsertTop(edit.strDate, edit.strTitle, edit.strText);
            break;
        case JournalEdit::Update:
            if (!rows.SetRow(edit.nRow, edit.strDate, edit.strTitle, edit.strText))
                continue;
            break;
        case JournalEdit::Remove:
            if (!rows.RemoveRow(edit.nRow))
                continue;
            break;
        case JournalEdit::ColumnClick:
            SortRowsByColumn(rows, edit.nColumn);
            break;
        case JournalEdit::Group:
            if (!GroupFits(edit, rows))
                continue;
            rows.BeginChanges();
            ReplayEdits(edit.parts, rows);
            rows.EndChanges();
            break;
        }
        ++applied;
    }
    return applied;
}

std::vector<DiaryEntryText> RowsTopFirst(const RowEditor& rows)
{
    std::vector<DiaryEntryText> copy;
    const int n = rows.RowCount();
    copy.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        copy.push_back({rows.CellText(i, 0), rows.CellText(i, 1), rows.CellText(i, 2)});
    return copy;
}

void ReplaceRows(RowEditor& rows, const std::vector<DiaryEntryText>& topFirst)
{
    rows.BeginChanges();
    const int n = static_cast<int>(topFirst.size());
    while (rows.RowCount() > n)
        rows.RemoveRow(rows.RowCount() - 1);
    for (int i = n - rows.RowCount() - 1; i >= 0; --i) {
        const DiaryEntryText& row = topFirst[static_cast<std::size_t>(i)];
        rows.InsertTop(row.strDate, row.strTitle, row.strText);
    }
    for (int i = 0; i < n; ++i) {
        const DiaryEntryText& row = topFirst[static_cast<std::size_t>(i)];
        if (rows.CellText(i, 0) != row.strDate.view() || rows.CellText(i, 1) != row.strTitle.view() ||
            rows.CellText(i, 2) != row.strText.view())
            rows.SetRow(i, row.strDate, row.strTitle, row.strText);
    }
    rows.EndChanges();
}
