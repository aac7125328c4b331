// The encrypted diary in the window: the passphrase at start, the system
// menu's Encrypt Diary, Change Passphrase and Remove Encryption, Output's
// question, and runs killed while the diary is encrypted. "No plain text"
// is checked by grepping the bytes of every file under the folder and the
// rescue folder.
#include <deque>
#include <filesystem>
#include <map>
#include <optional>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <sodium.h>

#include "TestSupport.h"
#include "diary/DiarySession.h"
#include "diary/DiaryUnlock.h"
#include "diary/crypto/MasterKey.h"
#include "platform/io/ByteFilter.h"
#include "platform/io/WriteFaults.h"
#include "platform/ui/CMenu.h"

namespace {

const std::string kSecret = "Zanzibar-secret";
const std::string kPlain = DiaryBytes({{"2004-07-12", kSecret, "Train<br>at nine"}, {"2004-07-09", "Dentist", "Check-up"}});
const std::vector<std::string> kRows = {"2004-07-12|" + kSecret + "|Train\r\nat nine", "2004-07-09|Dentist|Check-up"};
const char* const kStartPrompt = "vl.dat in this folder is encrypted.";
const char* const kWrongPrompt = "Wrong passphrase. Try again.";

Passphrase Pass(std::string text)
{
    return std::move(*Passphrase::Take(text));
}

std::string RescueFolder()
{
    return qEnvironmentVariable("XDG_DATA_HOME").toStdString() + "/velmora/rescue";
}

// Every regular file under the working folder and the rescue folder, with
// its bytes.
std::map<std::string, std::string> Snapshot()
{
    std::map<std::string, std::string> files;
    for (const std::string& root : {std::string("."), RescueFolder()}) {
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(root, error);
             it != std::filesystem::recursive_directory_iterator(); ++it) {
            if (it->is_regular_file())
                files[it->path().string()] = ReadBytes(it->path().string());
        }
    }
    return files;
}

std::vector<std::string> FilesHolding(const std::string& needle)
{
    std::vector<std::string> found;
    for (const auto& [name, bytes] : Snapshot())
        if (bytes.find(needle) != std::string::npos)
            found.push_back(name);
    return found;
}

// A header changed on purpose gets the checksum it would have been written
// with (unkeyed BLAKE2b of the header's first L bytes, see ENCRYPTION.md).
void WithChecksumRight(std::string& sealed)
{
    const std::size_t length = static_cast<unsigned char>(sealed[10]) | static_cast<unsigned char>(sealed[11]) << 8;
    crypto_generichash(reinterpret_cast<unsigned char*>(sealed.data()) + length, 16,
                       reinterpret_cast<const unsigned char*>(sealed.data()), length, nullptr, 0);
}

// `text` as an encrypted diary's file under a key of its own.
std::string SealedWith(const std::string& passphrase, const std::string& text)
{
    std::string sealed;
    const std::unique_ptr<ByteFilter> sealer = NewSealedCodec(Pass(passphrase))->Sealer();
    EXPECT_TRUE(sealer->Push(text, sealed) && sealer->Finish(sealed));
    return sealed;
}

void RemoveEverything()
{
    for (const std::string& root : {std::string("."), RescueFolder()}) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(root, error))
            std::filesystem::remove_all(entry.path(), error);
    }
}

// What the command line's "velmora encrypt" does; with `edit`, a second run
// then saves a change, so that the encrypted version is kept as a backup.
void EncryptAsTheCommandLineDoes(const std::string& passphrase, bool edit = false)
{
    {
        DiarySession session;
        const DiarySession::Opening opening = session.Open(DiarySession::Mode::Change);
        ASSERT_TRUE(opening.ok) << opening.error;
        const CDiaryStore::RekeyReport rekeyed = session.Rekey(NewSealedCodec(Pass(passphrase)));
        ASSERT_TRUE(rekeyed.ok) << rekeyed.error;
        ASSERT_TRUE(session.End(DiarySession::Rescue::None).saved);
    }
    if (!edit)
        return;
    DiarySession session;
    session.SetUnlocker(
        DiarySession::UnlockWithPassphrases([&](int) { return std::optional<Passphrase>(Pass(passphrase)); }));
    const DiarySession::Opening opening = session.Open(DiarySession::Mode::Change);
    ASSERT_TRUE(opening.ok) << opening.error;
    session.Rows().InsertTop("2004-07-15", "Walk", "Rain");
    ASSERT_TRUE(session.End(DiarySession::Rescue::None).saved);
}

