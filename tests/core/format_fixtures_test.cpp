// The files this version writes, kept as committed bytes in
// tests/fixtures/formats/ (see its README.md): each must still open and give
// the very rows written out below. A format change that no longer reads them
// fails here: keep them opening, or give the format a new version and keep
// the old reader (and these files). The writer test makes them all again
// and finds the plain ones unchanged; with VELMORA_WRITE_FIXTURES=1 it
// writes them into the source tree instead (tools/make-format-fixtures).
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreSupport.h"
#include "diary/DiaryCodec.h"
#include "diary/DiaryRead.h"
#include "diary/DiaryRows.h"
#include "diary/DiaryWrite.h"
#include "diary/EditJournal.h"
#include "diary/MergeBase.h"
#include "diary/OtherVersions.h"
#include "diary/RowEditor.h"
#include "diary/SealedCodec.h"
#include "diary/VersionMerge.h"
#include "diary/crypto/MasterKey.h"
#include "diary/crypto/SealedDiary.h"
#include "diary/crypto/SealedDiaryStream.h"
#include "diary/merge/ConflictCopies.h"
#include "platform/io/AppendFile.h"
#include "platform/io/ByteFilter.h"
#include "platform/io/Sha256.h"
#include "platform/io/TextFile.h"
#include "platform/io/WriteFaults.h"

