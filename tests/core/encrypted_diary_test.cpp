// An encrypted diary in its folder: every file that holds its text is
// sealed, opens with the passphrase only, and comes back byte for byte.
#include <filesystem>
#include <optional>

#include "CoreSupport.h"
#include "diary/DiarySession.h"
#include "diary/DiaryUnlock.h"
#include "diary/crypto/MasterKey.h"
#include "platform/io/ByteFilter.h"

namespace {

// A string found nowhere else, so finding it in a file's raw bytes proves that file holds plain
// text.
const std::string kSecretTitle = "Zanzibar-secret-title";
// The writer's form of two entries; on disk the text holds "<br>", which a session shows as
// "\r\n".
const std::string kPlain = DiaryBytes({{"2004-07-12", kSecretTitle, "Train<br>at nine"}, {"2004-07-09", "Dentist", "Check-up"}});

Passphrase Pass(std::string text)
{
    // Take's result is dereferenced without a check, so every text passed here must be one Take
    // accepts.
    return std::move(*Passphrase::Take(text));
}

DiarySession::PassphraseSource Always(const std::string& text)
{
    // The lambda ignores its int argument and returns the same passphrase whenever asked; text is
    // captured by copy, so the source outlives the caller's string.
    return [text](int) -> std::optional<Passphrase> { return Pass(text); };
}

// Every file under `folder` whose bytes hold `needle`.
std::vector<std::string> FilesHolding(const std::string& folder, const std::string& needle)
{
    std::vector<std::string> found;
    // Walks every subfolder too and reads each regular file whole, so backups and journals are
    // searched as well as vl.dat.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && ReadBytes(entry.path().string()).find(needle) != std::string::npos)
            found.push_back(entry.path().string());
    }
    return found;
}

// `text` sealed as a diary's file under a key of its own.
std::string SealedWithNewKey(const std::string& passphrase, const std::string& text)
{
    std::string sealed;
    // A codec made for this call alone, so the result is a diary file the folder's own key did not
    // seal; below it stands for a copy sealed under another passphrase.
    const std::unique_ptr<ByteFilter> sealer = NewSealedCodec(Pass(passphrase))->Sealer();
    // Push appends the sealed text and Finish the closing bytes; both must succeed for the result
    // to be whole.
    EXPECT_TRUE(sealer->Push(text, sealed) && sealer->Finish(sealed));
    return sealed;
}

bool Encrypt(const std::string& passphrase, std::string& error)
{
    // Opens the diary as it is, plain in these tests, rekeys it to a fresh sealed codec and saves;
    // the first step to fail stops the chain and leaves its reason in error, and the rekey notes
    // are dropped.
    DiarySession session;
    if (!OpenSession(session, DiarySession::Mode::Change, error))
        return false;
    std::vector<std::string> notes;
    return RekeySession(session, NewSealedCodec(Pass(passphrase)), error, notes) && SaveSession(session, error);
}

// Encrypts, then saves a change, so that the sealed version is kept as a
// backup.
bool EncryptWithABackup(const std::string& passphrase, std::string& error)
{
    if (!Encrypt(passphrase, error))
        return false;
    // vl.dat is sealed now, so this session needs the passphrase to open; the inserted row gives
    // the save a real change to write.
    DiarySession session;
    session.SetUnlocker(DiarySession::UnlockWithPassphrases(Always(passphrase)));
    if (!OpenSession(session, DiarySession::Mode::Change, error))
        return false;
    session.Rows().InsertTop("2004-07-15", "Walk", "Rain");
    return SaveSession(session, error);
}

}  // namespace

class EncryptedDiaryTest : public CoreFolderTest {
protected:
    void SetUp() override
    {
        // Base setup runs first and the cost is lowered after it; TearDown restores the cost
        // before the base teardown, in reverse order, so the low cost does not reach other tests.
        CoreFolderTest::SetUp();
        UseLeastKdfCostForTests(true);
    }
    void TearDown() override
    {
        UseLeastKdfCostForTests(false);
        CoreFolderTest::TearDown();
    }
};

