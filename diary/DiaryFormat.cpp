#include "diary/DiaryFormat.h"

bool IsDiaryBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view TrimDiaryBlanks(std::string_view line)
{
    while (!line.empty() && IsDiaryBlank(line.back()))
        line.remove_suffix(1);
    return line;
}

DiaryLine ParseDiaryLine(CString strLine)
{
    strLine.str().resize(TrimDiaryBlanks(strLine.view()).size());
    const std::string& line = strLine.str();
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos)
        return {strLine, CString()};
    return {CString(std::string_view(line).substr(0, equals)), CString(std::string_view(line).substr(equals + 1))};
}

bool DiaryGroupReader::Line(const CString& strLine, DiaryEntryText& done)
{
    DiaryLine line = ParseDiaryLine(strLine);
    if (line.strKey == "DATE") {
        const bool bEnded = Finish(done);
        m_entry.strTitle.Empty();
        m_entry.strText.Empty();
        m_entry.strDate = std::move(line.strValue);
        return bEnded;
    }
    if (line.strKey == "TITLE") {
        m_entry.strTitle = std::move(line.strValue);
    } else if (line.strKey == "TEXT") {
        m_entry.strText = std::move(line.strValue);
        m_entry.strText.Replace("<br>", "\r\n");
    }
    return false;
}

bool DiaryGroupReader::Finish(DiaryEntryText& done)
{
    // An entry without a date is never inserted.
    if (m_entry.strDate.IsEmpty())
        return false;
    done = std::move(m_entry);
    m_entry = DiaryEntryText();
    return true;
}

namespace {

void AppendReplacing(std::string& out, std::string_view text, char from, std::string_view to)
{
    std::size_t start = 0;
    for (std::size_t i = text.find(from); i != std::string_view::npos; i = text.find(from, start)) {
        out.append(text.substr(start, i - start));
        out.append(to);
        start = i + 1;
    }
    out.append(text.substr(start));
}

}  // namespace

void AppendDiaryRecord(std::string& out, std::string_view date, std::string_view title, std::string_view text)
{
    out += "\nDATE=";
    AppendReplacing(out, date, '\n', " ");
    out += "\nTITLE=";
    AppendReplacing(out, title, '\n', " ");
    out += "\nTEXT=";
    // Every line break of the text becomes "<br>" (CR LF first), so a TEXT
    // line never breaks.
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out.append(text.substr(start, i - start));
            out += "<br>";
            start = ++i + 1;
        } else if (text[i] == '\n') {
            out.append(text.substr(start, i - start));
            out += "<br>";
            start = i + 1;
        }
    }
    out.append(text.substr(start));
    out += "\n";
}

void DiaryFormatCheck::Line(std::string_view line)
{
    if (!m_ok)
        return;
    // A last line without its line end is not what the writer makes.
    if (line.empty() || line.back() != '\n') {
        m_ok = false;
        return;
    }
    m_pending += TrimDiaryBlanks(line);
    m_pending += '\n';
}

void DiaryFormatCheck::Entry(const CString& strDate, const CString& strTitle, const CString& strText)
{
    if (!m_ok)
        return;
    // What the writer writes for this entry: the CREATOR line before the
    // first one; each record's leading line feed ends the line before it.
    m_record.clear();
    if (!m_anyEntry)
        m_record += kDiaryCreatorLine;
    m_anyEntry = true;
    AppendDiaryRecord(m_record, strDate.view(), strTitle.view(), strText.view());
    Match(m_record);
}

void DiaryFormatCheck::Match(std::string_view canonical)
{
    // The lines of an entry are read before the entry is inserted, so the
    // bytes to match are always there already.
    if (std::string_view(m_pending).substr(m_matched, canonical.size()) != canonical) {
        m_ok = false;
        return;
    }
    m_matched += canonical.size();
    if (m_matched > (1u << 20)) {
        m_pending.erase(0, m_matched);
        m_matched = 0;
    }
}

bool DiaryFormatCheck::Understood(long long bareLineFeeds, bool endedAtMark)
{
    if (!m_ok || bareLineFeeds != 0 || endedAtMark)
        return false;
    const std::string_view rest = std::string_view(m_pending).substr(m_matched);
    return rest.empty();
}