namespace {

namespace fs = std::filesystem;

using Rows = std::vector<std::vector<std::string>>;  // date, title, text; top row first

const char kPassphrase[] = "fixture passphrase";
const char kComputer[] = "0123456789ab";
const char kCopy[] = "vl.sync-conflict-20261201-101010-ABCDEFG.dat";

// The diary the journals start from (plain.dat, and sealed.dat encrypted).
const Rows kDiary = {
    {"2004-07-12", "Trip", "Train at nine.\r\nBack on Sunday."},
    {"2004-07-09", "Dentist", ""},
    {"2004-07-01", "Z\xC3\xBCrich", "K\xC3\xA4se & Brot"},
};

// plain.dat: the oldest entry first, line breaks of a text as "<br>".
const std::string kPlainDiaryBytes =
    "CREATOR=VL 1.0\r\n"
    "DATE=2004-07-01\r\nTITLE=Z\xC3\xBCrich\r\nTEXT=K\xC3\xA4se & Brot\r\n\r\n"
    "DATE=2004-07-09\r\nTITLE=Dentist\r\nTEXT=\r\n\r\n"
    "DATE=2004-07-12\r\nTITLE=Trip\r\nTEXT=Train at nine.<br>Back on Sunday.\r\n";

JournalEdit Add(const char* date, const char* title, const char* text)
{
    return {JournalEdit::Add, 0, 0, date, title, text};
}
JournalEdit Update(int row, const char* date, const char* title, const char* text)
{
    return {JournalEdit::Update, row, 0, date, title, text};
}
JournalEdit Remove(int row)
{
    return {JournalEdit::Remove, row, 0, {}, {}, {}};
}
JournalEdit Click(int column)
{
    return {JournalEdit::ColumnClick, 0, column, {}, {}, {}};
}

// Every kind of record; the sort clicks both sort and reverse.
const std::vector<JournalEdit> kEveryKind = {
    Add("2004-07-14", "Walk", "Along the river"),
    Update(2, "2004-07-09", "Dentist", "Moved to ten.\r\nBring the card."),
    Remove(1),
    Click(0),
    Click(0),
    Click(1),
    Add("2004-07-15", "", ""),
};
const Rows kAfterEveryKind = {
    {"2004-07-15", "", ""},
    {"2004-07-09", "Dentist", "Moved to ten.\r\nBring the card."},
    {"2004-07-14", "Walk", "Along the river"},
    {"2004-07-01", "Z\xC3\xBCrich", "K\xC3\xA4se & Brot"},
};
// Of plain.journal, the append cut back once (written part-way, then cut
// off again) and made again.
constexpr std::size_t kCutBackRecord = 2;

// torn.journal: two records whole, the third written part-way and not cut
// back; afresh.journal, the journal started afresh from it.
const std::vector<JournalEdit> kAfreshEdits = {
    Add("2004-07-20", "Swim", "Cold"),
    Click(2),
    Remove(0),
    Update(0, "2004-07-20", "Swim", "Warmer"),
};
constexpr std::size_t kTornRecord = 2;
// Sorted by text: "", "Cold", "K\xC3\xA4se", "Train".
const Rows kAfterTorn = {
    {"2004-07-09", "Dentist", ""},
    {"2004-07-20", "Swim", "Cold"},
    {"2004-07-01", "Z\xC3\xBCrich", "K\xC3\xA4se & Brot"},
    {"2004-07-12", "Trip", "Train at nine.\r\nBack on Sunday."},
};
const Rows kAfterAfresh = {
    {"2004-07-20", "Swim", "Warmer"},
    {"2004-07-01", "Z\xC3\xBCrich", "K\xC3\xA4se & Brot"},
    {"2004-07-12", "Trip", "Train at nine.\r\nBack on Sunday."},
};

// grouped.journal: a group of updates made as one edit (a tag renamed), then an add.
JournalEdit Group(std::vector<JournalEdit> parts)
{
    JournalEdit group;
    group.kind = JournalEdit::Group;
    group.parts = std::move(parts);
    return group;
}
const std::vector<JournalEdit> kGroupedEdits = {
    Group({Update(0, "2004-07-12", "Trip #rail", "Train at nine.\r\n#rail back on Sunday."),
           Update(2, "2004-07-01", "Z\xC3\xBCrich", "K\xC3\xA4se & Brot #rail")}),
    Add("2004-07-16", "#rail", ""),
};
const Rows kAfterGrouped = {
    {"2004-07-16", "#rail", ""},
    {"2004-07-12", "Trip #rail", "Train at nine.\r\n#rail back on Sunday."},
    {"2004-07-09", "Dentist", ""},
    {"2004-07-01", "Z\xC3\xBCrich", "K\xC3\xA4se & Brot #rail"},
};

// The merge: this computer's base, the conflict copy another computer made
// from it, and plain.dat as our version.
const Rows kMergeBase = {
    {"2004-07-12", "Trip", "Train at nine.\r\nBack on Sunday."},
    {"2004-07-09", "Dentist", ""},
    {"2004-07-01", "Z\xC3\xBCrich", "K\xC3\xA4se & Brot"},
    {"2004-06-30", "Old", "Gone here"},
};
const Rows kConflictCopy = {
    {"2004-07-21", "Theirs", "Written there"},
    {"2004-07-12", "Trip", "Train at nine.\r\nBack on Sunday."},
    {"2004-07-09", "Dentist", "Changed there"},
    {"2004-06-30", "Old", "Gone here"},
};
// Old went here, Zurich there; Dentist changed there; Theirs is new there.
const Rows kMerged = {
    {"2004-07-21", "Theirs", "Written there"},
    {"2004-07-12", "Trip", "Train at nine.\r\nBack on Sunday."},
    {"2004-07-09", "Dentist", "Changed there"},
};

// The fixtures, by their names in the folder; the sealed ones get new salts
// and nonces each time they are made.
struct FixtureFile {
    const char* name;
    bool sealed;
};
const FixtureFile kFixtureFiles[] = {
    {"plain.dat", false},
    {"plain.journal", false},
    {"torn.journal", false},
    {"afresh.journal", false},
    {"grouped.journal", false},
    {"sealed.dat", true},
    {"sealed.journal", true},
    {kCopy, false},
    {"vl-backups/base-0123456789ab.dat", false},
    {"vl-backups/base-0123456789ab.txt", false},
    {"data/velmora/computer-id", false},
};

std::string FixtureFolder()
{
    return std::string(VELMORA_SOURCE_DIR) + "/tests/fixtures/formats";
}

std::string Fixture(const std::string& name)
{
    return ReadBytes(FixtureFolder() + "/" + name);
}

Passphrase Pass()
{
    std::string text = kPassphrase;
    return *Passphrase::Take(text);
}

Rows RowsOf(const std::vector<DiaryEntryText>& entries)
{
    Rows rows;
    for (const DiaryEntryText& e : entries)
        rows.push_back({e.strDate.str(), e.strTitle.str(), e.strText.str()});
    return rows;
}

std::vector<DiaryEntryText> EntriesOf(const Rows& rows)
{
    std::vector<DiaryEntryText> entries;
    for (const auto& row : rows)
        entries.push_back({CString(row[0]), CString(row[1]), CString(row[2])});
    return entries;
}

// The rows of a diary's text, top row first, as the list shows them.
std::vector<DiaryEntryText> ReadRows(std::string_view text)
{
    std::vector<DiaryEntryText> fileOrder;
    ReadDiaryText(text, [&](DiaryEntryText& entry) { fileOrder.push_back(std::move(entry)); });
    return {fileOrder.rbegin(), fileOrder.rend()};
}

// Writes the rows as a save does, through the codec's sealer when it has one.
void WriteDiary(const std::string& name, const Rows& rows, const DiaryCodec& codec)
{
    CTextOutStream file{CString(name)};
    file.SetFilter(codec.Sealer());
    WriteDiaryRows(DiaryRows(EntriesOf(rows)), file);
    ASSERT_TRUE(file.close()) << name;
}

JournalBase BaseOf(const std::string& fileBytes)
{
    return {static_cast<std::int64_t>(fileBytes.size()), Sha256::Of(fileBytes)};
}

// A journal as the program appends it: header, then each record made durable.
void WriteJournal(const std::string& name, const JournalBase& base, const std::vector<JournalEdit>& edits,
                  const JournalSealer* sealer)
{
    AppendFile journal;
    ASSERT_TRUE(journal.Create(name));
    ASSERT_TRUE(journal.Append(JournalHeader(base, sealer)));
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const std::string record = JournalRecord(edits[i], sealer, i);
        if (!sealer && i == kCutBackRecord) {
            // Written part-way, then cut back: it leaves nothing behind.
            AfxSetWriteFault(WriteFault{WriteStep::Write, journal.Size() + 7, name});
            EXPECT_FALSE(journal.Append(record));
            AfxSetWriteFault(std::nullopt);
            ASSERT_FALSE(journal.Broken());
        }
        ASSERT_TRUE(journal.Append(record));
    }
}