TEST_F(EncryptedDiaryTest, EncryptingSealsEveryCopyAndDecryptingGivesTheSameBytes)
{
    WriteBytes("vl.dat", kPlain);
    std::string error;
    {
        // A backup, a conflict copy and a journal set aside: plain text all.
        DiarySession session;
        ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Change, error)) << error;
        // The inserted row makes this save a real change, written while the diary is still plain.
        session.Rows().InsertTop("2004-07-15", "Walk", "Rain");
        std::vector<std::string> notes;
        ASSERT_TRUE(SaveSession(session, error)) << error;
    }
    // A conflict copy written by hand, also plain; the assertion below checks the secret is on
    // disk before encrypting, so the empty search after it means something.
    WriteBytes("vl-backups/vl-2004-07-01-101010-conflict-merged.dat", kPlain);
    ASSERT_FALSE(FilesHolding(".", kSecretTitle).empty());

    ASSERT_TRUE(Encrypt("correct horse", error)) << error;
    EXPECT_TRUE(IsSealedDiaryFile("vl.dat"));
    // Every copy that held the title, the backup and the conflict copy included, must now be
    // sealed.
    EXPECT_EQ(FilesHolding(".", kSecretTitle), std::vector<std::string>{}) << "no plain text left on disk";

    DiarySession locked;
    locked.SetUnlocker(DiarySession::UnlockWithPassphrases(Always("wrong horse")));
    // A wrong passphrase must fail with exactly this message, not as damage.
    EXPECT_FALSE(OpenSession(locked, DiarySession::Mode::Look, error));
    EXPECT_EQ(error, "wrong passphrase");

    DiarySession session;
    session.SetUnlocker(DiarySession::UnlockWithPassphrases(Always("correct horse")));
    ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Change, error)) << error;
    EXPECT_TRUE(session.Encrypted());
    // Three rows: the "Walk" entry inserted above sits at the top, so the secret-title entry is
    // Row(1), and its text comes back with "<br>" turned into "\r\n".
    ASSERT_EQ(session.Rows().RowCount(), 3);
    EXPECT_EQ(session.Rows().Row(1).strTitle, CString(kSecretTitle));
    EXPECT_EQ(session.Rows().Row(1).strText, CString("Train\r\nat nine"));
    std::vector<std::string> notes;
    // Rekeying to the plain codec writes vl.dat at once: its bytes are checked with no save in
    // between, and no notes are expected.
    ASSERT_TRUE(RekeySession(session, PlainDiaryCodec(), error, notes)) << error;
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(ReadBytes("vl.dat"), DiaryBytes({{"2004-07-15", "Walk", "Rain"},
                                               {"2004-07-12", kSecretTitle, "Train<br>at nine"},
                                               {"2004-07-09", "Dentist", "Check-up"}}));
    // The conflict copy returns to kPlain byte for byte, not merely to the same entries.
    EXPECT_EQ(ReadBytes("vl-backups/vl-2004-07-01-101010-conflict-merged.dat"), kPlain);
}

TEST_F(EncryptedDiaryTest, ADamagedFileIsToldApartFromAWrongPassphraseAndNamesABackupThatOpens)
{
    WriteBytes("vl.dat", kPlain);
    std::string error;
    // A sealed backup now exists, so each error below can name one that opens.
    ASSERT_TRUE(EncryptWithABackup("pass", error)) << error;
    const std::string sealed = ReadBytes("vl.dat");
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Damage in four forms: one bit of the middle byte, one bit of the third byte from the end,
    // twenty bytes cut from the end, and one byte added after it.
    std::string middle = sealed;
    middle[middle.size() / 2] ^= 0x20;
    std::string last = sealed;
    last[last.size() - 3] ^= 0x01;
    const Case cases[] = {
        {"a flipped byte in the middle", middle},
        {"a flipped byte in the last chunk", last},
        {"cut short", sealed.substr(0, sealed.size() - 20)},
        {"bytes after its end", sealed + "x"},
    };
    for (const Case& c : cases) {
        WriteBytes("vl.dat", c.bytes);
        DiarySession session;
        session.SetUnlocker(DiarySession::UnlockWithPassphrases(Always("pass")));
        // Each must fail as damage rather than as a wrong passphrase, name a kept version under
        // vl-backups/, and leave vl.dat exactly as written.
        EXPECT_FALSE(OpenSession(session, DiarySession::Mode::Change, error)) << c.name;
        EXPECT_NE(error.find("damaged"), std::string::npos) << c.name << ": " << error;
        // The kept versions are printed so a failure shows which backups the error could have
        // named.
        EXPECT_NE(error.find("vl-backups/vl-"), std::string::npos) << c.name << ": " << error << " in " << ::testing::PrintToString(KeptVersions());
        EXPECT_EQ(ReadBytes("vl.dat"), c.bytes) << c.name << ": nothing changed";
    }
}

