// Writing entries as "vl.dat" holds them: the CREATOR line before the first
// entry, then one DATE/TITLE/TEXT group each, an empty line between groups.
// With no entry nothing is written: an empty diary is an empty file.
#pragma once

#include <string>
#include <string_view>

#include "platform/io/CString.h"

class CTextOutStream;
class RowEditor;

class DiaryWriter {
public:
    explicit DiaryWriter(CTextOutStream& file) : m_file(file) {}
    void Entry(std::string_view date, std::string_view title, std::string_view text);

private:
    CTextOutStream& m_file;
    std::string m_record;
    bool m_bFirst = true;
};

// The rows in the file's order: the bottom row first. The one way rows
// reach a diary file, whoever keeps them (the window's list or plain rows).
void WriteDiaryRows(const RowEditor& rows, CTextOutStream& file);