// An append that fails part-way and cannot be cut back leaves a torn
// journal; the journal started afresh holds its whole records, then the
// edits not yet recorded.
void WriteTornAndAfresh(const JournalBase& base)
{
    AppendFile torn;
    ASSERT_TRUE(torn.Create("torn.journal"));
    ASSERT_TRUE(torn.Append(JournalHeader(base)));
    for (std::size_t i = 0; i < kTornRecord; ++i)
        ASSERT_TRUE(torn.Append(JournalRecord(kAfreshEdits[i])));
    AfxSetWriteFault(WriteFault{WriteStep::Write, torn.Size() + 9, "torn.journal"});  // 9 bytes into the record
    AfxAddWriteFault(WriteFault{WriteStep::Truncate, 0, "torn.journal"});
    EXPECT_FALSE(torn.Append(JournalRecord(kAfreshEdits[kTornRecord])));
    AfxSetWriteFault(std::nullopt);
    ASSERT_TRUE(torn.Broken());

    std::string whole = ReadBytes("torn.journal");
    ASSERT_GT(static_cast<std::int64_t>(whole.size()), torn.Size());
    whole.resize(static_cast<std::size_t>(torn.Size()));
    AppendFile fresh;
    ASSERT_TRUE(fresh.Create("afresh.journal"));
    ASSERT_TRUE(fresh.Append(whole));
    for (std::size_t i = kTornRecord; i < kAfreshEdits.size(); ++i)
        ASSERT_TRUE(fresh.Append(JournalRecord(kAfreshEdits[i])));
}