// The rows of the folder's diary as the command line reads them with
// `passphrase`; empty with the error when it does not open.
std::vector<std::string> RowsOpenedWith(const std::string& passphrase, std::string& error)
{
    DiarySession session;
    session.SetUnlocker(
        DiarySession::UnlockWithPassphrases([&](int) { return std::optional<Passphrase>(Pass(passphrase)); }));
    std::vector<std::string> rows;
    const DiarySession::Opening opening = session.Open(DiarySession::Mode::Look);
    error = opening.error;
    if (!opening.ok)
        return rows;
    for (int i = 0; i < session.Rows().RowCount(); ++i) {
        const DiaryEntryText& row = session.Rows().Row(i);
        rows.push_back(row.strDate.str() + "|" + row.strTitle.str() + "|" + row.strText.str());
    }
    return rows;
}

// Every copy in the backup folder opens with the key `passphrase` unlocks.
void ExpectEveryBackupOpensWith(const std::string& passphrase)
{
    const DiaryUnlock unlock = UnlockDiary(ReadBytes("vl.dat"), Pass(passphrase));
    ASSERT_EQ(unlock.status, DiaryCodec::Status::Ok) << unlock.detail;
    for (const std::string& name : FolderEntries("vl-backups")) {
        std::string text, detail;
        if (name.ends_with(".dat")) {
            EXPECT_EQ(unlock.codec->Open(ReadBytes("vl-backups/" + name), text, detail), DiaryCodec::Status::Ok)
                << name << ": " << detail;
        }
    }
}

// Answers the passphrase dialogs as they open, typing into the fields as a
// user would and pressing Enter; an answer of no texts presses Escape. One
// text goes into every field of the dialog, two go one into each. A dialog
// that stays open (the two did not match) takes the next answer.
class PassphraseDialogs {
public:
    struct Seen {
        std::string prompt;
        bool focusInField = false;  // when it opened
        bool marksOnly = false;     // every field shows marks, not the text
        std::string fieldName;      // the first field's accessible name
    };

    explicit PassphraseDialogs(std::vector<std::vector<QString>> answers) : m_answers(answers.begin(), answers.end())
    {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
        m_poll.start();
    }
    bool AllAnswered() const { return m_answers.empty(); }
    std::vector<std::string> Prompts() const
    {
        std::vector<std::string> prompts;
        for (const Seen& s : seen)
            prompts.push_back(s.prompt);
        return prompts;
    }
    std::vector<Seen> seen;

private:
    void Poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        QList<QLineEdit*> fields;
        for (QLineEdit* field : dialog->findChildren<QLineEdit*>())
            if (field->echoMode() == QLineEdit::Password || field->accessibleName() == "Passphrase")
                fields.push_back(field);
        if (fields.isEmpty())
            return;
        Seen s;
        s.focusInField = dialog->focusWidget() == fields.front();
        s.marksOnly = std::all_of(fields.begin(), fields.end(),
                                  [](QLineEdit* f) { return f->echoMode() == QLineEdit::Password; });
        s.fieldName = fields.front()->accessibleName().toStdString();
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->buddy() && !label->text().isEmpty())
                s.prompt = label->text().toStdString();
        seen.push_back(s);
        if (m_answers.empty() || m_answers.front().empty()) {
            if (!m_answers.empty())
                m_answers.pop_front();
            QTest::keyClick(fields.front(), Qt::Key_Escape);
            return;
        }
        const std::vector<QString> texts = m_answers.front();
        m_answers.pop_front();
        for (int i = 0; i < fields.size(); ++i) {
            fields[i]->setFocus();
            TypeText(fields[i], texts[std::min<std::size_t>(static_cast<std::size_t>(i), texts.size() - 1)]);
        }
        QTest::keyClick(fields.back(), Qt::Key_Return);
    }

    std::deque<std::vector<QString>> m_answers;
    QTimer m_poll;
};

