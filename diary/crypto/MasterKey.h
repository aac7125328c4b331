// The key of an encrypted diary, derived from its passphrase with Argon2id
// (libsodium's crypto_pwhash) and a random salt. The diary file, its
// backups and its journal all have keys of their own made from it (see
// SealedDiary.h, SealedJournal.h), so one derivation opens all of them.
#pragma once

#include <cstdint>
#include <optional>

#include "diary/crypto/Passphrase.h"
#include "diary/crypto/SecretKey.h"

// Argon2id's cost: passes over the memory, and bytes of memory.
struct KdfParams {
    std::uint64_t opsLimit = 0;
    std::uint64_t memLimit = 0;
    friend bool operator==(const KdfParams&, const KdfParams&) = default;
};

// What a passphrase is derived with; stored, not secret.
struct KdfSettings {
    KdfParams params;
    Bytes16 salt{};
    friend bool operator==(const KdfSettings&, const KdfSettings&) = default;
};

// The cost a new passphrase gets: libsodium's "moderate" limits (3 passes
// over 256 MiB), or the least cost when tests asked for it.
KdfParams DefaultKdfParams();
// What a file's parameters are to this build. It derives only with a cost
// it could have written itself (at most 10 passes over 1 GiB), so that a
// header cannot make every opening take gigabytes and minutes before the
// passphrase is even checked.
enum class KdfCost { Accepted,
                     Invalid,   // not a cost Argon2id takes: the header is damaged
                     Beyond };  // Argon2id's, but more than this version writes: another program's
KdfCost JudgeKdfParams(const KdfParams& params);
bool KdfParamsAccepted(const KdfParams& params);
// The most this build derives with.
KdfParams MostKdfParams();

// A seam for tests: new passphrases get the least cost Argon2id allows, so
// that tests run fast. The program never calls it.
void UseLeastKdfCostForTests(bool least);

class MasterKey {
public:
    // A key for a passphrase being set (encrypting, a new passphrase): a new
    // salt, the default cost. The passphrase is wiped once it is used.
    // nullopt when the memory the derivation needs is not there.
    static std::optional<MasterKey> Create(Passphrase passphrase);
    // The key of a file whose settings are `settings`. nullopt when the
    // settings are not accepted or the memory is not there.
    static std::optional<MasterKey> Derive(Passphrase passphrase, const KdfSettings& settings);

    const KdfSettings& Settings() const { return m_settings; }
    const Bytes16& KdfSalt() const { return m_settings.salt; }
    const KdfParams& Params() const { return m_settings.params; }
    const SecretKey& Secret() const { return m_secret; }

private:
    MasterKey(SecretKey secret, const KdfSettings& settings);

    SecretKey m_secret;
    KdfSettings m_settings;
};