// This computer's merge base as MergeBase keeps it: a version read from
// elsewhere and kept by a save becomes the base, beside the hash of the
// version this computer wrote.
void WriteMergeBase(const std::string& dataFolder)
{
    fs::create_directories(dataFolder + "/velmora");
    WriteBytes(dataFolder + "/velmora/computer-id", std::string(kComputer) + "\n");
    WriteDiary("base-source.dat", kMergeBase, *PlainDiaryCodec());
    fs::create_directories("vl-backups");
    const std::string kept = "vl-backups/vl-2026-06-15-083000.dat";
    fs::rename("base-source.dat", kept);
    MergeBase base;
    ASSERT_EQ(base.Computer(), kComputer);
    ASSERT_TRUE(base.NoteWriting(Sha256::Of(ReadBytes("plain.dat"))));
    base.NoteRead(Sha256::Of(ReadBytes(kept)));
    base.NoteReadKept(kept);
    ASSERT_TRUE(base.AdoptRead());
}

// Makes every fixture in the working folder, under its name in the table.
void MakeFixtures(const std::string& dataFolder)
{
    WriteDiary("plain.dat", kDiary, *PlainDiaryCodec());
    const JournalBase base = BaseOf(ReadBytes("plain.dat"));
    WriteJournal("plain.journal", base, kEveryKind, nullptr);
    WriteTornAndAfresh(base);
    WriteJournal("grouped.journal", base, kGroupedEdits, nullptr);

    UseLeastKdfCostForTests(true);
    std::optional<MasterKey> key = MasterKey::Create(Pass());
    ASSERT_TRUE(key);
    const auto codec = SealedDiaryCodec(std::make_shared<const MasterKey>(std::move(*key)));
    WriteDiary("sealed.dat", kDiary, *codec);
    const std::unique_ptr<JournalSealer> sealer = codec->NewJournalSealer();
    WriteJournal("sealed.journal", BaseOf(ReadBytes("sealed.dat")), kEveryKind, sealer.get());

    WriteDiary(kCopy, kConflictCopy, *PlainDiaryCodec());
    WriteMergeBase(dataFolder);
    fs::create_directories("data/velmora");
    fs::copy_file(dataFolder + "/velmora/computer-id", "data/velmora/computer-id");
}

struct Replayed {
    JournalContents contents;
    Rows rows;
};

// Reads a journal and makes its edits again on the rows of `diaryText`.
Replayed Replay(const std::string& journalBytes, std::string_view diaryText, const DiaryCodec& codec)
{
    Replayed out;
    out.contents = ReadJournal(journalBytes,
                               [&](std::string_view keyHeader) { return codec.OpenJournalSealer(keyHeader); });
    DiaryRows rows(ReadRows(diaryText));
    ReplayEdits(out.contents.edits, rows);
    out.rows = RowsOf(rows.ToVector());
    return out;
}

}  // namespace

class FormatFixturesTest : public CoreFolderTest {};

TEST_F(FormatFixturesTest, ThePlainDiaryOpensToItsRows)
{
    const std::string bytes = Fixture("plain.dat");
    EXPECT_EQ(RowsOf(ReadRows(bytes)), kDiary);
    EXPECT_EQ(bytes, kPlainDiaryBytes);
}