const std::vector<QString> kCancel = {};

}  // namespace

class EncryptionTest : public DiaryTest {
protected:
    void SetUp() override
    {
        DiaryTest::SetUp();
        UseLeastKdfCostForTests(true);
    }
    void TearDown() override
    {
        AfxSetWriteFault(std::nullopt);
        UseLeastKdfCostForTests(false);
        RemoveEverything();
        DiaryTest::TearDown();
    }
    std::vector<std::string> MenuItems() const
    {
        std::vector<std::string> items;
        CMenu* menu = dlg->GetSystemMenu(FALSE);
        for (int i = 0; menu && i < menu->GetMenuItemCount(); ++i)
            items.push_back(menu->GetMenuItemText(i).str());
        return items;
    }
    std::string Boxes() const
    {
        std::string all;
        for (const RecordedBox& box : boxes.shown)
            all += box.text + "\n";
        return all;
    }
    // Encrypts the open diary from the system menu with `passphrase`.
    void EncryptFromTheMenu(const QString& passphrase)
    {
        PassphraseDialogs dialogs({{passphrase}});
        boxes.Answer(IDYES);
        dlg->SendSysCommand(IDM_ENCRYPT_DIARY, 0);
        EXPECT_TRUE(dialogs.AllAnswered());
    }
};

