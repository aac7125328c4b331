// A jrnl journal is a text file of entries, each starting with a line
// "[date time] title" (a trailing " *" marks a starred entry), the body on
// the lines after it. jrnl writes the time by default as "%F %r"
// ("2024-01-15 09:30:00 PM"); older journals and many configurations use
// "%Y-%m-%d %H:%M". A line in brackets that holds no such time is body text,
// as in jrnl. jrnl's JSON export ({"entries": [{"title", "body", "date",
// "time", ...}]}) is read as well. The time of day orders the entries;
// tags stay in the text, where jrnl keeps them, and are added as #tags on a
// last line.
#include <cstdio>

#include <QJsonArray>

#include "diary/interchange/ImportSupport.h"
#include "diary/interchange/Importers.h"
#include "diary/interchange/JsonInput.h"
#include "diary/tags/TagScan.h"

namespace {

// jrnl's tags: words that start with "@" (its default tag mark) at the start
// or after white space, as far as they make a tag.
std::vector<std::string> AtTags(std::string_view title, std::string_view body)
{
    std::vector<std::string> tags;
    for (const std::string_view text : {title, body}) {
        for (std::size_t at = text.find('@'); at != std::string_view::npos; at = text.find('@', at + 1)) {
            const char before = at > 0 ? text[at - 1] : ' ';
            if (before != ' ' && (before < '\t' || before > '\r'))
                continue;
            const std::string tag = "#" + std::string(text.substr(at + 1, 256));
            const std::size_t end = TagEndAt(tag, 0);
            if (end > 0)
                tags.push_back(tag.substr(0, end));
        }
    }
    return tags;
}

bool Digits(std::string_view text, std::size_t from, std::size_t count, int& value)
{
    if (from + count > text.size())
        return false;
    value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// "YYYY-MM-DD" at the start of `text` as the date dialog writes it.
std::string LeadingDate(std::string_view text)
{
    int year, month, day;
    if (text.size() < 10 || text[4] != '-' || text[7] != '-' || !Digits(text, 0, 4, year) ||
        !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day))
        return {};
    return DateText(year, month, day);
}

// "YYYY-MM-DD H:MM[:SS][ AM|PM]": the date and "YYYY-MM-DD HH:MM:SS".
bool ParseStamp(std::string_view stamp, std::string& date, std::string& when)
{
    date = LeadingDate(stamp);
    if (date.empty() || stamp.size() < 15 || stamp[10] != ' ')
        return false;
    std::size_t pos = 11;
    const std::size_t hourDigits = stamp[pos + 1] == ':' ? 1 : 2;
    int hour, minute, second = 0;
    if (!Digits(stamp, pos, hourDigits, hour))
        return false;
    pos += hourDigits;
    if (pos >= stamp.size() || stamp[pos] != ':' || !Digits(stamp, pos + 1, 2, minute) || minute > 59)
        return false;
    pos += 3;
    if (pos < stamp.size() && stamp[pos] == ':') {
        if (!Digits(stamp, pos + 1, 2, second) || second > 60)
            return false;
        pos += 3;
    }
    const std::string_view rest = stamp.substr(pos);
    if (rest == " AM" || rest == " am" || rest == " PM" || rest == " pm") {
        if (hour < 1 || hour > 12)
            return false;
        hour = hour % 12 + (rest[1] == 'P' || rest[1] == 'p' ? 12 : 0);
    } else if (!rest.empty() || hour > 23) {
        return false;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%s %02d:%02d:%02d", date.c_str(), hour, minute, second);
    when = text;
    return true;
}

// As jrnl reads a title: a star at its end marks the entry, and the stars
// and spaces around the title go.
std::string_view Unstarred(std::string_view title)
{
    std::string_view trimmed = title;
    while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t'))
        trimmed.remove_suffix(1);
    if (trimmed.empty() || trimmed.back() != '*')
        return title;
    while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '*'))
        trimmed.remove_suffix(1);
    while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '*'))
        trimmed.remove_prefix(1);
    return trimmed;
}

ImportResult ReadPlainJournal(const std::string& path, std::string_view text)
{
    struct Pending {
        std::string date, when;
        std::string_view title;
        std::string body;
    };
    std::vector<DatedEntry> entries;
    std::optional<Pending> pending;
    const auto finish = [&] {
        if (!pending)
            return;
        DiaryEntryText entry = MakeEntryFromFirstLine(pending->date, pending->title,
                                                      WithTagLine(pending->body, AtTags(pending->title, pending->body)));
        if (!IsBlankEntry(entry))
            entries.push_back({pending->when, std::move(entry)});
        pending.reset();
    };
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::size_t close = line.empty() || line[0] != '[' ? std::string_view::npos : line.find(']');
        std::string date, when;
        if (close != std::string_view::npos && (close + 1 == line.size() || line[close + 1] == ' ') &&
            ParseStamp(line.substr(1, close - 1), date, when)) {
            finish();
            pending = Pending{date, when, Unstarred(line.substr(std::min(close + 2, line.size()))), {}};
        } else if (pending) {
            if (!pending->body.empty())
                pending->body += '\n';
            pending->body += line;
        } else if (!TrimBlankEdges(line).empty()) {
            return ImportFailure(path + ": line " + std::to_string(lineNumber) +
                                 " comes before the first entry (entries start with \"[date time] title\")");
        }
    }
    finish();
    return OldestFirst(std::move(entries));
}

ImportResult ReadJsonExport(const std::string& path, const std::string& bytes)
{
    std::string error;
    QJsonDocument document;
    if (!ParseJson(bytes, path, document, error))
        return ImportFailure(error);
    const QJsonValue list = document.object().value(QLatin1String("entries"));
    if (!document.isObject() || !list.isArray())
        return ImportFailure(path + " is not a jrnl JSON export (no \"entries\" list)");
    std::vector<DatedEntry> entries;
    const QJsonArray array = list.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        const std::string what = path + ": entry " + std::to_string(i + 1);
        if (!array.at(i).isObject())
            return ImportFailure(what + " is not an object");
        const QJsonObject object = array.at(i).toObject();
        std::string title, body, dateValue, time;
        if (!StringMember(object, "title", title, what, error) || !StringMember(object, "body", body, what, error) ||
            !StringMember(object, "date", dateValue, what, error) || !StringMember(object, "time", time, what, error))
            return ImportFailure(error);
        const std::string date = dateValue.size() == 10 ? LeadingDate(dateValue) : std::string();
        if (date.empty())
            return ImportFailure(what + " has no date of the form YYYY-MM-DD");
        DiaryEntryText entry = MakeEntryFromFirstLine(date, title, WithTagLine(body, AtTags(title, body)));
        if (!IsBlankEntry(entry))
            entries.push_back({date + " " + time, std::move(entry)});
    }
    return OldestFirst(std::move(entries));
}

}  // namespace

ImportResult ImportJrnl(const std::string& path)
{
    std::string bytes;
    std::string error;
    if (!ReadSourceFile(path, bytes, error))
        return ImportFailure(error);
    const std::string_view start = TrimBlankEdges(bytes);
    if (start.empty())
        return OldestFirst({});
    if (start[0] == '{')
        return ReadJsonExport(path, bytes);
    // jrnl's encryption turns the whole journal into one Fernet token.
    if (start.substr(0, 6) == "gAAAAA")
        return ImportFailure(path + " is an encrypted jrnl journal: decrypt it with \"jrnl --decrypt\" first");
    return ReadPlainJournal(path, bytes);
}
