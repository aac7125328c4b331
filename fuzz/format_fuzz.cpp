// Fuzzes the readers of Velmora's own binary files:
//  - journal: the rest is an edit journal, plain or sealed. A sealed one
//    opens when its key header was made with the passphrase of the format
//    fixtures ("fixture passphrase", tests/fixtures/formats/) at the least
//    key derivation cost, so that seeds made from those fixtures get past
//    the key. What is read of a plain journal, written again, must give
//    back its whole records byte for byte; a sealed one's edits, sealed
//    again, must read back the same. Replaying the edits onto a few rows
//    must name no row that is not there.
//  - sealed-diary: the rest is an encrypted diary file, opened with the
//    fixtures' passphrase when its header asks for the least cost (else
//    with a key of another salt). Its header, written again from what was
//    parsed, must give back its bytes; opening it in pieces must give what
//    opening it whole gives; what opens, sealed again, must open to the
//    same bytes.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "diary/DiaryRows.h"
#include "diary/EditJournal.h"
#include "diary/RowEditor.h"
#include "diary/SealedCodec.h"
#include "diary/crypto/KeyedHeader.h"
#include "diary/crypto/MasterKey.h"
#include "diary/crypto/SealedDiary.h"
#include "diary/crypto/SealedDiaryStream.h"
#include "diary/crypto/SealedJournal.h"

namespace {

constexpr KdfParams kLeastCost{1, 8192};

// The fixtures' master key for a KDF salt, derived once per salt; for a
// header of any other cost, a key of a salt of its own (it opens nothing).
std::shared_ptr<const MasterKey> KeyFor(const std::optional<KdfSettings>& settings)
{
    static std::map<Bytes16, std::shared_ptr<const MasterKey>> keys;
    KdfSettings wanted{kLeastCost, Bytes16{}};
    if (settings && settings->params == kLeastCost)
        wanted = *settings;
    auto found = keys.find(wanted.salt);
    if (found == keys.end()) {
        if (keys.size() > 64)
            keys.clear();
        std::string text = "fixture passphrase";
        std::optional<MasterKey> key = MasterKey::Derive(*Passphrase::Take(text), wanted);
        if (!key)
            FuzzFault("no key could be derived at the least cost");
        found = keys.emplace(wanted.salt, std::make_shared<const MasterKey>(std::move(*key))).first;
    }
    return found->second;
}

std::unique_ptr<JournalSealer> OpenKey(std::string_view keyHeader)
{
    return SealedDiaryCodec(KeyFor(SealedJournalKdfSettings(keyHeader)))->OpenJournalSealer(keyHeader);
}

bool SameEdits(const std::vector<JournalEdit>& a, const std::vector<JournalEdit>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].nRow != b[i].nRow || a[i].nColumn != b[i].nColumn ||
            a[i].strDate != b[i].strDate || a[i].strTitle != b[i].strTitle || a[i].strText != b[i].strText ||
            !SameEdits(a[i].parts, b[i].parts))
            return false;
    }
    return true;
}

// Reads the whole of `bytes` through the streaming reader, `piece` bytes at a time.
OpenedDiary ReadInPieces(std::string_view bytes, const MasterKey& key, std::size_t piece)
{
    SealedDiaryReader reader(key);
    OpenedDiary opened;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        if (!reader.Add(bytes.substr(at, piece), opened.plain))
            break;
    }
    opened.status = reader.Finish(opened.plain);
    opened.version = reader.Version();
    opened.problem = reader.Problem();
    if (opened.status != OpenStatus::Opened)
        opened.plain.clear();
    return opened;
}

// A header that parses must be what the writer makes of its fields.
void CheckHeader(std::string_view bytes, std::string_view magic, std::size_t ownSize)
{
    const ParsedHeader parsed = ParseKeyedHeader(bytes, magic, ownSize);
    if (parsed.status != OpenStatus::Opened)
        return;
    if (parsed.size > bytes.size() || parsed.header.own.size() != ownSize)
        FuzzFault("a header was parsed beyond its bytes");
    if (WriteKeyedHeader(magic, parsed.header) != bytes.substr(0, parsed.size))
        FuzzFault("a parsed header written again differs");
}

}  // namespace

void FuzzJournal(std::string_view bytes)
{
    const JournalContents contents = ReadJournal(bytes, OpenKey);
    if (!contents.valid) {
        if (!contents.edits.empty())
            FuzzFault("a journal that is not valid gave edits");
        return;
    }
    const auto good = static_cast<std::size_t>(contents.goodBytes);
    if (good > bytes.size() || contents.tornTail != (good < bytes.size()))
        FuzzFault("a journal's whole records and its torn tail disagree");
    if (!contents.sealed) {
        std::string again = JournalHeader(contents.base);
        for (const JournalEdit& edit : contents.edits)
            again += JournalRecord(edit);
        if (again != bytes.substr(0, good))
            FuzzFault("a plain journal written again differs from its whole records");
    } else {
        const JournalSealer* sealer = contents.sealer.get();
        if (!sealer)
            FuzzFault("a sealed journal was read without its sealer");
        std::string again = JournalHeader(contents.base, sealer);
        for (std::size_t i = 0; i < contents.edits.size(); ++i)
            again += JournalRecord(contents.edits[i], sealer, i);
        const JournalContents back = ReadJournal(again, OpenKey);
        if (!back.valid || !back.sealed || back.tornTail || !(back.base == contents.base) ||
            !SameEdits(back.edits, contents.edits))
            FuzzFault("a sealed journal's edits, sealed again, read back differently");
    }
    DiaryRows rows({{"2004-07-12", "Trip", "Train"}, {"2004-07-09", "Dentist", ""}, {"2004-07-01", "Z", "K"}});
    ReplayEdits(contents.edits, rows);
}

void FuzzSealedDiary(std::string_view bytes)
{
    CheckHeader(bytes, std::string_view("VLDIARY\0", 8), 4 + 24);
    CheckHeader(bytes, std::string_view("VLJOURN\0", 8), 0);
    const std::shared_ptr<const MasterKey> held = KeyFor(SealedDiaryKdfSettings(bytes));
    const MasterKey& key = *held;
    const OpenedDiary whole = OpenSealedDiaryWithKey(bytes, key);
    if ((whole.status == OpenStatus::NotEncrypted) == LooksSealed(bytes))
        FuzzFault("LooksSealed disagrees with opening");
    if (whole.status != OpenStatus::Opened && !whole.plain.empty())
        FuzzFault("a file that did not open gave bytes");
    for (const std::size_t piece : {std::size_t{1}, std::size_t{13}, std::size_t{4096}}) {
        const OpenedDiary pieces = ReadInPieces(bytes, key, piece);
        if (pieces.status != whole.status || pieces.plain != whole.plain || pieces.version != whole.version ||
            pieces.problem != whole.problem)
            FuzzFault("opening in pieces differs from opening whole");
    }
    if (whole.status == OpenStatus::Opened) {
        const OpenedDiary again = OpenSealedDiaryWithKey(SealDiary(key, whole.plain), key);
        if (again.status != OpenStatus::Opened || again.plain != whole.plain)
            FuzzFault("what opened, sealed again, does not open to the same bytes");
    }
}
