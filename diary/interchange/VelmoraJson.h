// Velmora's own JSON form of the rows, both ways. The layout and how bytes
// that are not UTF-8 and lone line breaks survive are in docs/EXPORT.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "diary/DiaryFormat.h"
#include "diary/interchange/Import.h"

// {"entries": [{"date": ..., "title": ..., "text": ...}, ...]}, top row first.
std::string WriteVelmoraJson(const std::vector<DiaryEntryText>& rowsTopFirst);

// One member of an entry, as the export writes it: `"name": "..."` for
// UTF-8 (a text's CR LF as "\n" when `isText`), else `"name_base64": "..."`
// of the exact bytes.
void AppendJsonMember(std::string& out, const char* name, std::string_view bytes, bool isText);

// The rows of such a file, the last first (the order to add them on top).
ImportResult ReadVelmoraJson(const std::string& path);
