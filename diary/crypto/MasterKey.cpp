#include "diary/crypto/MasterKey.h"

#include <sodium.h>

#include "platform/io/CoreDumps.h"

static_assert(SecretKey::kSize >= crypto_pwhash_argon2id_BYTES_MIN);
static_assert(std::tuple_size_v<Bytes16> == crypto_pwhash_argon2id_SALTBYTES);

namespace {

bool g_leastCost = false;

// Above libsodium's "sensitive" cost (4 passes over 1 GiB), which a
// later version might choose; far below what Argon2id allows.
constexpr std::uint64_t kMostMemory = std::uint64_t{1} << 30;
constexpr std::uint64_t kMostPasses = 10;

}  // namespace

KdfParams DefaultKdfParams()
{
    if (g_leastCost)
        return {crypto_pwhash_argon2id_OPSLIMIT_MIN, crypto_pwhash_argon2id_MEMLIMIT_MIN};
    return {crypto_pwhash_argon2id_OPSLIMIT_MODERATE, crypto_pwhash_argon2id_MEMLIMIT_MODERATE};
}

KdfCost JudgeKdfParams(const KdfParams& params)
{
    if (params.opsLimit < crypto_pwhash_argon2id_OPSLIMIT_MIN || params.opsLimit > crypto_pwhash_argon2id_OPSLIMIT_MAX ||
        params.memLimit < crypto_pwhash_argon2id_MEMLIMIT_MIN || params.memLimit > crypto_pwhash_argon2id_MEMLIMIT_MAX)
        return KdfCost::Invalid;
    if (params.opsLimit > kMostPasses || params.memLimit > kMostMemory)
        return KdfCost::Beyond;
    return KdfCost::Accepted;
}

bool KdfParamsAccepted(const KdfParams& params)
{
    return JudgeKdfParams(params) == KdfCost::Accepted;
}

KdfParams MostKdfParams()
{
    return {kMostPasses, kMostMemory};
}

void UseLeastKdfCostForTests(bool least)
{
    g_leastCost = least;
}

MasterKey::MasterKey(SecretKey secret, const KdfSettings& settings)
    : m_secret(std::move(secret)), m_settings(settings)
{
}

std::optional<MasterKey> MasterKey::Create(Passphrase passphrase)
{
    return Derive(std::move(passphrase), KdfSettings{DefaultKdfParams(), RandomBytes16()});
}

std::optional<MasterKey> MasterKey::Derive(Passphrase passphrase, const KdfSettings& settings)
{
    EnsureSodium();
    // The key opens plain text that a core dump would write to disk.
    ForbidCoreDumps();
    std::optional<SecretKey> secret;
    if (KdfParamsAccepted(settings.params)) {
        secret = SecretKey::Make([&](unsigned char* bytes) {
            return crypto_pwhash(bytes, SecretKey::kSize, reinterpret_cast<const char*>(passphrase.data()),
                                 passphrase.size(), settings.salt.data(), settings.params.opsLimit,
                                 static_cast<std::size_t>(settings.params.memLimit),
                                 crypto_pwhash_ALG_ARGON2ID13) == 0;
        });
    }
    passphrase.Wipe();
    if (!secret)
        return std::nullopt;
    return MasterKey(std::move(*secret), settings);
}