// The journal of an encrypted diary holds no plain text, and after a crash
// it is replayed once the passphrase is given.
TEST_F(EncryptedDiaryTest, TheJournalIsSealedAndReplaysAfterThePassphrase)
{
    WriteBytes("vl.dat", kPlain);
    std::string error;
    ASSERT_TRUE(Encrypt("pass", error)) << error;
    {
        // A run that records edits and then stops without saving.
        CDiaryStore store;
        // A store driven by hand in the order a run needs: lock, unlock the sealed bytes, and set
        // the codec before ReadDiary so the file is read and the journal written through it.
        ASSERT_TRUE(store.Lock(nullptr));
        std::string start = ReadBytes("vl.dat");
        DiaryUnlock unlock = UnlockDiary(start, Pass("pass"));
        ASSERT_EQ(unlock.status, DiaryCodec::Status::Ok);
        store.SetCodec(unlock.codec);
        ASSERT_TRUE(store.ReadDiary().opened);
        // After this Add the rows are Journal-secret at 0, the secret-title entry at 1 and Dentist
        // at 2, so the Remove of index 2 drops Dentist and two rows remain.
        ASSERT_TRUE(store.Record({JournalEdit::Add, 0, 0, "2004-07-20", "Journal-secret", "a text"}));
        ASSERT_TRUE(store.Record({JournalEdit::Remove, 2, 0, {}, {}, {}}));
        // The journal is kept and nothing is saved, as if the run had stopped here.
        store.KeepJournal();
    }
    ASSERT_TRUE(Exists("vl.dat.journal"));
    // The new title is only in the journal, and the search finds it in no file.
    EXPECT_EQ(FilesHolding(".", "Journal-secret"), std::vector<std::string>{});

    DiarySession session;
    session.SetUnlocker(DiarySession::UnlockWithPassphrases(Always("pass")));
    // Opening with the passphrase replays the journal: Journal-secret first, then the secret-title
    // entry.
    ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Change, error)) << error;
    ASSERT_EQ(session.Rows().RowCount(), 2);
    EXPECT_EQ(session.Rows().Row(0).strTitle, CString("Journal-secret"));
    EXPECT_EQ(session.Rows().Row(1).strTitle, CString(kSecretTitle));
    std::vector<std::string> notes;
    ASSERT_TRUE(SaveSession(session, error)) << error;
    // The save takes the replayed edits into vl.dat and removes the journal, and the title is
    // still in no plain file.
    EXPECT_FALSE(Exists("vl.dat.journal"));
    EXPECT_EQ(FilesHolding(".", "Journal-secret"), std::vector<std::string>{});
}

TEST_F(EncryptedDiaryTest, ANewPassphraseKeepsEveryEntryAndEveryBackupOpensWithIt)
{
    WriteBytes("vl.dat", kPlain);
    std::string error;
    ASSERT_TRUE(Encrypt("old", error)) << error;
    {
        DiarySession session;
        session.SetUnlocker(DiarySession::UnlockWithPassphrases(Always("old")));
        ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Change, error)) << error;
        std::vector<std::string> notes;
        // Empty notes mean no copy was left under the old key.
        ASSERT_TRUE(RekeySession(session, NewSealedCodec(Pass("new")), error, notes)) << error;
        EXPECT_TRUE(notes.empty());
        ASSERT_TRUE(SaveSession(session, error)) << error;
    }
    DiarySession old;
    old.SetUnlocker(DiarySession::UnlockWithPassphrases(Always("old")));
    // The old passphrase no longer opens the diary.
    EXPECT_FALSE(OpenSession(old, DiarySession::Mode::Look, error));

    DiarySession session;
    session.SetUnlocker(DiarySession::UnlockWithPassphrases(Always("new")));
    ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Look, error)) << error;
    EXPECT_EQ(session.Rows().RowCount(), 2);
    std::string start = ReadBytes("vl.dat");
    // The codec unlocked from vl.dat with the new passphrase must open each kept version, so the
    // backups were sealed under the new key too.
    DiaryUnlock unlock = UnlockDiary(start, Pass("new"));
    ASSERT_TRUE(unlock.codec);
    for (const std::string& name : KeptVersions()) {
        std::string text, detail;
        EXPECT_EQ(unlock.codec->Open(ReadBytes("vl-backups/" + name), text, detail), DiaryCodec::Status::Ok) << name;
    }
}

