// An encrypted diary in its folder: every file that holds its text is
// sealed, opens with the passphrase only, and comes back byte for byte.
#include <filesystem>

#include "CoreSupport.h"
#include "diary/DiarySession.h"
#include "diary/DiaryUnlock.h"
#include "diary/crypto/MasterKey.h"

namespace {

const std::string kSecretTitle = "Zanzibar-secret-title";
const std::string kPlain = DiaryBytes({{"2004-07-12", kSecretTitle, "Train<br>at nine"}, {"2004-07-09", "Dentist", "Check-up"}});

Passphrase Pass(std::string text)
{
    return std::move(*Passphrase::Take(text));
}

DiarySession::PassphraseSource Always(const std::string& text)
{
    return [text](int) -> std::optional<Passphrase> { return Pass(text); };
}

// Every file under `folder` whose bytes hold `needle`.
std::vector<std::string> FilesHolding(const std::string& folder, const std::string& needle)
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && ReadBytes(entry.path().string()).find(needle) != std::string::npos)
            found.push_back(entry.path().string());
    }
    return found;
}

bool Encrypt(const std::string& passphrase, std::string& error)
{
    DiarySession session;
    if (!OpenSession(session, DiarySession::Mode::Change, error))
        return false;
    std::vector<std::string> notes;
    return RekeySession(session, NewSealedCodec(Pass(passphrase)), error, notes) && SaveSession(session, error);
}

}  // namespace

class EncryptedDiaryTest : public CoreFolderTest {
protected:
    void SetUp() override
    {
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
        session.Rows().InsertTop("2004-07-15", "Walk", "Rain");
        std::vector<std::string> notes;
        ASSERT_TRUE(SaveSession(session, error)) << error;
    }
    WriteBytes("vl-backups/vl-2004-07-01-101010-conflict-merged.dat", kPlain);
    ASSERT_FALSE(FilesHolding(".", kSecretTitle).empty());

    ASSERT_TRUE(Encrypt("correct horse", error)) << error;
    EXPECT_TRUE(IsSealedDiaryFile("vl.dat"));
    EXPECT_EQ(FilesHolding(".", kSecretTitle), std::vector<std::string>{}) << "no plain text left on disk";

    DiarySession locked;
    locked.SetUnlocker(DiarySession::UnlockWithPassphrases(Always("wrong horse")));
    EXPECT_FALSE(OpenSession(locked, DiarySession::Mode::Look, error));
    EXPECT_EQ(error, "wrong passphrase");

    DiarySession session;
    session.SetUnlocker(DiarySession::UnlockWithPassphrases(Always("correct horse")));
    ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Change, error)) << error;
    EXPECT_TRUE(session.Encrypted());
    ASSERT_EQ(session.Rows().RowCount(), 3);
    EXPECT_EQ(session.Rows().Row(1).strTitle, CString(kSecretTitle));
    EXPECT_EQ(session.Rows().Row(1).strText, CString("Train\r\nat nine"));
    std::vector<std::string> notes;
    ASSERT_TRUE(RekeySession(session, PlainDiaryCodec(), error, notes)) << error;
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(ReadBytes("vl.dat"), DiaryBytes({{"2004-07-15", "Walk", "Rain"},
                                               {"2004-07-12", kSecretTitle, "Train<br>at nine"},
                                               {"2004-07-09", "Dentist", "Check-up"}}));
    EXPECT_EQ(ReadBytes("vl-backups/vl-2004-07-01-101010-conflict-merged.dat"), kPlain);
}

