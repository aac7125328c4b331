// The encrypted diary's cryptography, without a window: the sealed diary
// file (round trips, wrong passphrase, damage of every kind, other format
// versions, the key reused for copies), the journal's sealed records, and
// the passphrase buffer. Keys are derived at the least cost (the tests' seam).
#include <sodium.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <functional>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "diary/crypto/KeyedHeader.h"
#include "diary/crypto/LittleEndian.h"
#include "diary/crypto/SealedDiary.h"
#include "diary/crypto/SealedJournal.h"

namespace {

// The layout of a version 1 file (see SealedDiaryStream.h, KeyedHeader.h).
constexpr std::size_t kHeaderSize = KeyedHeaderSize(4 + 24);
constexpr std::size_t kChunk = 64 * 1024;
constexpr std::size_t kStoredChunk = kChunk + 17;

const std::string kDiary = "CREATOR=VL 1.0\r\nDATE=2004-07-12\r\nTITLE=Secret trip\r\nTEXT=Train at nine.\r\n";

Passphrase Pass(std::string text)
{
    return *Passphrase::Take(text);
}

// `size` bytes of every value, not repeating within a chunk.
std::string Bytes(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7919 + i / 251) & 0xFF);
    return bytes;
}

std::string Flipped(std::string bytes, std::size_t at)
{
    bytes[at] = static_cast<char>(bytes[at] ^ 0x40);
    return bytes;
}

// A header as a later version could write it: any length, its checksum right.
std::string HeaderOfVersion(int version, std::size_t length, std::string_view fields = {})
{
    std::string header("VLDIARY\0", 8);
    PutLE(header, static_cast<std::uint64_t>(version), 2);
    PutLE(header, length, 2);
    header += fields;
    header.resize(length, 'x');
    unsigned char sum[16];
    crypto_generichash(sum, sizeof sum, reinterpret_cast<const unsigned char*>(header.data()), header.size(), nullptr, 0);
    return header.append(reinterpret_cast<const char*>(sum), sizeof sum);
}

// Reads `sealed` through the streaming reader in pieces of `piece` bytes.
OpenedDiary ReadInPieces(std::string_view sealed, const MasterKey& key, std::size_t piece)
{
    SealedDiaryReader reader(key);
    OpenedDiary opened;
    for (std::size_t at = 0; at < sealed.size(); at += piece)
        if (!reader.Add(sealed.substr(at, piece), opened.plain))
            break;
    opened.status = reader.Finish(opened.plain);
    opened.problem = reader.Problem();
    return opened;
}

}  // namespace

class CryptoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseLeastKdfCostForTests(true);
        key = MasterKey::Create(Pass("correct horse"));
        ASSERT_TRUE(key);
    }
    void TearDown() override { UseLeastKdfCostForTests(false); }

    std::optional<MasterKey> key;
};