// Each plain journal replays onto plain.dat to the rows its edits made; a
// torn one up to its torn record, whose bytes are cut off.
TEST_F(FormatFixturesTest, EachPlainJournalReplaysToItsRows)
{
    struct Case {
        const char* file;
        std::size_t edits;
        bool torn;
        const Rows* rows;
    };
    const Case cases[] = {
        {"plain.journal", kEveryKind.size(), false, &kAfterEveryKind},
        {"torn.journal", kTornRecord, true, &kAfterTorn},
        {"afresh.journal", kAfreshEdits.size(), false, &kAfterAfresh},
        {"grouped.journal", kGroupedEdits.size(), false, &kAfterGrouped},
    };
    const std::string diary = Fixture("plain.dat");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = Fixture(c.file);
        const Replayed replayed = Replay(bytes, diary, *PlainDiaryCodec());
        EXPECT_TRUE(replayed.contents.valid);
        EXPECT_FALSE(replayed.contents.sealed);
        EXPECT_EQ(replayed.contents.base, BaseOf(diary));
        EXPECT_EQ(replayed.contents.edits.size(), c.edits);
        EXPECT_EQ(replayed.contents.tornTail, c.torn);
        EXPECT_EQ(replayed.contents.goodBytes == static_cast<std::int64_t>(bytes.size()), !c.torn);
        EXPECT_EQ(replayed.rows, *c.rows);
    }
    // The journal started afresh begins with the whole records of the torn one.
    const std::string torn = Fixture("torn.journal");
    const JournalContents tornContents = ReadJournal(torn);
    EXPECT_EQ(Fixture("afresh.journal").substr(0, static_cast<std::size_t>(tornContents.goodBytes)),
              torn.substr(0, static_cast<std::size_t>(tornContents.goodBytes)));
}

// The encrypted diary opens with its passphrase to plain.dat's bytes, and
// its journal's sealed records replay onto it as the plain journal's do.
TEST_F(FormatFixturesTest, TheEncryptedDiaryAndItsJournalOpenWithThePassphrase)
{
    const std::string sealed = Fixture("sealed.dat");
    EXPECT_TRUE(LooksSealed(sealed));
    const std::optional<KdfSettings> settings = SealedDiaryKdfSettings(sealed);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->params, (KdfParams{1, 8192}));  // the least cost, as tests make keys

    std::string wrong = "not the passphrase";
    EXPECT_EQ(OpenSealedDiary(sealed, *Passphrase::Take(wrong)).status, OpenStatus::WrongPassphrase);
    OpenedDiary opened = OpenSealedDiary(sealed, Pass());
    ASSERT_EQ(opened.status, OpenStatus::Opened) << opened.Describe();
    EXPECT_EQ(opened.version, 1);
    EXPECT_EQ(opened.plain, Fixture("plain.dat"));
    EXPECT_EQ(RowsOf(ReadRows(opened.plain)), kDiary);

    const auto codec = SealedDiaryCodec(std::make_shared<const MasterKey>(std::move(*opened.key)));
    std::string text, detail;
    EXPECT_EQ(codec->Open(sealed, text, detail), DiaryCodec::Status::Ok) << detail;
    EXPECT_EQ(text, opened.plain);

    const std::string journal = Fixture("sealed.journal");
    const Replayed replayed = Replay(journal, opened.plain, *codec);
    EXPECT_TRUE(replayed.contents.valid);
    EXPECT_TRUE(replayed.contents.sealed);
    EXPECT_EQ(replayed.contents.base, BaseOf(sealed));
    EXPECT_EQ(replayed.contents.edits.size(), kEveryKind.size());
    EXPECT_FALSE(replayed.contents.tornTail);
    EXPECT_EQ(replayed.contents.goodBytes, static_cast<std::int64_t>(journal.size()));
    EXPECT_EQ(replayed.rows, kAfterEveryKind);
    // Without the key nothing of it is read.
    EXPECT_FALSE(ReadJournal(journal).valid);
}