TEST_F(EncryptedDiaryTest, ADamagedFileIsToldApartFromAWrongPassphraseAndNamesABackupThatOpens)
{
    WriteBytes("vl.dat", kPlain);
    std::string error;
    ASSERT_TRUE(Encrypt("pass", error)) << error;
    {
        DiarySession session;
        session.SetUnlocker(DiarySession::UnlockWithPassphrases(Always("pass")));
        ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Change, error)) << error;
        session.Rows().InsertTop("2004-07-15", "Walk", "Rain");
        std::vector<std::string> notes;
        ASSERT_TRUE(SaveSession(session, error)) << error;  // keeps the sealed version before as a backup
    }
    const std::string sealed = ReadBytes("vl.dat");
    struct Case {
        const char* name;
        std::string bytes;
    };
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
        EXPECT_FALSE(OpenSession(session, DiarySession::Mode::Change, error)) << c.name;
        EXPECT_NE(error.find("damaged"), std::string::npos) << c.name << ": " << error;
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
        ASSERT_TRUE(store.Lock(nullptr));
        std::string start = ReadBytes("vl.dat");
        DiaryUnlock unlock = UnlockDiary(start, Pass("pass"));
        ASSERT_EQ(unlock.status, DiaryCodec::Status::Ok);
        store.SetCodec(unlock.codec);
        ASSERT_TRUE(store.ReadDiary().opened);
        ASSERT_TRUE(store.Record({JournalEdit::Add, 0, 0, "2004-07-20", "Journal-secret", "a text"}));
        ASSERT_TRUE(store.Record({JournalEdit::Remove, 2, 0, {}, {}, {}}));
        store.KeepJournal();
    }
    ASSERT_TRUE(Exists("vl.dat.journal"));
    EXPECT_EQ(FilesHolding(".", "Journal-secret"), std::vector<std::string>{});

    DiarySession session;
    session.SetUnlocker(DiarySession::UnlockWithPassphrases(Always("pass")));
    ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Change, error)) << error;
    ASSERT_EQ(session.Rows().RowCount(), 2);
    EXPECT_EQ(session.Rows().Row(0).strTitle, CString("Journal-secret"));
    EXPECT_EQ(session.Rows().Row(1).strTitle, CString(kSecretTitle));
    std::vector<std::string> notes;
    ASSERT_TRUE(SaveSession(session, error)) << error;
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
        ASSERT_TRUE(RekeySession(session, NewSealedCodec(Pass("new")), error, notes)) << error;
        EXPECT_TRUE(notes.empty());
        ASSERT_TRUE(SaveSession(session, error)) << error;
    }
    DiarySession old;
    old.SetUnlocker(DiarySession::UnlockWithPassphrases(Always("old")));
    EXPECT_FALSE(OpenSession(old, DiarySession::Mode::Look, error));

    DiarySession session;
    session.SetUnlocker(DiarySession::UnlockWithPassphrases(Always("new")));
    ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Look, error)) << error;
    EXPECT_EQ(session.Rows().RowCount(), 2);
    std::string start = ReadBytes("vl.dat");
    DiaryUnlock unlock = UnlockDiary(start, Pass("new"));
    ASSERT_TRUE(unlock.codec);
    for (const std::string& name : KeptVersions()) {
        std::string text, detail;
        EXPECT_EQ(unlock.codec->Open(ReadBytes("vl-backups/" + name), text, detail), DiaryCodec::Status::Ok) << name;
    }
}

// A tag renamed in an encrypted diary leaves no plain text on disk: the
// journal's group record is sealed like any other.
TEST_F(EncryptedDiaryTest, ATagRenamedInAnEncryptedDiaryLeavesNoPlainText)
{
    WriteBytes("vl.dat", DiaryBytes({{"2004-07-12", "Trip #zanzibarwalk", "Train #zanzibarwalk"}}));
    std::string error;
    ASSERT_TRUE(Encrypt("pass", error)) << error;
    DiarySession session;
    session.SetUnlocker(DiarySession::UnlockWithPassphrases(Always("pass")));
    ASSERT_TRUE(OpenSession(session, DiarySession::Mode::Change, error)) << error;
    const DiarySession::TagRename rename = session.RenameTag("zanzibarwalk", "secrethike");
    EXPECT_TRUE(rename.recorded);
    EXPECT_EQ(rename.plan.Entries(), 1);
    ASSERT_TRUE(Exists("vl.dat.journal"));
    EXPECT_EQ(FilesHolding(".", "secrethike"), std::vector<std::string>{});
    ASSERT_TRUE(SaveSession(session, error)) << error;
    EXPECT_EQ(FilesHolding(".", "secrethike"), std::vector<std::string>{});
    EXPECT_EQ(FilesHolding(".", "zanzibarwalk"), std::vector<std::string>{});
    EXPECT_EQ(session.Rows().Row(0).strText, CString("Train #secrethike"));
}