TEST_F(CryptoTest, SealedDiaryOpensToTheSameBytes)
{
    struct Case {
        const char* name;
        std::string plain;
    };
    const std::vector<Case> cases = {
        {"empty", ""},
        {"small", kDiary},
        {"exactly one chunk", Bytes(kChunk)},
        {"one chunk and a byte", Bytes(kChunk + 1)},
        {"three chunks less a byte", Bytes(3 * kChunk - 1)},
        {"large", Bytes(5'000'000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string sealed = SealDiary(*key, c.plain);
        EXPECT_TRUE(LooksSealed(sealed));
        EXPECT_EQ(sealed.size(), kHeaderSize + c.plain.size() + std::max<std::size_t>(1, (c.plain.size() + kChunk - 1) / kChunk) * 17);

        OpenedDiary opened = OpenSealedDiary(sealed, Pass("correct horse"));
        ASSERT_EQ(opened.status, OpenStatus::Opened) << opened.Describe();
        EXPECT_EQ(opened.version, 1);
        EXPECT_TRUE(opened.plain == c.plain);
        ASSERT_TRUE(opened.key);
        EXPECT_EQ(opened.key->Settings(), key->Settings());

        opened = OpenSealedDiaryWithKey(sealed, *key);
        EXPECT_EQ(opened.status, OpenStatus::Opened);
        EXPECT_TRUE(opened.plain == c.plain);
        EXPECT_FALSE(opened.key);
    }
}

// The store writes and reads through streams: any split of the bytes gives
// the same file and the same diary.
TEST_F(CryptoTest, PiecesOfAnySizeSealAndOpenAlike)
{
    const std::string plain = Bytes(3 * kChunk + 100);
    for (const std::size_t piece : {std::size_t{1}, std::size_t{17}, kStoredChunk - 1, kStoredChunk, kStoredChunk + 1}) {
        SCOPED_TRACE(piece);
        SealedDiaryWriter writer(*key);
        std::string sealed;
        for (std::size_t at = 0; at < plain.size(); at += piece)
            writer.Add(std::string_view(plain).substr(at, piece), sealed);
        writer.Finish(sealed);
        ASSERT_EQ(sealed.size(), kHeaderSize + plain.size() + 4 * 17);

        const OpenedDiary opened = ReadInPieces(sealed, *key, piece);
        EXPECT_EQ(opened.status, OpenStatus::Opened) << opened.problem;
        EXPECT_TRUE(opened.plain == plain);
    }
}

TEST_F(CryptoTest, EverySaveIsSealedAnew)
{
    const std::string first = SealDiary(*key, kDiary);
    const std::string second = SealDiary(*key, kDiary);
    // Same master key and KDF salt; new save salt, check, stream header, chunks.
    EXPECT_EQ(first.substr(0, 45), second.substr(0, 45));
    EXPECT_NE(first.substr(45, 16), second.substr(45, 16));
    EXPECT_NE(first.substr(81, 24), second.substr(81, 24));
    EXPECT_NE(first.substr(kHeaderSize), second.substr(kHeaderSize));
    EXPECT_EQ(first.find("Secret trip"), std::string::npos);
    EXPECT_EQ(OpenSealedDiaryWithKey(second, *key).plain, kDiary);
}

TEST_F(CryptoTest, AWrongPassphraseOrKeyIsToldApartAndGivesNothing)
{
    const std::string sealed = SealDiary(*key, kDiary);
    const OpenedDiary typo = OpenSealedDiary(sealed, Pass("correct horsE"));
    EXPECT_EQ(typo.status, OpenStatus::WrongPassphrase);
    EXPECT_EQ(typo.Describe(), "Wrong passphrase.");
    EXPECT_TRUE(typo.plain.empty());
    EXPECT_FALSE(typo.key);

    // Another passphrase with this file's own salt, and the same passphrase
    // with another salt: neither key is the file's.
    const auto sameSalt = MasterKey::Derive(Pass("battery staple"), key->Settings());
    const auto otherSalt = MasterKey::Create(Pass("correct horse"));
    ASSERT_TRUE(sameSalt && otherSalt);
    EXPECT_EQ(OpenSealedDiaryWithKey(sealed, *sameSalt).status, OpenStatus::WrongPassphrase);
    EXPECT_EQ(OpenSealedDiaryWithKey(sealed, *otherSalt).status, OpenStatus::WrongPassphrase);
}

// A key opened from the passphrase seals the copies (backups, conflict and
// preserved copies) that later open with it or the passphrase alone.
TEST_F(CryptoTest, TheOpenedKeySealsCopiesThatOpenWithoutDerivingAgain)
{
    OpenedDiary opened = OpenSealedDiary(SealDiary(*key, kDiary), Pass("correct horse"));
    ASSERT_TRUE(opened.key);
    const std::string copy = SealDiary(*opened.key, "CREATOR=VL 1.0\r\n");
    EXPECT_EQ(SealedDiaryKdfSettings(copy), key->Settings());
    EXPECT_EQ(OpenSealedDiaryWithKey(copy, *key).plain, "CREATOR=VL 1.0\r\n");
    EXPECT_EQ(OpenSealedDiary(copy, Pass("correct horse")).plain, "CREATOR=VL 1.0\r\n");
}

// Damage is never taken for a wrong passphrase, and never opens: a flipped
// byte anywhere, a cut anywhere, bytes added, chunks moved.
TEST_F(CryptoTest, DamageAnywhereIsToldAsDamage)
{
    const std::string sealed = SealDiary(*key, Bytes(3 * kChunk - 10));  // three chunks, the last short
    const std::size_t second = kHeaderSize + kStoredChunk, third = kHeaderSize + 2 * kStoredChunk;
    ASSERT_EQ(sealed.size(), third + kChunk - 10 + 17);
    std::string swapped = sealed;
    swapped.replace(kHeaderSize, kStoredChunk, sealed, second, kStoredChunk);
    swapped.replace(second, kStoredChunk, sealed, kHeaderSize, kStoredChunk);

    struct Case {
        const char* name;
        std::string bytes;
        bool passphraseKnownRight;  // the header was whole: the key comes back
    };
    const std::vector<Case> cases = {
        {"version", Flipped(sealed, 8), false},
        {"header length", Flipped(sealed, 10), false},
        {"KDF id", Flipped(sealed, 12), false},
        {"passes", Flipped(sealed, 13), false},
        {"memory", Flipped(sealed, 21 + 3), false},
        {"KDF salt", Flipped(sealed, 29), false},
        {"save salt", Flipped(sealed, 45 + 15), false},
        {"passphrase check", Flipped(sealed, 61), false},
        {"chunk size", Flipped(sealed, 77), false},
        {"stream header", Flipped(sealed, 81 + 23), false},
        {"header checksum", Flipped(sealed, 105), false},
        {"first chunk", Flipped(sealed, kHeaderSize), true},
        {"middle chunk", Flipped(sealed, second + kChunk / 2), true},
        {"last chunk's tag", Flipped(sealed, sealed.size() - 1), true},
        {"chunks swapped", swapped, true},
        {"second chunk dropped", sealed.substr(0, second) + sealed.substr(third), true},
        {"cut within the magic", sealed.substr(0, 3), false},
        {"cut within the header", sealed.substr(0, 11), false},
        {"cut before the checksum", sealed.substr(0, kHeaderSize - 1), false},
        {"header alone", sealed.substr(0, kHeaderSize), true},
        {"cut within the first chunk", sealed.substr(0, kHeaderSize + 100), true},
        {"cut after a whole chunk", sealed.substr(0, second), true},
        {"cut a byte short", sealed.substr(0, sealed.size() - 1), true},
        {"a byte added", sealed + "\n", true},
        {"the last chunk again", sealed + sealed.substr(third), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OpenedDiary opened = OpenSealedDiary(c.bytes, Pass("correct horse"));
        EXPECT_EQ(opened.status, OpenStatus::Damaged);
        EXPECT_TRUE(opened.plain.empty());
        EXPECT_EQ(opened.key.has_value(), c.passphraseKnownRight);
        EXPECT_TRUE(opened.Describe().starts_with("The file is damaged: ")) << opened.Describe();
        EXPECT_EQ(OpenSealedDiaryWithKey(c.bytes, *key).status, OpenStatus::Damaged);
    }
}

TEST_F(CryptoTest, TheStreamingReaderGivesNothingFromBeyondTheDamage)
{
    const std::string plain = Bytes(3 * kChunk);
    const std::string damaged = Flipped(SealDiary(*key, plain), kHeaderSize + kStoredChunk + 5);
    SealedDiaryReader reader(*key);
    std::string out;
    EXPECT_FALSE(reader.Add(damaged, out));
    EXPECT_EQ(reader.Finish(out), OpenStatus::Damaged);
    EXPECT_EQ(reader.Problem(), "chunk 2 does not open");
    EXPECT_TRUE(out == plain.substr(0, kChunk));
}

// A header of a version this build does not know is named, whatever its
// layout. One of this version whose key derivation costs more than this
// build would ever write (10 passes, 1 GiB) is named as another program's;
// one whose fields are not Velmora's at all is damaged. Each is refused
// before any memory is given to the derivation: deriving at 64 passes over
// 4 GiB would take minutes and gigabytes.
TEST_F(CryptoTest, OtherVersionsAreNamedAndForeignSettingsRefused)
{
    const std::string sealed = SealDiary(*key, kDiary);
    const auto withCost = [&](std::uint64_t passes, std::uint64_t memory) {
        std::string fields = sealed.substr(12, kHeaderSize - 16 - 12);
        std::string cost;
        PutLE(cost, passes, 8);
        PutLE(cost, memory, 8);
        fields.replace(13 - 12, cost.size(), cost);
        return HeaderOfVersion(1, kHeaderSize - 16, fields) + sealed.substr(kHeaderSize);
    };
    constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

    struct Case {
        const char* name;
        std::string bytes;
        OpenStatus status;
        int version;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"version 2, same layout", HeaderOfVersion(2, kHeaderSize - 16, sealed.substr(12, kHeaderSize - 28)) + sealed.substr(kHeaderSize), OpenStatus::OtherVersion, 2, "encrypted in format version 2,"},
        {"version 300, a longer header", HeaderOfVersion(300, 400) + "data", OpenStatus::OtherVersion, 300, "encrypted in format version 300,"},
        {"version 1, a shorter header", HeaderOfVersion(1, 40) + sealed.substr(kHeaderSize), OpenStatus::Damaged, 0, "its header is damaged"},
        {"version 1, 64 passes over 4 GiB", withCost(64, 4 * kGiB), OpenStatus::OtherVersion, 1, "by a newer version of Velmora or by another program: its key derivation asks for 64 passes over 4096 MiB, and this version of Velmora derives with at most 10 passes over 1024 MiB"},
        {"version 1, 1 TiB of memory", withCost(3, 1024 * kGiB), OpenStatus::OtherVersion, 1, "asks for 3 passes over 1048576 MiB"},
        {"version 1, 11 passes", withCost(11, kGiB), OpenStatus::OtherVersion, 1, "asks for 11 passes over 1024 MiB"},
        {"version 1, a byte more than 1 GiB", withCost(10, kGiB + 1), OpenStatus::OtherVersion, 1, "asks for 10 passes over 1025 MiB"},
        {"version 1, less memory than Argon2id takes", withCost(3, 1024), OpenStatus::Damaged, 0, "its key derivation settings are out of range"},
        {"version 1, no pass", withCost(0, 8 << 20), OpenStatus::Damaged, 0, "its key derivation settings are out of range"},
        {"a plain diary", kDiary, OpenStatus::NotEncrypted, 0, "not encrypted"},
        {"an empty diary", "", OpenStatus::NotEncrypted, 0, "not encrypted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OpenedDiary opened = OpenSealedDiary(c.bytes, Pass("correct horse"));
        EXPECT_EQ(opened.status, c.status) << opened.Describe();
        EXPECT_EQ(LooksSealed(c.bytes), c.status != OpenStatus::NotEncrypted);
        EXPECT_EQ(opened.version, c.version);
        EXPECT_NE(opened.Describe().find(c.says), std::string::npos) << opened.Describe();
    }
    // The most this build derives with is taken.
    EXPECT_TRUE(KdfParamsAccepted({10, kGiB}));
    EXPECT_TRUE(KdfParamsAccepted(MostKdfParams()));
}

// Once a passphrase becomes a key, the plain text it opens must not reach a
// core file: the process is no longer dumpable, its core size is nothing.
TEST_F(CryptoTest, MakingAKeyFromAPassphraseForbidsCoreDumps)
{
    const std::string sealed = SealDiary(*key, kDiary);
    struct Case {
        const char* name;
        std::function<bool()> make;
    };
    const Case cases[] = {
        {"a new passphrase", [] { return MasterKey::Create(Pass("new horse")).has_value(); }},
        {"opening a diary", [&] { return OpenSealedDiary(sealed, Pass("correct horse")).status == OpenStatus::Opened; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // As before any key was made (the fixture made one).
        ASSERT_EQ(::prctl(PR_SET_DUMPABLE, 1, 0, 0, 0), 0);
        struct rlimit core {};
        ASSERT_EQ(::getrlimit(RLIMIT_CORE, &core), 0);
        core.rlim_cur = core.rlim_max;
        ASSERT_EQ(::setrlimit(RLIMIT_CORE, &core), 0);

        ASSERT_TRUE(c.make());
        EXPECT_EQ(::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
        ASSERT_EQ(::getrlimit(RLIMIT_CORE, &core), 0);
        EXPECT_EQ(core.rlim_cur, 0u);
    }
}

TEST_F(CryptoTest, TheProgramsOwnKdfCostIsAtLeastModerate)
{
    UseLeastKdfCostForTests(false);
    const KdfParams params = DefaultKdfParams();
    EXPECT_GE(params.opsLimit, crypto_pwhash_argon2id_OPSLIMIT_MODERATE);
    EXPECT_GE(params.memLimit, crypto_pwhash_argon2id_MEMLIMIT_MODERATE);
    EXPECT_TRUE(KdfParamsAccepted(params));
}

// The journal: each record opens alone, only as the record it was sealed as.
TEST_F(CryptoTest, JournalRecordsOpenOnlyWhereTheyWereSealed)
{
    const JournalKey journal = JournalKey::Create(*key);
    const std::string journalBytes = journal.Header() + "records follow";
    const OpenedJournalKey reopened = OpenJournalKey(journalBytes, *key);
    ASSERT_EQ(reopened.status, OpenStatus::Opened) << reopened.Describe();
    EXPECT_EQ(reopened.headerSize, journal.Header().size());
    EXPECT_EQ(SealedJournalKdfSettings(journalBytes), key->Settings());

    const std::string record = "A" + kDiary;
    const std::string sealed = journal.Seal(7, record);
    EXPECT_EQ(sealed.size(), record.size() + JournalKey::kSealOverhead);
    EXPECT_EQ(sealed.find("Secret trip"), std::string::npos);
    EXPECT_NE(journal.Seal(7, record), sealed);  // a new nonce each time
    EXPECT_EQ(reopened.key->Open(7, sealed), record);
    EXPECT_EQ(journal.Open(7, journal.Seal(7, "")), "");

    const JournalKey other = JournalKey::Create(*key);
    struct Case {
        const char* name;
        std::uint64_t sequence;
        std::string sealed;
    };
    const std::vector<Case> cases = {
        {"nonce flipped", 7, Flipped(sealed, 0)},
        {"text flipped", 7, Flipped(sealed, 30)},
        {"tag flipped", 7, Flipped(sealed, sealed.size() - 1)},
        {"torn", 7, sealed.substr(0, sealed.size() - 1)},
        {"shorter than a seal", 7, sealed.substr(0, JournalKey::kSealOverhead - 1)},
        {"another place", 8, sealed},
        {"another journal's", 7, other.Seal(7, record)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(journal.Open(c.sequence, c.sealed));
    }
}

TEST_F(CryptoTest, AJournalKeyHeaderTellsItsMasterKeyAndDamage)
{
    const std::string header = JournalKey::Create(*key).Header();
    const auto otherKey = MasterKey::Create(Pass("correct horse"));
    ASSERT_TRUE(otherKey);
    struct Case {
        const char* name;
        std::string bytes;
        const MasterKey* key;
        OpenStatus status;
    };
    const std::vector<Case> cases = {
        {"another master key", header, &*otherKey, OpenStatus::WrongPassphrase},
        {"salt flipped", Flipped(header, 50), &*key, OpenStatus::Damaged},
        {"cut short", header.substr(0, header.size() - 1), &*key, OpenStatus::Damaged},
        {"a diary's header", SealDiary(*key, kDiary), &*key, OpenStatus::NotEncrypted},
        {"old plain journal", "VLJ1", &*key, OpenStatus::NotEncrypted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OpenedJournalKey opened = OpenJournalKey(c.bytes, *c.key);
        EXPECT_EQ(opened.status, c.status);
        EXPECT_FALSE(opened.key);
    }
}

TEST(PassphraseTest, IsTakenWipedAndBounded)
{
    std::string typed = "correct horse";
    const std::optional<Passphrase> taken = Passphrase::Take(typed);
    ASSERT_TRUE(taken);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(taken->data()), taken->size()), "correct horse");
    EXPECT_TRUE(typed.empty());
    EXPECT_EQ(std::string(typed.data(), 13), std::string(13, '\0'));  // the buffer itself was wiped

    std::string tooLong(Passphrase::kMaxBytes + 1, 'x');
    EXPECT_FALSE(Passphrase::Take(tooLong));
    EXPECT_TRUE(tooLong.empty());

    std::string again = "correct horse", other = "correct horsE";
    EXPECT_TRUE(*taken == *Passphrase::Take(again));
    EXPECT_FALSE(*taken == *Passphrase::Take(other));
}

// --passphrase-fd: one line, nothing after it consumed.
TEST(PassphraseTest, IsReadAsOneLineFromADescriptor)
{
    struct Case {
        const char* name;
        std::string input;
        std::optional<std::string> passphrase;
        std::string left;
    };
    const std::vector<Case> cases = {
        {"line feed", "secret\nrest", "secret", "rest"},
        {"CR LF", "secret\r\nrest", "secret", "rest"},
        {"end of input", "secret", "secret", ""},
        {"empty", "", "", ""},
        {"too long", std::string(Passphrase::kMaxBytes + 2, 'x') + "\n", std::nullopt, "x\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        ASSERT_EQ(write(fds[1], c.input.data(), c.input.size()), static_cast<ssize_t>(c.input.size()));
        close(fds[1]);
        const std::optional<Passphrase> read = Passphrase::ReadLine(fds[0]);
        ASSERT_EQ(read.has_value(), c.passphrase.has_value());
        if (read) {
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(read->data()), read->size()), *c.passphrase);
        }
        char rest[16] = {};
        const ssize_t n = ::read(fds[0], rest, sizeof rest);
        EXPECT_EQ(std::string(rest, static_cast<std::size_t>(std::max<ssize_t>(n, 0))), c.left);
        close(fds[0]);
    }
}