// The conflict copy is known by its name and merged into plain.dat against
// the merge base that MergeBase reads from its two files.
TEST_F(FormatFixturesTest, TheConflictCopyMergesAgainstTheMergeBase)
{
    const std::optional<ConflictCopyName> name = RecogniseConflictCopy(kCopy, false);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->tool, ConflictCopyName::Syncthing);
    EXPECT_EQ(name->device, "ABCDEFG");

    const std::string data = std::getenv("XDG_DATA_HOME");
    fs::create_directories(data + "/velmora");
    fs::create_directories("vl-backups");
    for (const char* file : {kCopy, "vl-backups/base-0123456789ab.dat", "vl-backups/base-0123456789ab.txt"})
        WriteBytes(file, Fixture(file));
    WriteBytes(data + "/velmora/computer-id", Fixture("data/velmora/computer-id"));
    WriteBytes("vl.dat", Fixture("plain.dat"));

    const MergeBase base;
    EXPECT_EQ(base.Computer(), kComputer);
    EXPECT_EQ(base.BaseFile(), "vl-backups/base-0123456789ab.dat");
    EXPECT_EQ(base.BaseTextHash(), Sha256::Hex(Sha256::Of(Fixture("vl-backups/base-0123456789ab.dat"))));
    EXPECT_TRUE(base.Wrote(Sha256::Of(Fixture("plain.dat"))));

    std::vector<DiaryEntryText> rows;
    std::string hash, error;
    ASSERT_TRUE(ReadVersionRows(kCopy, *PlainDiaryCodec(), rows, hash, error)) << error;
    EXPECT_EQ(RowsOf(rows), kConflictCopy);
    ASSERT_TRUE(ReadVersionRows(base.BaseFile(), *PlainDiaryCodec(), rows, hash, error)) << error;
    EXPECT_EQ(RowsOf(rows), kMergeBase);

    ASSERT_TRUE(ReadVersionRows("vl.dat", *PlainDiaryCodec(), rows, hash, error)) << error;
    const VersionMergeOutcome merged = MergeWaitingVersions(rows, *PlainDiaryCodec(), base);
    EXPECT_FALSE(merged.withoutBase);
    ASSERT_EQ(merged.taken.size(), 1u);
    EXPECT_EQ(merged.taken[0].path, kCopy);
    EXPECT_EQ(RowsOf(merged.rows), kMerged);
}

// The writer makes the fixtures again: the plain ones byte for byte, the
// sealed ones opening to the same rows. A change of a format fails here
// even while its reader still reads the old files: add the new files
// beside the old ones rather than replacing them.
TEST_F(FormatFixturesTest, TheWriterStillWritesTheFixtures)
{
    const std::string data = std::getenv("XDG_DATA_HOME");
    MakeFixtures(data);
    ASSERT_FALSE(HasFatalFailure());
    const bool rewrite = std::getenv("VELMORA_WRITE_FIXTURES") && std::string(std::getenv("VELMORA_WRITE_FIXTURES")) == "1";
    for (const FixtureFile& file : kFixtureFiles) {
        SCOPED_TRACE(file.name);
        const std::string made = ReadBytes(file.name);
        ASSERT_FALSE(made.empty());
        if (rewrite) {
            const fs::path target = fs::path(FixtureFolder()) / file.name;
            fs::create_directories(target.parent_path());
            WriteBytes(target.string(), made);
        } else if (!file.sealed) {
            EXPECT_EQ(made, Fixture(file.name));
        }
    }
    // The sealed ones made now open as the committed ones do.
    OpenedDiary opened = OpenSealedDiary(ReadBytes("sealed.dat"), Pass());
    ASSERT_EQ(opened.status, OpenStatus::Opened) << opened.Describe();
    EXPECT_EQ(opened.plain, ReadBytes("plain.dat"));
    const auto codec = SealedDiaryCodec(std::make_shared<const MasterKey>(std::move(*opened.key)));
    EXPECT_EQ(Replay(ReadBytes("sealed.journal"), opened.plain, *codec).rows, kAfterEveryKind);
}
