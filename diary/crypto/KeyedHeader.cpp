#include "diary/crypto/KeyedHeader.h"

#include <sodium.h>

#include <algorithm>

#include "diary/crypto/LittleEndian.h"

namespace {

constexpr unsigned kKdfArgon2id13 = 1;
constexpr std::size_t kChecksumSize = 16;
constexpr char kCutShort[] = "it ends within its header";
constexpr char kBadHeader[] = "its header is damaged";

Bytes16 Checksum(std::string_view bytes)
{
    EnsureSodium();
    Bytes16 sum{};
    crypto_generichash(sum.data(), sum.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    return sum;
}

void PutBytes(std::string& out, const Bytes16& bytes)
{
    out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

Bytes16 GetBytes(std::string_view bytes, std::size_t at)
{
    Bytes16 out{};
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), out.size(), out.begin());
    return out;
}

ParsedHeader Result(OpenStatus status, int version = 0, const char* problem = "")
{
    ParsedHeader parsed;
    parsed.status = status;
    parsed.version = version;
    parsed.problem = problem;
    return parsed;
}

ParsedHeader Damaged(const char* problem)
{
    return Result(OpenStatus::Damaged, 0, problem);
}

// `bytes` are a start the header may yet grow from: what they are if the
// file ends there, and what is needed.
ParsedHeader NeedMore(std::string_view bytes, std::size_t need)
{
    ParsedHeader parsed = bytes.empty() ? Result(OpenStatus::NotEncrypted) : Damaged(kCutShort);
    parsed.needMore = true;
    parsed.need = need;
    return parsed;
}

}  // namespace

std::string WriteKeyedHeader(std::string_view magic, const KeyedHeader& header)
{
    std::string out(magic);
    PutLE(out, kSealFormatVersion, 2);
    PutLE(out, KeyedHeaderSize(header.own.size()) - kChecksumSize, 2);
    PutLE(out, kKdfArgon2id13, 1);
    PutLE(out, header.kdf.params.opsLimit, 8);
    PutLE(out, header.kdf.params.memLimit, 8);
    PutBytes(out, header.kdf.salt);
    PutBytes(out, header.salt);
    PutBytes(out, header.check);
    out += header.own;
    PutBytes(out, Checksum(out));
    return out;
}

ParsedHeader ParseKeyedHeader(std::string_view bytes, std::string_view magic, std::size_t ownSize)
{
    const std::size_t seen = std::min(bytes.size(), magic.size());
    if (bytes.substr(0, seen) != magic.substr(0, seen))
        return Result(OpenStatus::NotEncrypted);
    if (bytes.size() < kHeaderPrefixSize)
        return NeedMore(bytes, kHeaderPrefixSize);

    const int version = static_cast<int>(GetLE(bytes, 8, 2));
    const std::size_t length = GetLE(bytes, 10, 2);
    if (length < kHeaderPrefixSize)
        return Damaged(kBadHeader);
    if (bytes.size() < length + kChecksumSize)
        return NeedMore(bytes, length + kChecksumSize);
    if (GetBytes(bytes, length) != Checksum(bytes.substr(0, length)))
        return Damaged(kBadHeader);
    if (version != kSealFormatVersion)
        return Result(OpenStatus::OtherVersion, version);
    // A whole, unchanged header of this version whose fields do not fit it
    // was not written by Velmora.
    if (length + kChecksumSize != KeyedHeaderSize(ownSize) || GetLE(bytes, 12, 1) != kKdfArgon2id13)
        return Damaged(kBadHeader);

    ParsedHeader parsed = Result(OpenStatus::Opened, version);
    parsed.size = length + kChecksumSize;
    KeyedHeader& header = parsed.header;
    header.kdf.params.opsLimit = GetLE(bytes, 13, 8);
    header.kdf.params.memLimit = GetLE(bytes, 21, 8);
    header.kdf.salt = GetBytes(bytes, 29);
    header.salt = GetBytes(bytes, 45);
    header.check = GetBytes(bytes, 61);
    header.own = std::string(bytes.substr(77, ownSize));
    switch (JudgeKdfParams(header.kdf.params)) {
    case KdfCost::Accepted: return parsed;
    case KdfCost::Invalid: return Damaged("its key derivation settings are out of range");
    case KdfCost::Beyond: break;
    }
    // Refused before any memory is given to the derivation.
    const KdfParams most = MostKdfParams();
    const auto mib = [](std::uint64_t bytes) { return std::to_string((bytes + (1 << 20) - 1) >> 20) + " MiB"; };
    ParsedHeader beyond = Result(OpenStatus::OtherVersion, version);
    beyond.problem = "its key derivation asks for " + std::to_string(header.kdf.params.opsLimit) + " passes over " +
                     mib(header.kdf.params.memLimit) + ", and this version of Velmora derives with at most " +
                     std::to_string(most.opsLimit) + " passes over " + mib(most.memLimit);
    return beyond;
}
