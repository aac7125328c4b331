// Fuzzes the readers of short texts:
//  - find-query: the rest is a flag byte (bit 0: match case), a query, a NUL
//    and an entry's text. Looking from the start must find what matching
//    finds; highlights are whole, ordered, apart and inside the text, and
//    there when the query matches the text; the first matching line lies in
//    the text; a query that narrows (or continues) the query one byte
//    shorter matches nothing that one does not.
//  - conflict-name: the rest is a flag byte (bit 0: in the backup folder)
//    and a file name. A name taken for a conflict copy of "vl.dat" ends in
//    ".dat" and has a label; only Syncthing's has a device id, 7 long.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "diary/find/EntryQuery.h"
#include "diary/merge/ConflictCopies.h"

void FuzzFindQuery(std::string_view bytes)
{
    if (bytes.empty())
        return;
    const bool matchCase = bytes[0] & 1;
    bytes.remove_prefix(1);
    const std::size_t split = std::min(bytes.find('\0'), bytes.size());
    const std::string_view text = bytes.substr(0, split);
    const std::string_view cell = bytes.substr(std::min(split + 1, bytes.size()));

    const EntryQuery query = EntryQuery::Parse(text, matchCase);
    const bool matches = query.Matches("", "", cell);
    if (matches && query.Empty())
        FuzzFault("the empty query matched");
    EntryQuery::Place last;
    if (query.MatchesFrom("", "", cell, {}, false, &last) != matches)
        FuzzFault("looking from the start differs from matching");

    std::size_t end = 0;
    for (const EntryQuery::Range& range : query.Highlights(cell)) {
        if (range.first >= range.second || range.second > cell.size() || range.first < end)
            FuzzFault("highlights out of order, empty, joined wrong or outside the text");
        end = range.second;
    }
    if (matches && end == 0)
        FuzzFault("a query that matches the text highlights nothing in it");
    const std::string_view line = query.FirstMatchingLine(cell);
    if (!line.empty() && (line.data() < cell.data() || line.data() + line.size() > cell.data() + cell.size()))
        FuzzFault("the first matching line is not in the text");

    if (text.empty())
        return;
    const EntryQuery shorter = EntryQuery::Parse(text.substr(0, text.size() - 1), matchCase);
    if (matches && (query.Narrows(shorter) || query.Continues(shorter)) && !shorter.Matches("", "", cell))
        FuzzFault("a narrower query matched what the wider one does not");
}

void FuzzConflictName(std::string_view bytes)
{
    if (bytes.empty())
        return;
    const bool inBackupFolder = bytes[0] & 1;
    const std::string_view name = bytes.substr(1);
    const std::optional<ConflictCopyName> copy = RecogniseConflictCopy(name, inBackupFolder);
    if (!copy)
        return;
    if (!name.ends_with(".dat") || copy->label.empty())
        FuzzFault("a conflict copy's name does not end in .dat, or it has no label");
    if ((copy->tool == ConflictCopyName::Syncthing) != !copy->device.empty() ||
        (!copy->device.empty() && (copy->device.size() != 7 || copy->label != copy->device)))
        FuzzFault("a conflict copy's device id is wrong");
    if ((copy->tool == ConflictCopyName::Velmora) != inBackupFolder)
        FuzzFault("a sync tool's copy in the backup folder, or Velmora's beside the diary");
}
