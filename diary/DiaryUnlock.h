// Opening an encrypted diary: from the first bytes of "vl.dat" and a
// passphrase to the codec every file of the diary is read and written with.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "diary/DiaryCodec.h"
#include "diary/crypto/Passphrase.h"

// Whether the file named starts as an encrypted diary does.
bool IsSealedDiaryFile(const std::string& name);

struct DiaryUnlock {
    DiaryCodec::Status status = DiaryCodec::Status::Damaged;
    std::string detail;                       // a sentence for the user when the key was not made
    std::shared_ptr<const DiaryCodec> codec;  // Ok: the diary's codec
};
// The first bytes of "vl.dat": more than the header of an encrypted diary
// takes, enough to derive its key and check a passphrase. Empty when the
// file cannot be read.
std::string DiaryFileStart();

// Derives the key with the settings in the header of `fileStart` (the first
// bytes of the diary, a few hundred are enough) and checks the passphrase
// against it. The passphrase is used up.
DiaryUnlock UnlockDiary(std::string_view fileStart, Passphrase passphrase);

// A codec for a diary being encrypted: a new key from the passphrase.
std::shared_ptr<const DiaryCodec> NewSealedCodec(Passphrase passphrase);

// The diary's copies in the backup folder ("vl-<stamp>[-n].dat" and the
// copies set aside, whose names sort by time), newest first: names only.
std::vector<std::string> DiaryCopiesNewestFirst();

// The newest backup in the backup folder that opens with `codec`; empty
// when none does.
std::string NewestBackupThatOpens(const DiaryCodec& codec);