// Before the main window: the passphrase dialog, with the focus in its
// field; a wrong passphrase is asked again, Cancel ends the program with
// every file as it was (a journal left behind and a killed save's leftover
// included) and no lock left.
TEST_F(EncryptionTest, StartAsksForThePassphraseUntilItFitsAndCancelChangesNothing)
{
    struct Case {
        const char* name;
        std::vector<std::vector<QString>> answers;
        bool opens;
        std::vector<std::string> prompts;
    };
    const Case cases[] = {
        {"the right one", {{"pass word"}}, true, {kStartPrompt}},
        {"a wrong one, then the right one", {{"wrong"}, {"pass word"}}, true, {kStartPrompt, kWrongPrompt}},
        {"Cancel", {kCancel}, false, {kStartPrompt}},
        {"a wrong one, then Cancel", {{"wrong"}, kCancel}, false, {kStartPrompt, kWrongPrompt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveEverything();
        WriteBytes("vl.dat", kPlain);
        EncryptAsTheCommandLineDoes("pass word");
        // A run that did not end: its journal and a save's leftover.
        const ProbeResult killed = RunProbe(m_dir->path(), {"passphrase", "pass word", "add", "2005-01-01", "Journal-secret", "", "kill"});
        ASSERT_NE(killed.output.find("KILLED"), std::string::npos) << killed.output;
        WriteBytes(".vl.dat.0badf00d.tmp", "a killed save's leftover");
        const std::map<std::string, std::string> before = Snapshot();
        boxes.shown.clear();

        PassphraseDialogs dialogs(c.answers);
        Open();
        EXPECT_TRUE(dialogs.AllAnswered());
        EXPECT_EQ(dialogs.Prompts(), c.prompts);
        for (const PassphraseDialogs::Seen& seen : dialogs.seen) {
            EXPECT_TRUE(seen.focusInField);
            EXPECT_TRUE(seen.marksOnly);
            EXPECT_EQ(seen.fieldName, "Passphrase");
        }
        if (c.opens) {
            EXPECT_FALSE(dlg->IsEnded());
            std::vector<std::string> expected = {"2005-01-01|Journal-secret|"};
            expected.insert(expected.end(), kRows.begin(), kRows.end());
            EXPECT_EQ(Rows(), expected);
            EXPECT_NE(Boxes().find("1 change was recovered"), std::string::npos) << Boxes();
            EXPECT_FALSE(Exists(".vl.dat.0badf00d.tmp"));
            EXPECT_EQ(MenuItems().back(), "&Remove Encryption...");
            Close();
        } else {
            EXPECT_TRUE(dlg->IsEnded());
            EXPECT_EQ(dlg->GetResult(), IDCANCEL);
            EXPECT_EQ(Boxes(), "");
            Close();
            EXPECT_EQ(Snapshot(), before);
            CDiaryStore store;
            EXPECT_TRUE(store.Lock(nullptr)) << "no lock is held";
        }
        dlg.reset();
    }
}

// A diary damaged where the passphrase cannot tell (a later part, the end)
// or in its header, or of another format version: a box says so and names
// the newest backup that opens, and the program ends with nothing changed.
TEST_F(EncryptionTest, ADamagedDiaryAtStartNamesTheNewestBackupThatOpensAndChangesNothing)
{
    // Larger than the first bytes the passphrase is checked on, and than
    // one sealed part: damage far in is found before anything is read.
    const std::string longText(150000, 'x');
    WriteBytes("vl.dat", DiaryBytes({{"2004-07-12", kSecret, longText}}));
    EncryptAsTheCommandLineDoes("pass", true);
    const std::string sealed = ReadBytes("vl.dat");
    ASSERT_GT(sealed.size(), 140000u);

    std::string farIn = sealed;
    farIn[100000] ^= 0x20;
    std::string last = sealed;
    last[last.size() - 3] ^= 0x01;
    std::string header = sealed;
    header[30] ^= 0x01;  // in the key derivation's salt
    std::string version = sealed;
    version[8] = 9;
    WithChecksumRight(version);
    // 64 passes over 4 GiB: minutes and gigabytes to derive, more than
    // this version ever writes.
    std::string cost = sealed;
    cost.replace(13, 16, std::string("\x40\0\0\0\0\0\0\0\0\0\0\0\x01\0\0\0", 16));
    WithChecksumRight(cost);
    struct Case {
        const char* name;
        std::string bytes;
        bool asks;  // for the passphrase first
        const char* said;
    };
    const Case cases[] = {
        {"a flipped byte far in", farIn, true, "The file is damaged"},
        {"a flipped byte in the last part", last, true, "The file is damaged"},
        {"cut short", sealed.substr(0, sealed.size() - 20), true, "The file is damaged"},
        {"a flipped byte in the header", header, false, "The file is damaged"},
        {"another format version", version, false, "format version 9"},
        {"a key derivation cost beyond this version's", cost, false,
         "The file was encrypted by a newer version of Velmora or by another program: its key derivation asks for 64 "
         "passes over 4096 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes("vl.dat", c.bytes);
        const std::map<std::string, std::string> before = Snapshot();
        boxes.shown.clear();
        PassphraseDialogs dialogs({{"pass"}});
        Open();
        EXPECT_EQ(dialogs.AllAnswered(), c.asks);
        EXPECT_TRUE(dlg->IsEnded());
        ASSERT_EQ(boxes.shown.size(), 1u) << Boxes();
        const std::string& text = boxes.shown[0].text;
        EXPECT_EQ(text.find("Velmora cannot open vl.dat in this folder. "), 0u) << text;
        EXPECT_NE(text.find(c.said), std::string::npos) << text;
        EXPECT_NE(text.find("Velmora ends now; nothing was changed."), std::string::npos) << text;
        // With the passphrase checked, the backup named opens whole with it.
        const std::string lead = "The newest backup that opens with this passphrase is ";
        const std::size_t at = text.find(lead);
        EXPECT_EQ(at != std::string::npos, c.asks) << text;
        if (at != std::string::npos) {
            const std::size_t from = at + lead.size();
            const std::string named = text.substr(from, text.find(". To use it", from) - from);
            EXPECT_EQ(named.rfind("vl-backups/vl-", 0), 0u) << named;
            const std::string bytes = ReadBytes(named);
            const DiaryUnlock unlock = UnlockDiary(bytes, Pass("pass"));
            ASSERT_EQ(unlock.status, DiaryCodec::Status::Ok) << named;
            std::string plain, detail;
            EXPECT_EQ(unlock.codec->Open(bytes, plain, detail), DiaryCodec::Status::Ok) << named;
        }
        Close();
        EXPECT_EQ(Snapshot(), before);
        dlg.reset();
    }
}

// Encrypt Diary: the question says what it means first; then vl.dat, every
// copy in vl-backups (a backup, a conflict copy, a preserved copy, a
// journal set aside, and the copy kept of a vl.dat with a line Velmora does
// not understand) and, when a save fails later, the journal and the rescue
// file hold no plain text. The list and the fields stay as they are, and
// the menu offers what an encrypted diary allows.
TEST_F(EncryptionTest, EncryptingFromTheMenuLeavesNoPlainTextUnderTheFolderOrTheRescueFolder)
{
    // A run killed after an edit, then vl.dat changed by another program:
    // the journal is set aside as not belonging to it.
    WriteBytes("vl.dat", DiaryBytes({{"2004-07-09", "Dentist", "Check-up"}}));
    const ProbeResult killed = RunProbe(m_dir->path(), {"add", "2005-01-01", "Journal-secret", "", "kill"});
    ASSERT_NE(killed.output.find("KILLED"), std::string::npos) << killed.output;
    const std::string withAMood = "CREATOR=VL 1.0\r\nMOOD=calm\r\n" + kPlain.substr(16);
    WriteBytes("vl.dat", withAMood);
    std::filesystem::create_directory("vl-backups");
    WriteBytes("vl-backups/vl-2026-01-01-000000.dat", kPlain);
    WriteBytes("vl-backups/vl-2026-01-02-000000-conflict.dat", kPlain);
    WriteBytes("vl-backups/vl-2026-01-03-000000-preserved.dat", kPlain);
    Open();
    ASSERT_FALSE(FilesHolding("Journal-secret").empty()) << Boxes();
    ASSERT_EQ(MenuItems().back(), "&Encrypt Diary...");
    SetFields("2006-06-06", "typed", "not yet added");
    boxes.shown.clear();

    EncryptFromTheMenu("correct horse");
    ASSERT_EQ(boxes.shown.size(), 2u) << Boxes();
    EXPECT_EQ(boxes.shown[0].flags, MB_YESNO | MB_ICONQUESTION);
    for (const char* said : {"a forgotten passphrase cannot be recovered", "every backup, conflict and preserved copy in vl-backups",
                             "the unencrypted version of each goes once its encrypted version is on disk"})
        EXPECT_NE(boxes.shown[0].text.find(said), std::string::npos) << said;
    EXPECT_EQ(boxes.shown[1].text, "The diary is encrypted.\n\nvl.dat and 5 copies in vl-backups were rewritten."
                                   "\n\nvl.dat held lines that Velmora does not understand. The file as it was has been "
                                   "kept as vl-backups/vl-2026-06-15-103000-preserved.dat.");
    EXPECT_TRUE(IsSealedDiaryFile("vl.dat"));
    EXPECT_EQ(Rows(), kRows);
    EXPECT_EQ(Field(IDC_TITLE).str(), "typed");
    const std::vector<std::string> items = MenuItems();
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(items.end() - 2, items.end()),
              (std::vector<std::string>{"Change &Passphrase...", "&Remove Encryption..."}));
    for (const std::string& secret : {kSecret, std::string("Journal-secret")})
        EXPECT_EQ(FilesHolding(secret), std::vector<std::string>{}) << secret;
    ExpectEveryBackupOpensWith("correct horse");
    std::string kept, detail;
    const std::string preserved = ReadBytes("vl-backups/vl-2026-06-15-103000-preserved.dat");
    ASSERT_EQ(UnlockDiary(preserved, Pass("correct horse")).codec->Open(preserved, kept, detail), DiaryCodec::Status::Ok);
    EXPECT_EQ(kept, withAMood);

    // An edit, and a save that fails: the journal stays, the run goes to a
    // rescue file, both sealed.
    SetFields("2006-06-06", "Rescue-secret", "");
    dlg->OnAdd();
    AfxSetWriteFault(WriteFault{WriteStep::Commit, 0, "vl.dat"});
    Close();
    AfxSetWriteFault(std::nullopt);
    ASSERT_EQ(FolderEntries(RescueFolder()).size(), 1u) << Boxes();
    for (const std::string& secret : {kSecret, std::string("Journal-secret"), std::string("Rescue-secret")})
        EXPECT_EQ(FilesHolding(secret), std::vector<std::string>{}) << secret;
    std::string error;
    const std::vector<std::string> reopened = RowsOpenedWith("correct horse", error);
    ASSERT_EQ(reopened.size(), 3u) << error;
    EXPECT_EQ(reopened[0], "2006-06-06|Rescue-secret|");
}

// Change Passphrase: the current passphrase first (asked again when
// wrong), then the new one twice, which must match and not be empty. Every
// entry stays, the old passphrase opens nothing any more, every backup
// opens with the new one.
TEST_F(EncryptionTest, ChangingThePassphraseKeepsEveryEntryAndTheOldOneNoLongerOpens)
{
    WriteBytes("vl.dat", kPlain);
    EncryptAsTheCommandLineDoes("old", true);
    std::vector<std::string> rows = {"2004-07-15|Walk|Rain"};
    rows.insert(rows.end(), kRows.begin(), kRows.end());
    {
        PassphraseDialogs start({{"old"}});
        Open();
    }
    ASSERT_EQ(Rows(), rows);
    boxes.shown.clear();

    PassphraseDialogs dialogs({{"wrong"}, {"old"}, {"new", "other"}, {""}, {"new"}});
    dlg->SendSysCommand(IDM_CHANGE_PASSPHRASE, 0);
    EXPECT_TRUE(dialogs.AllAnswered());
    EXPECT_EQ(dialogs.Prompts(),
              (std::vector<std::string>{"Type the diary's current passphrase.", kWrongPrompt, "Type the new passphrase twice.",
                                        "Type the new passphrase twice.", "Type the new passphrase twice."}));
    ASSERT_EQ(boxes.shown.size(), 3u) << Boxes();
    EXPECT_EQ(boxes.shown[0].text, "The two passphrases are not the same. Type the passphrase twice again.");
    EXPECT_EQ(boxes.shown[1].text, "The passphrase cannot be empty.");
    EXPECT_NE(boxes.shown[2].text.find("The passphrase is changed"), std::string::npos) << Boxes();
    EXPECT_EQ(Rows(), rows);
    Close();

    std::string error;
    EXPECT_EQ(RowsOpenedWith("old", error), std::vector<std::string>{});
    EXPECT_EQ(error, "wrong passphrase");
    EXPECT_EQ(RowsOpenedWith("new", error), rows) << error;
    ExpectEveryBackupOpensWith("new");
    EXPECT_EQ(FilesHolding(kSecret), std::vector<std::string>{});
}

// Remove Encryption: No changes nothing; Yes and the passphrase give back
// vl.dat and every copy byte for byte as they were before encrypting. A
// copy under another passphrase is left as it is, and the box names it.
TEST_F(EncryptionTest, RemovingTheEncryptionGivesThePlainBytesBack)
{
    WriteBytes("vl.dat", kPlain);
    std::filesystem::create_directory("vl-backups");
    const std::string older = DiaryBytes({{"2003-03-03", "Other", "an older backup"}});
    WriteBytes("vl-backups/vl-2026-01-02-000000.dat", older);
    Open();
    EncryptFromTheMenu("pass");
    ASSERT_TRUE(IsSealedDiaryFile("vl.dat"));
    const std::string foreign = SealedWith("another passphrase", older);
    WriteBytes("vl-backups/vl-2026-01-01-000000.dat", foreign);
    const std::map<std::string, std::string> encrypted = Snapshot();
    boxes.shown.clear();

    dlg->SendSysCommand(IDM_REMOVE_ENCRYPTION, 0);  // answered No
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("anyone who can read this folder can then read the diary"), std::string::npos);
    EXPECT_EQ(Snapshot(), encrypted);

    PassphraseDialogs dialogs({{"pass"}});
    boxes.Answer(IDYES);
    dlg->SendSysCommand(IDM_REMOVE_ENCRYPTION, 0);
    EXPECT_TRUE(dialogs.AllAnswered());
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[2].text, "The diary is no longer encrypted.\n\nvl.dat and 1 copy in vl-backups were "
                                   "rewritten.\n\nThese files do not open with the diary's key, so they could not be "
                                   "rewritten and were left as they are:\nvl-backups/vl-2026-01-01-000000.dat");
    EXPECT_EQ(ReadBytes("vl.dat"), kPlain);
    EXPECT_EQ(ReadBytes("vl-backups/vl-2026-01-02-000000.dat"), older);
    EXPECT_EQ(ReadBytes("vl-backups/vl-2026-01-01-000000.dat"), foreign);
    EXPECT_EQ(MenuItems().back(), "&Encrypt Diary...");
    EXPECT_EQ(Rows(), kRows);
    Close();
    EXPECT_EQ(ReadBytes("vl.dat"), kPlain);
}