// A diary that was encrypted stays encrypted: while the folder says so (its
// mark, or for a folder an earlier version encrypted its newest backup), a
// vl.dat that is not encrypted, or none, is refused by every mode, names
// the newest encrypted backup and changes nothing. A decrypted diary is
// plain again.
TEST_F(EncryptedDiaryTest, AVlDatNoLongerEncryptedIsRefusedWhileTheFolderSaysTheDiaryIs)
{
    WriteBytes("vl.dat", kPlain);
    std::string error;
    // A sealed backup is needed, since every refusal below must name it.
    ASSERT_TRUE(EncryptWithABackup("pass", error)) << error;
    // The mark file records the diary's form; here it says encrypted.
    EXPECT_EQ(ReadBytes("vl-backups/encryption.txt"), "encrypted\n");
    const std::string sealed = ReadBytes("vl.dat");
    std::string magic = sealed;
    // Flips one bit of the first byte, which must be refused as a file that is not an encrypted
    // diary.
    magic[0] ^= 0x01;
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // nullopt: no vl.dat
        bool marked;                       // false: as an earlier version left the folder
        const char* says;
    };
    // Every case but the last keeps the mark; the last removes it, so the refusal must then come
    // from the sealed newest backup alone.
    const Case cases[] = {
        {"a flipped byte of the magic", magic, true, "is not an encrypted diary"},
        {"empty", std::string(), true, "is not an encrypted diary"},
        {"a plain diary put in its place", kPlain, true, "is not an encrypted diary"},
        {"none", std::nullopt, true, "vl.dat is missing"},
        {"empty, no mark", std::string(), false, "is not an encrypted diary"},
    };
    const std::string mark = ReadBytes("vl-backups/encryption.txt");
    // Each case rewrites or removes both vl.dat and the mark, so nothing carries over from the
    // case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bytes) {
            WriteBytes("vl.dat", *c.bytes);
        } else {
            std::filesystem::remove("vl.dat");
        }
        if (c.marked) {
            WriteBytes("vl-backups/encryption.txt", mark);
        } else {
            std::filesystem::remove("vl-backups/encryption.txt");
        }
        // The folder listing and kept versions are taken before opening, to show that no mode
        // writes, renames or backs up anything.
        const std::vector<std::string> before = FolderEntries(), kept = KeptVersions();
        for (const DiarySession::Mode mode : {DiarySession::Mode::Look, DiarySession::Mode::Change, DiarySession::Mode::Window}) {
            DiarySession session;
            session.SetUnlocker(DiarySession::UnlockWithPassphrases(Always("pass")));
            const DiarySession::Opening opening = session.Open(mode);
            EXPECT_FALSE(opening.ok);
            EXPECT_NE(opening.error.find(c.says), std::string::npos) << opening.error;
            ASSERT_TRUE(opening.unopened);
            // rfind from position 0 tests only the prefix: the named backup must be a kept
            // version.
            EXPECT_EQ(opening.newestSealedBackup.rfind("vl-backups/vl-", 0), 0u) << opening.newestSealedBackup;
            // The error text must carry that same path.
            EXPECT_NE(opening.error.find(opening.newestSealedBackup), std::string::npos) << opening.error;
        }
        EXPECT_EQ(FolderEntries(), before);
        EXPECT_EQ(KeptVersions(), kept);
        if (c.bytes) {
            EXPECT_EQ(ReadBytes("vl.dat"), *c.bytes);
        }
    }

    // With the sealed bytes and mark put back, the diary is decrypted properly: the mark turns to
    // plain and a session with no unlocker opens all three rows.
    WriteBytes("vl.dat", sealed);
    WriteBytes("vl-backups/encryption.txt", mark);
    {
        DiarySession session;
        session.SetUnlocker(DiarySession::UnlockWithPassphrases(Always("pass")));
        ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Change, error)) << error;
        std::vector<std::string> notes;
        ASSERT_TRUE(RekeySession(session, PlainDiaryCodec(), error, notes)) << error;
        ASSERT_TRUE(SaveSession(session, error)) << error;
    }
    EXPECT_EQ(ReadBytes("vl-backups/encryption.txt"), "plain\n");
    DiarySession plain;
    ASSERT_TRUE(OpenSession(plain, DiarySession::Mode::Change, error)) << error;
    EXPECT_EQ(plain.Rows().RowCount(), 3);
}

