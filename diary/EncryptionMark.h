// Whether the diary of this folder is encrypted, as the folder itself says:
// a small text file in the backup folder that encrypting, a new passphrase
// and decrypting write before they put "vl.dat" in its new form. It lets a
// run tell a damaged or emptied "vl.dat" of an encrypted diary from a plain
// diary (which would be replaced by a plain one at the next save), and it
// notes a change of form still under way, so that a change cut short by a
// crash is finished by the next run.
//
//   vl-backups/encryption.txt   "encrypted" or "plain", then "finishing"
//                               while copies may still be in the old form
//
// A folder without the file (a diary encrypted by an earlier version) says
// what its newest backup says.
#pragma once

#include <string>

struct EncryptionMark {
    enum class Form {
        Unknown,  // no mark, no backup: nothing is known
        Plain,
        Sealed,
    };
    Form form = Form::Unknown;
    // A change to `form` was begun: "vl.dat" may still be in the old form
    // (the change was cut before it), and so may copies in the backup folder.
    bool finishing = false;
};

EncryptionMark ReadEncryptionMark();
// Durably, before the file it describes is put in place.
bool WriteEncryptionMark(const EncryptionMark& mark);

// The newest backup or copy of the diary in the backup folder that starts
// as an encrypted diary; empty when there is none.
std::string NewestSealedBackup();
