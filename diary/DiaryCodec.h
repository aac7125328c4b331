// How a diary's text (the bytes of the "vl.dat" format) is kept on disk:
// as it is, or sealed with a key. Every file of a diary that holds its text
// goes through the diary's codec: "vl.dat", its backups, conflict and
// preserved copies, the rescue file, the version kept for merging, and the
// journal's records.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "diary/EditJournal.h"

class ByteFilter;

class DiaryCodec {
public:
    enum class Status {
        Ok,
        WrongKey,     // sealed with another passphrase
        Damaged,      // cut short, altered, or not a file of this kind
        OtherFormat,  // a format this build does not know (`detail` names it)
        Sealed,       // sealed, and this codec has no key
        NotSealed,    // plain, and this codec wants it sealed
    };

    virtual ~DiaryCodec() = default;
    // Whether the files are sealed.
    virtual bool Seals() const = 0;
    // The text held in a file's bytes.
    virtual Status Open(std::string_view fileBytes, std::string& text, std::string& detail) const = 0;
    // Opens a file's bytes into the text they hold, in place where it can (a
    // plain diary's text is its bytes: nothing is copied). On failure the
    // bytes are as they were.
    virtual Status OpenInPlace(std::string& bytes, std::string& detail) const
    {
        std::string text;
        const Status status = Open(bytes, text, detail);
        if (status == Status::Ok)
            bytes.swap(text);
        return status;
    }
    // Turns the text, as it is written, into the file's bytes; none for a
    // plain diary.
    virtual std::unique_ptr<ByteFilter> Sealer() const = 0;
    // A new journal's sealer (nullptr: its records are plain), and that of
    // a journal made before, from its key header (nullptr when this codec's
    // key does not open it).
    virtual std::unique_ptr<JournalSealer> NewJournalSealer() const = 0;
    virtual std::unique_ptr<JournalSealer> OpenJournalSealer(std::string_view keyHeader) const = 0;
};

// The codec of a plain diary: files hold the text itself.
std::shared_ptr<const DiaryCodec> PlainDiaryCodec();