// An encrypt, a new passphrase or a decrypt that a crash cut short (the
// mark says "finishing") is finished by the next run that may change the
// folder: what is still plain is sealed, the rescue files too; what cannot
// be changed is named; one cut before vl.dat had its new form never began.
TEST_F(EncryptedDiaryTest, AChangeOfFormCutShortIsFinishedOrNamedByTheNextRun)
{
    // The rescue folder lies under XDG_DATA_HOME, outside the diary folder, so it is searched on
    // its own below.
    const std::string rescue = std::string(::getenv("XDG_DATA_HOME")) + "/velmora/rescue";
    struct Case {
        const char* name;
        const char* passphrase;         // vl.dat sealed with it; null: plain
        const char* mark;               // what the mark said when the run was cut
        std::string copy;               // a copy in the backup folder as the cut left it
        bool finished;                  // the opening tells of a change of form
        std::vector<std::string> left;  // copies it names as left in the old form
        const char* markAfter;
    };
    const std::string otherKey = SealedWithNewKey("other", kPlain);
    // Four cuts: an encrypt after vl.dat was sealed, whose plain copy gets sealed; a new
    // passphrase and a decrypt after vl.dat, whose copy sealed under "other" cannot be opened with
    // "pass" and is named; and an encrypt before vl.dat, which never began, so the mark goes back
    // to plain.
    const Case cases[] = {
        {"encrypt, after vl.dat", "pass", "encrypted\nfinishing\n", kPlain, true, {}, "encrypted\n"},
        {"new passphrase, after vl.dat", "pass", "encrypted\nfinishing\n", otherKey, true, {"vl-backups/vl-2004-01-01-000000.dat"}, "encrypted\n"},
        {"decrypt, after vl.dat", nullptr, "plain\nfinishing\n", otherKey, true, {"vl-backups/vl-2004-01-01-000000.dat"}, "plain\n"},
        {"encrypt, before vl.dat", nullptr, "encrypted\nfinishing\n", kPlain, false, {}, "plain\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Backups, rescue folder and vl.dat are cleared so each case starts from nothing.
        std::filesystem::remove_all("vl-backups");
        std::filesystem::remove_all(rescue);
        std::filesystem::remove("vl.dat");
        WriteBytes("vl.dat", kPlain);
        std::string error;
        if (c.passphrase) {
            // Only the cuts after vl.dat leave it sealed; otherwise it stays plain.
            ASSERT_TRUE(Encrypt(c.passphrase, error)) << error;
        }
        std::filesystem::create_directories("vl-backups");
        // The copy and the mark are written after Encrypt, over what it left, to set the state the
        // cut would leave.
        WriteBytes("vl-backups/vl-2004-01-01-000000.dat", c.copy);
        WriteBytes("vl-backups/encryption.txt", c.mark);
        std::filesystem::create_directories(rescue);
        WriteBytes(rescue + "/vl-2004-01-02-000000.dat", kPlain);

        DiarySession session;
        session.SetUnlocker(DiarySession::UnlockWithPassphrases(Always("pass")));
        const DiarySession::Opening opening = session.Open(DiarySession::Mode::Change);
        ASSERT_TRUE(opening.ok) << opening.error;
        // No entry was added, so the two entries of kPlain must come back in every case.
        EXPECT_EQ(session.Rows().RowCount(), 2);
        ASSERT_EQ(opening.changeOfForm.has_value(), c.finished);
        if (c.finished) {
            EXPECT_EQ(opening.changeOfForm->leftInOldForm, c.left);
        }
        EXPECT_EQ(ReadBytes("vl-backups/encryption.txt"), c.markAfter);
        if (c.passphrase) {
            // Neither folder may hold the title in a file; the copy under the other key was sealed
            // from the start, so it passes this search while still being named as left.
            EXPECT_EQ(FilesHolding(".", kSecretTitle), std::vector<std::string>{});
            EXPECT_EQ(FilesHolding(rescue, kSecretTitle), std::vector<std::string>{});
            EXPECT_NE(DiarySession::ChangeOfFormText(opening).find("are encrypted"), std::string::npos);
        } else {
            // When vl.dat is plain, neither the copy nor the rescue file is touched.
            EXPECT_EQ(ReadBytes("vl-backups/vl-2004-01-01-000000.dat"), c.copy);
            EXPECT_EQ(ReadBytes(rescue + "/vl-2004-01-02-000000.dat"), kPlain);
        }
    }
}

// This computer knows the versions it saved lately: a vl.dat put back from
// one of them is told as older than the latest, naming a copy that still
// holds the latest when there is one; the run goes on with it.
TEST_F(EncryptedDiaryTest, AnOlderVersionOfThisComputersOwnSaveIsTold)
{
    WriteBytes("vl.dat", kPlain);
    std::string error;
    // Each call opens, adds one entry at the top and saves, so this computer has one more saved
    // version.
    const auto add = [&](const char* title) {
        DiarySession session;
        ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Change, error)) << error;
        session.Rows().InsertTop("2004-08-01", title, "");
        ASSERT_TRUE(SaveSession(session, error)) << error;
    };
    add("first");
    const std::string first = ReadBytes("vl.dat");
    add("second");
    const std::string second = ReadBytes("vl.dat");
    // Opens for reading only, with no unlocker since the diary is plain.
    const auto look = [&] {
        DiarySession session;
        DiarySession::Opening opening = session.Open(DiarySession::Mode::Look);
        EXPECT_TRUE(opening.ok) << opening.error;
        return opening;
    };
    // vl.dat as last saved is not older than itself.
    EXPECT_FALSE(look().olderOwnVersion) << "the latest";
    // With the first save put back, vl.dat is older than the second, which no file holds yet, so
    // the text says the newer one is gone.
    WriteBytes("vl.dat", first);
    DiarySession::Opening opening = look();
    EXPECT_TRUE(opening.olderOwnVersion);
    EXPECT_EQ(DiarySession::OlderVersionText(opening),
              "vl.dat is an older version than the one this computer last saved; the newer one is in no file of this "
              "folder any more.\n\nVelmora goes on with the older version. To go back to the newer one, copy it over "
              "vl.dat while Velmora is closed.");
    // Once a backup holds the second save, the opening names it as the newer version.
    WriteBytes("vl-backups/vl-2099-01-01-000000-kept.dat", second);
    opening = look();
    EXPECT_EQ(opening.newerVersion, "vl-backups/vl-2099-01-01-000000-kept.dat");
    WriteBytes("vl.dat", kPlain);
    // kPlain was written by the test and never saved by a session here, so it is not taken as an
    // older own version.
    EXPECT_FALSE(look().olderOwnVersion) << "a version from elsewhere";
}

