// The edit journal's records: what each change to the list was, so that the
// changes of a run that did not end properly can be made again. The file
// layout is described in docs/JOURNAL.md.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/CString.h"

struct JournalBase {
    std::int64_t size = 0;  // of "vl.dat" as read
    std::string sha256;     // 32 bytes
    friend bool operator==(const JournalBase&, const JournalBase&) = default;
};

struct JournalEdit {
    enum Kind : char { Add = 'A',
                       Update = 'U',
                       Remove = 'R',
                       ColumnClick = 'S',
                       Group = 'G' };
    Kind kind = Add;
    int nRow = 0;                        // Update, Remove
    int nColumn = 0;                     // ColumnClick
    CString strDate, strTitle, strText;  // Add, Update
    // Group: edits made as one (a tag renamed in many rows), in order; none
    // of them a group. One record, so a replay makes all of them or none.
    std::vector<JournalEdit> parts{};
};

// Seals each record of a journal on its own (an encrypted diary's
// journal): its key header goes after the base, and each record's number in
// the journal (0 for the first edit) goes into its seal.
class JournalSealer {
public:
    virtual ~JournalSealer() = default;
    virtual const std::string& KeyHeader() const = 0;
    virtual std::string Seal(std::uint64_t number, std::string_view payload) const = 0;
    // nullopt when `sealed` is not record `number` of this journal, whole.
    virtual std::optional<std::string> Open(std::uint64_t number, std::string_view sealed) const = 0;
};
// The sealer of a journal from its key header; nullptr when the key header
// is not one the diary's key opens.
using JournalKeyOpener = std::function<std::unique_ptr<JournalSealer>(std::string_view keyHeader)>;

// The bytes that start a journal, and those of one record (the edit numbered
// `number`, sealed when there is a sealer).
std::string JournalHeader(const JournalBase& base, const JournalSealer* sealer = nullptr);
std::string JournalRecord(const JournalEdit& edit, const JournalSealer* sealer = nullptr, std::uint64_t number = 0);

// A journal as read back. Reading stops at the first record that is cut
// short or fails its checksum (a write that a crash interrupted).
struct JournalContents {
    bool valid = false;   // the header was whole (and a sealed journal's key opened)
    bool sealed = false;  // its records are sealed
    JournalBase base;
    std::vector<JournalEdit> edits;
    std::int64_t goodBytes = 0;  // the length of the whole records
    bool tornTail = false;       // bytes after them were dropped
    // A sealed journal's sealer, to go on with it.
    std::unique_ptr<JournalSealer> sealer;
};
// A sealed journal is read only with `openKey`; without it, or when it
// gives no sealer, the journal is not valid.
JournalContents ReadJournal(std::string_view bytes, const JournalKeyOpener& openKey = {});
