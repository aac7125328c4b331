/*
 * Builds diary text one entry at a time and writes a list's rows through it.
 */
#include "diary/DiaryWrite.h"

#include "diary/DiaryFormat.h"
#include "diary/RowEditor.h"
#include "platform/io/TextFile.h"

void DiaryWriter::Entry(std::string_view date, std::string_view title, std::string_view text)
{
    m_record.clear();
    // Only the first entry of a writer gets the creator line; later records start empty, since
    // m_record is cleared on each call.
    if (m_bFirst)
        m_record = kDiaryCreatorLine;
    m_bFirst = false;
    AppendDiaryRecord(m_record, date, title, text);
    m_file.write(m_record);
}

void WriteDiaryRows(const RowEditor& rows, CTextOutStream& file)
{
    DiaryWriter writer(file);
    // Rows are walked from the last to row 0 because the file holds the bottom row first.
    for (int i = rows.RowCount() - 1; i >= 0; --i)
        writer.Entry(rows.CellText(i, 0), rows.CellText(i, 1), rows.CellText(i, 2));
}