// A tag renamed in an encrypted diary leaves no plain text on disk: the
// journal's group record is sealed like any other.
TEST_F(EncryptedDiaryTest, ATagRenamedInAnEncryptedDiaryLeavesNoPlainText)
{
    // The tag stands in both title and text, which still counts as one entry in the plan.
    WriteBytes("vl.dat", DiaryBytes({{"2004-07-12", "Trip #zanzibarwalk", "Train #zanzibarwalk"}}));
    std::string error;
    ASSERT_TRUE(Encrypt("pass", error)) << error;
    DiarySession session;
    session.SetUnlocker(DiarySession::UnlockWithPassphrases(Always("pass")));
    ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Change, error)) << error;
    // The rename is recorded in the journal before any save.
    const DiarySession::TagRename rename = session.RenameTag("zanzibarwalk", "secrethike");
    EXPECT_TRUE(rename.recorded);
    EXPECT_EQ(rename.plan.Entries(), 1);
    ASSERT_TRUE(Exists("vl.dat.journal"));
    // The journal exists, yet no file holds the new tag name, so its group record is sealed.
    EXPECT_EQ(FilesHolding(".", "secrethike"), std::vector<std::string>{});
    ASSERT_TRUE(SaveSession(session, error)) << error;
    EXPECT_EQ(FilesHolding(".", "secrethike"), std::vector<std::string>{});
    // After the save neither the new nor the old name is found on disk.
    EXPECT_EQ(FilesHolding(".", "zanzibarwalk"), std::vector<std::string>{});
    // In memory the text carries the new tag.
    EXPECT_EQ(session.Rows().Row(0).strText, CString("Train #secrethike"));
}
