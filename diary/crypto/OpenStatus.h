// What came of opening an encrypted file (the diary, a copy of it, or a
// journal's key header).
#pragma once

#include <string>
#include <string_view>

enum class OpenStatus {
    Opened,
    NotEncrypted,     // no encrypted file's magic bytes at its start
    OtherVersion,     // a format version this build does not read, or a key derivation cost beyond its own
    WrongPassphrase,  // the passphrase (or the key given) is not the file's
    Damaged,          // the header does not parse, a part does not open, the end is missing or followed by bytes
    NoMemory,         // the memory the key derivation needs is not there
};

// A sentence for the user, e.g. "The file is damaged: it ends before its
// last part." `version` is the file's format version (for OtherVersion),
// `problem` what is wrong (for Damaged; for OtherVersion, what of a header of
// this version another program wrote).
std::string DescribeOpenStatus(OpenStatus status, int version, std::string_view problem);
