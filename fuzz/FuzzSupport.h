// What the fuzz targets share: a scratch folder for the readers that take
// a path, files by their bytes, and a stop that says why.
#pragma once

#include <string>
#include <string_view>

// A folder of this process's own, in memory where there is such a folder.
const std::string& FuzzFolder();
void WriteFuzzFile(const std::string& name, std::string_view bytes);
std::string ReadFuzzFile(const std::string& name);
// Stops the run with `why` on standard error: a property did not hold.
[[noreturn]] void FuzzFault(const char* why);

// The targets, each given the input without its first byte.
void FuzzDiary(std::string_view bytes);
void FuzzReplace(std::string_view bytes);
void FuzzJournal(std::string_view bytes);
void FuzzSealedDiary(std::string_view bytes);
void FuzzVelmoraJson(std::string_view bytes);
void FuzzMiniDiary(std::string_view bytes);
void FuzzJrnl(std::string_view bytes);
void FuzzDayOne(std::string_view bytes);
void FuzzRedNotebook(std::string_view bytes);
void FuzzAlmanah(std::string_view bytes);
void FuzzLifeograph(std::string_view bytes);
void FuzzFindQuery(std::string_view bytes);
void FuzzConflictName(std::string_view bytes);
void FuzzMerge(std::string_view bytes);