// Output of an encrypted diary asks first: No writes nothing (not even the
// missing templates), Yes writes the page as for a plain diary.
TEST_F(EncryptionTest, OutputAsksBeforeWritingTheDiaryUnencrypted)
{
    WriteBytes("vl.dat", kPlain);
    EncryptAsTheCommandLineDoes("pass");
    WriteBytes("ReportOutside.htm", "<html>#DATA#</html>");
    WriteBytes("ReportInside.htm", "<p>#TITLE#</p>");
    PassphraseDialogs start({{"pass"}});
    Open();
    const std::map<std::string, std::string> before = Snapshot();
    boxes.shown.clear();
    dlg->OnOutput();  // answered No
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_NE(boxes.shown[0].text.find("report.htm will hold the diary unencrypted"), std::string::npos);
    EXPECT_EQ(Snapshot(), before);

    boxes.Answer(IDYES);
    dlg->OnOutput();
    EXPECT_NE(ReadBytes("report.htm").find("<p>" + kSecret + "</p>"), std::string::npos);
}

// A kill -9 after an edit, or at any step of the save at the end, loses
// nothing: the next start asks for the passphrase and replays the journal
// (or finds the edit saved), and no file ever held plain text.
TEST_F(EncryptionTest, AKilledEncryptedRunLosesNothingAndLeavesNoPlainText)
{
    struct Case {
        const char* name;
        QStringList kill;
        bool renamed;  // the new vl.dat was in place when the kill came
    };
    const Case cases[] = {
        {"after an edit", {"kill"}, false},
        {"while the new vl.dat is written", {"kill-in-save", "write", "100"}, false},
        {"before the new vl.dat is renamed into place", {"kill-in-save", "commit", "0"}, false},
        {"after the rename, before the folder is synced", {"kill-in-save", "folder-sync", "0"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveEverything();
        WriteBytes("vl.dat", kPlain);
        EncryptAsTheCommandLineDoes("pass");
        const std::string sealed = ReadBytes("vl.dat");
        const ProbeResult run = RunProbe(m_dir->path(), QStringList{"least-kdf-cost", "passphrase", "pass", "add", "2005-01-01", "Killed-secret", "a\r\nb"} + c.kill);
        ASSERT_NE(run.output.find("PASSPHRASE\tvl.dat in this folder is encrypted."), std::string::npos) << run.output;
        ASSERT_NE(run.output.find("ROWS\t2"), std::string::npos) << run.output;
        // Killed where it was meant to be: the journal is still there.
        EXPECT_TRUE(Exists("vl.dat.journal"));
        EXPECT_EQ(ReadBytes("vl.dat") != sealed, c.renamed);
        for (const std::string& secret : {kSecret, std::string("Killed-secret")})
            EXPECT_EQ(FilesHolding(secret), std::vector<std::string>{}) << secret;

        boxes.shown.clear();
        PassphraseDialogs dialogs({{"pass"}});
        Open();
        std::vector<std::string> expected = {"2005-01-01|Killed-secret|a\r\nb"};
        expected.insert(expected.end(), kRows.begin(), kRows.end());
        EXPECT_EQ(Rows(), expected) << Boxes();
        Close();
        dlg.reset();
        std::string error;
        EXPECT_EQ(RowsOpenedWith("pass", error), expected) << error;
        for (const std::string& secret : {kSecret, std::string("Killed-secret")})
            EXPECT_EQ(FilesHolding(secret), std::vector<std::string>{}) << secret;
    }
}

// Encrypting killed before its copies were sealed: the next start asks for
// the passphrase, seals what is still plain (the rescue files too) and says
// so; killed before the encrypted vl.dat was in place, the diary simply
// stays plain.
TEST_F(EncryptionTest, AnEncryptKilledHalfwayIsFinishedByTheNextStart)
{
    struct Case {
        const char* name;
        const char* step;
        bool sealedInPlace;
    };
    const Case cases[] = {
        {"before the encrypted vl.dat is renamed into place", "commit", false},
        {"after the rename, before the copies", "folder-sync", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveEverything();
        WriteBytes("vl.dat", kPlain);
        ASSERT_TRUE(QDir().mkpath("vl-backups") && QDir().mkpath(QString::fromStdString(RescueFolder())));
        WriteBytes("vl-backups/vl-2004-01-01-000000.dat", kPlain);
        WriteBytes(RescueFolder() + "/vl-2004-01-02-000000.dat", kPlain);
        const ProbeResult run =
            RunProbe(m_dir->path(), {"least-kdf-cost", "passphrase", "pass", "kill-in-save", c.step, "0", "encrypt"});
        // Killed where it was meant to be: the mark says encrypting was begun.
        ASSERT_EQ(ReadBytes("vl-backups/encryption.txt"), "encrypted\nfinishing\n") << run.output;
        EXPECT_EQ(ReadBytes("vl.dat") != kPlain, c.sealedInPlace);

        boxes.shown.clear();
        PassphraseDialogs dialogs(c.sealedInPlace ? std::vector<std::vector<QString>>{{"pass"}}
                                                  : std::vector<std::vector<QString>>{});
        Open();
        EXPECT_EQ(Rows(), kRows) << Boxes();
        if (c.sealedInPlace) {
            EXPECT_NE(Boxes().find("It was finished now"), std::string::npos) << Boxes();
            EXPECT_EQ(FilesHolding(kSecret), std::vector<std::string>{});
            ExpectEveryBackupOpensWith("pass");
            EXPECT_EQ(ReadBytes("vl-backups/encryption.txt"), "encrypted\n");
        } else {
            EXPECT_EQ(Boxes(), "");
            EXPECT_EQ(ReadBytes("vl-backups/encryption.txt"), "plain\n");
        }
        Close();
        dlg.reset();
    }
}
