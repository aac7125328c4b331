// The command line: the real program run as a child process in the test's
// folder, its output, exit status and the bytes it leaves on disk.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <sqlite3.h>

#include "TestSupport.h"
#include "diary/EditJournal.h"
#include "diary/crypto/KeyedHeader.h"
#include "platform/io/Sha256.h"

namespace {

struct CommandRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

struct RunSetup {
    std::string input = {};
    QString inputFile = {};      // standard input from this file instead
    std::int64_t dataLimit = 0;  // the command's RLIMIT_DATA in bytes; 0: as the test's
    QString dataHome = {};       // the command's XDG_DATA_HOME; empty: the test program's
    rlim_t largestFile = 0;      // RLIMIT_FSIZE, as a full disk stops writes there; 0: none
};

CommandRun Velmora(const QStringList& args, const RunSetup& setup)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!setup.dataHome.isEmpty())
        env.insert("XDG_DATA_HOME", setup.dataHome);
    // A command needs no display.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.remove("LSAN_OPTIONS");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    process.setProcessEnvironment(env);
    if (!setup.inputFile.isEmpty())
        process.setStandardInputFile(setup.inputFile);
    const rlim_t data = static_cast<rlim_t>(setup.dataLimit);
    const rlim_t size = setup.largestFile;
    if (data > 0 || size > 0)
        process.setChildProcessModifier([data, size] {
            // The memory the command may take, as a smaller machine gives it.
            if (data > 0) {
                const struct rlimit limit = {data, data};
                ::setrlimit(RLIMIT_DATA, &limit);
            }
            // The largest file, as a full disk stops writes there; ignored,
            // the signal leaves the write failing with EFBIG.
            if (size > 0) {
                std::signal(SIGXFSZ, SIG_IGN);
                const struct rlimit limit = {size, size};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
        });
    process.start(VELMORA_PROGRAM, args);
    if (setup.inputFile.isEmpty()) {
        process.write(setup.input.data(), static_cast<qint64>(setup.input.size()));
        process.closeWriteChannel();
    }
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

CommandRun Velmora(const QStringList& args, const std::string& input = {})
{
    return Velmora(args, RunSetup{input, {}, 0});
}

// AddressSanitizer reserves terabytes of address space for itself: a
// program built with it does not start under a data limit.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMayLimitData = false;
#else
constexpr bool kMayLimitData = true;
#endif

// `sealed` (an encrypted vl.dat) with its key derivation cost changed and
// its header's checksum made right again, as another program could write it.
std::string WithKdfCost(std::string sealed, std::uint64_t passes, std::uint64_t memory)
{
    ParsedHeader parsed = ParseKeyedHeader(sealed, std::string_view("VLDIARY\0", 8), 4 + 24);
    EXPECT_EQ(parsed.status, OpenStatus::Opened);
    parsed.header.kdf.params = {passes, memory};
    const std::string header = WriteKeyedHeader(std::string_view("VLDIARY\0", 8), parsed.header);
    return header + sealed.substr(parsed.size);
}

const std::string kTwo = DiaryBytes({{"2004-07-12", "Trip", "Train"}, {"2004-07-09", "Dentist", "Check-up"}});

}  // namespace

class CliTest : public DiaryTest {};

TEST_F(CliTest, HelpAndVersionNeedNoDisplay)
{
    const CommandRun help = Velmora({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* command : {"export", "add", "import", "search", "tags", "tag rename"})
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    const CommandRun version = Velmora({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "Velmora " VELMORA_VERSION_TEXT "\n");
    EXPECT_TRUE(FolderEntries().empty()) << "no file is made by --help or --version";
}

TEST_F(CliTest, AddPutsTheEntryOnTopAsAddDoes)
{
    WriteBytes("vl.dat", kTwo);
    const CommandRun run = Velmora({"add", "--date", "2004-07-15", "--title", "Caf\xc3\xa9", "--text", "-"},
                                   "First line\nsecond line\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadBytes("vl.dat"), DiaryBytes({{"2004-07-15", "Caf\xc3\xa9", "First line<br>second line"},
                                               {"2004-07-12", "Trip", "Train"},
                                               {"2004-07-09", "Dentist", "Check-up"}}));
    // The replaced version is kept, as a save from the window keeps it.
    const std::vector<std::string> backups = KeptVersions();
    ASSERT_EQ(backups.size(), 1u) << ::testing::PrintToString(backups);
    EXPECT_EQ(ReadBytes("vl-backups/" + backups[0]), kTwo);
    EXPECT_FALSE(Exists("vl.dat.lock"));
    EXPECT_FALSE(Exists("vl.dat.journal"));
}

TEST_F(CliTest, AddRefusesWhatAddRefusesAndChangesNothing)
{
    struct Case {
        QStringList args;
        const char* says;
    };
    const Case cases[] = {
        {{"add", "--title", "No date"}, "no date"},
        {{"add", "--date", "", "--title", "Empty date"}, "no date"},
        {{"add", "--date", "2004-07-12", "--title", "Trip"}, "already in the diary"},
        {{"add", "--date", "2004-07-12", "--title", "Two\nlines"}, "one line"},
        {{"add", "--date", "2004-07-12", "--title", "x", "--colour", "red"}, "unknown option"},
        {{"add", "--folder", "no-such-folder", "--date", "2004-07-12", "--title", "x"}, "cannot open the folder"},
        {{"frobnicate"}, "not a folder"},
    };
    WriteBytes("vl.dat", kTwo);
    for (const Case& c : cases) {
        const CommandRun run = Velmora(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(ReadBytes("vl.dat"), kTwo) << c.says;
    }
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"vl.dat"});

    const CommandRun anyway = Velmora({"add", "--date", "2004-07-12", "--title", "Trip", "--allow-duplicate"});
    EXPECT_EQ(anyway.exitCode, 0) << anyway.err;
    EXPECT_EQ(ReadBytes("vl.dat"), DiaryBytes({{"2004-07-12", "Trip", ""},
                                               {"2004-07-12", "Trip", "Train"},
                                               {"2004-07-09", "Dentist", "Check-up"}}));
}

// While a window has the folder open, a changing command would race its
// save: it refuses, and the window's run goes on undisturbed.
TEST_F(CliTest, AChangingCommandRefusesWhileAWindowHasTheFolderOpen)
{
    WriteBytes("vl.dat", kTwo);
    Open();
    const CommandRun run = Velmora({"add", "--date", "2004-07-20", "--title", "Late"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("open in Velmora"), std::string::npos) << run.err;
    EXPECT_EQ(ReadBytes("vl.dat"), kTwo);
    Close();
    EXPECT_EQ(ReadBytes("vl.dat"), kTwo);
}

// A run that was killed left its journal: the command replays it first, as
// the window would, says so, and the journal goes with the save.
TEST_F(CliTest, AJournalLeftByACrashIsReplayedFirst)
{
    WriteBytes("vl.dat", kTwo);
    std::string digest;
    ASSERT_TRUE(Sha256::OfFile("vl.dat", digest));
    JournalEdit added;
    added.strDate = "2004-07-14";
    added.strTitle = "Recovered";
    added.strText = "From the journal";
    WriteBytes("vl.dat.journal",
               JournalHeader({static_cast<std::int64_t>(kTwo.size()), digest}) + JournalRecord(added));

    const CommandRun run = Velmora({"add", "--date", "2004-07-15", "--title", "New"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("1 change was recovered"), std::string::npos) << run.err;
    EXPECT_EQ(ReadBytes("vl.dat"), DiaryBytes({{"2004-07-15", "New", ""},
                                               {"2004-07-14", "Recovered", "From the journal"},
                                               {"2004-07-12", "Trip", "Train"},
                                               {"2004-07-09", "Dentist", "Check-up"}}));
    EXPECT_FALSE(Exists("vl.dat.journal"));
}

// Export and import back give the same rows, bytes that are not UTF-8,
// lone CRs and LFs included; an import skips what is there already.
TEST_F(CliTest, ExportAndImportBackGiveTheSameRows)
{
    const std::string diary = DiaryBytes({{"2004-07-12", "Caf\xc3\xa9 \xff\xfe", "Line<br>line\rlone CR"},
                                          {"2004-07-09", "Dentist", ""},
                                          {"\xe9t\xe9", "", "\xce\xb1\xce\xb2 \xf0\x9f\x98\x80"}});
    WriteBytes("vl.dat", diary);
    const CommandRun exported = Velmora({"export"});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.out.rfind("{\n  \"entries\": [", 0), 0u) << exported.out;
    WriteBytes("export.json", exported.out);
    for (const char* format : {"markdown", "text"}) {
        const CommandRun other = Velmora({"export", "--format", format});
        EXPECT_EQ(other.exitCode, 0) << format;
        EXPECT_NE(other.out.find("Dentist"), std::string::npos) << format;
    }
    EXPECT_EQ(ReadBytes("vl.dat"), diary) << "an export changes nothing";

    ASSERT_TRUE(QDir().mkdir("other"));
    const CommandRun imported = Velmora({"import", "--folder", "other", "velmora-json", "export.json"});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.out, "Imported 3 entries, skipped 0 entries that were already in the diary.\n");
    EXPECT_EQ(ReadBytes("other/vl.dat"), diary);

    const CommandRun again = Velmora({"import", "--folder", "other", "velmora-json", "export.json"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out, "Imported 0 entries, skipped 3 entries that were already in the diary.\n");
    EXPECT_EQ(ReadBytes("other/vl.dat"), diary);
}

TEST_F(CliTest, AnImportThatCannotBeDoneChangesNothing)
{
    WriteBytes("vl.dat", kTwo);
    WriteBytes("broken.json", "{\"entries\": [{\"date\": ");
    WriteBytes("fine.json", "{\"entries\": [{\"date\": \"2004-07-20\", \"title\": \"New\", \"text\": \"\"}]}");
    struct Case {
        QStringList args;
        const char* says;
    };
    const Case cases[] = {
        {{"import", "velmora-json", "broken.json"}, "broken.json"},
        {{"import", "velmora-json", "missing.json"}, "missing.json"},
        {{"import", "wordstar", "fine.json"}, "unknown import format"},
        {{"import", "velmora-json"}, "needs a format and a path"},
        {{"import", "almanah", "fine.json"}, "fine.json"},
    };
    for (const Case& c : cases) {
        const CommandRun run = Velmora(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one line: " << run.err;
    }
    // A window holds the folder: the import waits for it to close.
    Open();
    const CommandRun locked = Velmora({"import", "velmora-json", "fine.json"});
    EXPECT_EQ(locked.exitCode, 2);
    EXPECT_NE(locked.err.find("open in Velmora"), std::string::npos) << locked.err;
    Close();
    EXPECT_EQ(ReadBytes("vl.dat"), kTwo);
    EXPECT_FALSE(Exists("vl-backups"));
}

TEST_F(CliTest, AnImportFromAnotherDiaryAddsItsEntriesOldestFirst)
{
    WriteBytes("vl.dat", kTwo);
    const CommandRun run = Velmora({"import", "rednotebook", VELMORA_FIXTURE_DIR "/rednotebook"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    DiaryTest::Open();
    ASSERT_GT(dlg->m_list.GetItemCount(), 2);
    // Oldest first, each on top: the newest imported entry is the top row,
    // and the diary's own rows stay below.
    const std::vector<std::string> rows = Rows();
    EXPECT_EQ(rows[rows.size() - 2], "2004-07-12|Trip|Train");
    EXPECT_EQ(rows.back(), "2004-07-09|Dentist|Check-up");
    for (std::size_t i = 1; i + 2 < rows.size(); ++i)
        EXPECT_GE(rows[i - 1].substr(0, 10), rows[i].substr(0, 10));
}

// The passphrase comes from a descriptor (here standard input), never from
// an argument; encrypting leaves no plain text in the folder, and
// decrypting gives the diary back byte for byte.
TEST_F(CliTest, EncryptExportAndDecryptWithAPassphraseFromADescriptor)
{
    const std::string diary =
        DiaryBytes({{"2004-07-12", "Zanzibar-secret", "Train<br>at nine"}, {"2004-07-09", "Dentist", "Check-up"}});
    WriteBytes("vl.dat", diary);
    const CommandRun onArgument = Velmora({"encrypt", "--passphrase", "secret"});
    EXPECT_EQ(onArgument.exitCode, 2);
    EXPECT_NE(onArgument.err.find("unknown option --passphrase"), std::string::npos) << onArgument.err;

    const CommandRun encrypted = Velmora({"encrypt", "--passphrase-fd", "0"}, "correct horse\n");
    ASSERT_EQ(encrypted.exitCode, 0) << encrypted.err;
    for (const std::string& name : FolderEntries())
        EXPECT_EQ(ReadBytes(name).find("Zanzibar"), std::string::npos) << name;

    const CommandRun wrong = Velmora({"export", "--passphrase-fd", "0"}, "wrong horse\n");
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_EQ(wrong.err, "velmora: wrong passphrase\n");
    const CommandRun none = Velmora({"export"});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_NE(none.err.find("passphrase"), std::string::npos) << none.err;

    const CommandRun exported = Velmora({"export", "--format", "text", "--passphrase-fd", "0"}, "correct horse\n");
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_NE(exported.out.find("Zanzibar-secret"), std::string::npos) << exported.out;

    const CommandRun decrypted = Velmora({"decrypt", "--passphrase-fd", "0"}, "correct horse\n");
    ASSERT_EQ(decrypted.exitCode, 0) << decrypted.err;
    EXPECT_EQ(ReadBytes("vl.dat"), diary);
}

// The command line's search uses Find's matcher: every word, any order,
// case and accents ignored unless asked; it prints the line of the first
// match and exits 1 when nothing matches, like grep.
TEST_F(CliTest, SearchPrintsTheMatchingEntriesTopRowFirst)
{
    WriteBytes("vl.dat", DiaryBytes({{"2004-07-15", "Caf\xc3\xa9 in der Stra\xc3\x9f"
                                                    "e",
                                      "Erste Zeile<br>zweite mit Kaffee"},
                                     {"2004-07-12", "Trip", "Train at nine<br>Back on Sunday"},
                                     {"2004-07-09", "Dentist", "Check-up"}}));
    struct Case {
        QStringList words;
        int exitCode;
        const char* out;
    };
    const Case cases[] = {
        {{"cafe", "strasse"}, 0, "2004-07-15  Caf\xc3\xa9 in der Stra\xc3\x9f"
                                 "e\n"},
        {{"sunday", "TRAIN"}, 0, "2004-07-12  Trip\n    Train at nine\n"},
        {{"back on sunday"}, 0, "2004-07-12  Trip\n    Back on Sunday\n"},
        {{"sunday back"}, 1, ""},
        {{"2004-07"}, 0, "2004-07-15  Caf\xc3\xa9 in der Stra\xc3\x9f"
                         "e\n2004-07-12  Trip\n2004-07-09  Dentist\n"},
        {{"--match-case", "train"}, 1, ""},
        {{"--match-case", "Train"}, 0, "2004-07-12  Trip\n    Train at nine\n"},
        {{"kaffee"}, 0, "2004-07-15  Caf\xc3\xa9 in der Stra\xc3\x9f"
                        "e\n    zweite mit Kaffee\n"},
    };
    for (const Case& c : cases) {
        const CommandRun run = Velmora(QStringList{"search"} + c.words);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.words.join(' ').toStdString() << run.err;
        EXPECT_EQ(run.out, c.out) << c.words.join(' ').toStdString();
    }
    const CommandRun none = Velmora({"search"});
    EXPECT_EQ(none.exitCode, 2);
}

// A look (search, export) changes nothing: in a folder without a diary it
// makes no vl.dat, no backup folder and no computer id; and a FIFO named
// like a journal left behind is passed over, not waited on.
TEST_F(CliTest, ALookMakesNothingAndWaitsOnNoFifo)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    for (const QStringList& look : {QStringList{"search", "walk"}, QStringList{"export"}}) {
        const CommandRun run = Velmora(look, RunSetup{.dataHome = data.path()});
        EXPECT_LE(run.exitCode, 1) << run.err;
        EXPECT_TRUE(FolderEntries().empty()) << look.join(' ').toStdString();
        EXPECT_TRUE(QDir(data.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }

    WriteBytes("vl.dat", kTwo);
    ASSERT_EQ(::mkfifo("vl.dat.journal-9", 0600), 0);
    const CommandRun run = Velmora({"search", "trip"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "2004-07-12  Trip\n");
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"vl.dat", "vl.dat.journal-9"}));
}

// A write that fails says which step failed and why, not a guess; the
// diary stays as it was.
TEST_F(CliTest, AFailedSaveNamesTheStepAndTheSystemsReason)
{
    WriteBytes("vl.dat", kTwo);
    const std::string longText(8000, 'x');
    const CommandRun run =
        Velmora({"add", "--date", "2004-07-20", "--title", "Long", "--text", QString::fromStdString(longText)},
                RunSetup{.largestFile = 4096});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("journal beside vl.dat: File too large (while writing the file)"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("vl.dat could not be written: File too large (while writing the temporary file); it was "
                           "left as it was"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(ReadBytes("vl.dat"), kTwo);
}

// A command given another folder reads and keeps that folder's merge state,
// whatever the working folder: the other computer's copy then merges
// against the right base, and no entry of this computer goes.
TEST_F(CliTest, AnotherFoldersDiaryMergesAgainstItsOwnBase)
{
    ASSERT_TRUE(QDir().mkdir("d"));
    WriteBytes("d/vl.dat", DiaryBytes({{"2004-07-12", "Trip", ""}, {"2004-07-09", "Dentist", ""}}));
    for (const char* title : {"Walk", "Mine"}) {
        const CommandRun run = Velmora({"add", "--folder", "d", "--date", "2004-07-13", "--title", title});
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    // The other computer removed Dentist and added Theirs to the common version.
    const char copy[] = "d/vl.sync-conflict-20261201-101010-ABCDEFG.dat";
    WriteBytes(copy, DiaryBytes({{"2004-07-15", "Theirs", ""}, {"2004-07-13", "Walk", ""}, {"2004-07-12", "Trip", ""}}));
    const CommandRun run = Velmora({"merge", "--folder", "d"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadBytes("d/vl.dat"), DiaryBytes({{"2004-07-15", "Theirs", ""},
                                                 {"2004-07-13", "Mine", ""},
                                                 {"2004-07-13", "Walk", ""},
                                                 {"2004-07-12", "Trip", ""}}));
    EXPECT_FALSE(Exists(copy));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"d"});
}

// Whatever lies beside the diary under a conflict copy's name (a FIFO, a
// link to one or to /dev/zero, a file larger than memory), merge neither
// waits nor runs out of memory: the copy is left as it is, said in one
// line, and vl.dat is unchanged.
TEST_F(CliTest, MergeLeavesACopyThatIsNoFileOrTooLargeAsItIs)
{
    struct Case {
        const char* name;  // the copy's
        std::function<void()> make;
        std::int64_t dataLimit;
    };
    const char* kSyncthing = "vl.sync-conflict-20261201-101010-ABCDEFG.dat";
    const Case cases[] = {
        {kSyncthing, [&] { ASSERT_EQ(::mkfifo(kSyncthing, 0600), 0); }, 0},
        {"vl (conflicted copy 2026-12-01 101010).dat",
         [] {
             ASSERT_EQ(::mkfifo("fifo", 0600), 0);
             ASSERT_TRUE(QFile::link("fifo", "vl (conflicted copy 2026-12-01 101010).dat"));
         },
         0},
        {"vl (Alice's conflicted copy 2026-12-01).dat",
         [] { ASSERT_TRUE(QFile::link("/dev/zero", "vl (Alice's conflicted copy 2026-12-01).dat")); }, 0},
        {"vl-backups/vl-2026-12-01-101010-conflict.dat",
         [] {
             ASSERT_TRUE(QDir().mkdir("vl-backups"));
             WriteBytes("vl-backups/vl-2026-12-01-101010-conflict.dat", kTwo);
             ASSERT_EQ(::truncate("vl-backups/vl-2026-12-01-101010-conflict.dat", std::int64_t{1} << 40), 0);
         },
         0},
        // Two gigabytes where the command may take one: read whole, it
        // would end the program halfway.
        {kSyncthing,
         [&] {
             WriteBytes(kSyncthing, kTwo);
             ASSERT_EQ(::truncate(kSyncthing, std::int64_t{2} << 30), 0);
         },
         std::int64_t{1} << 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.dataLimit > 0 && !kMayLimitData)
            continue;
        for (const std::string& name : FolderEntries())
            std::filesystem::remove_all(name);
        WriteBytes("vl.dat", kTwo);
        c.make();
        struct stat before {};
        ASSERT_EQ(::lstat(c.name, &before), 0);

        const CommandRun run = Velmora({"merge"}, RunSetup{{}, {}, c.dataLimit});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "velmora: " + std::string(c.name) + " could not be merged and was left as it is.\n");
        EXPECT_EQ(ReadBytes("vl.dat"), kTwo);
        struct stat after {};
        ASSERT_EQ(::lstat(c.name, &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_TRUE(KeptVersions().empty() || std::string(c.name).rfind("vl-backups/", 0) == 0)
            << ::testing::PrintToString(KeptVersions());
    }
}

// An import source or an entry's text that could hang the command or take
// all memory is refused at once, in one line naming it; nothing in the
// folder changes and nothing is made.
TEST_F(CliTest, AnImportOrATextThatCouldHangOrExhaustMemoryIsRefused)
{
    WriteBytes("vl.dat", kTwo);
    ASSERT_EQ(::mkfifo("fifo.json", 0600), 0);
    WriteBytes("sparse.txt", "");
    ASSERT_EQ(::truncate("sparse.txt", std::int64_t{1} << 40), 0);  // a terabyte, none of it on disk
    ASSERT_TRUE(QDir().mkdir("rednotebook"));
    WriteBytes("rednotebook/2024-01.txt", "1:\n  text: hello\n  Cat: &a [*a, *a]\n");
    // Twenty entries of 100 MB each, made as they are read.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open("diary.db", &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE entries (year INTEGER, month INTEGER, day INTEGER, version INTEGER, "
                           "content AS (zeroblob(100000000)));"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20) "
                           "INSERT INTO entries (year, month, day, version) SELECT 2024, 1, i, 1 FROM n;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
    const std::vector<std::string> before = FolderEntries();
    struct Case {
        QStringList args;
        RunSetup setup;
        const char* says;
    };
    const Case cases[] = {
        {{"import", "velmora-json", "fifo.json"}, {}, "velmora: fifo.json is not a regular file"},
        {{"import", "almanah", "fifo.json"}, {}, "velmora: fifo.json is not a regular file"},
        {{"import", "jrnl", "/dev/zero"}, {}, "velmora: /dev/zero is not a regular file"},
        {{"import", "dayone", "sparse.txt"}, {}, "velmora: sparse.txt is too large to import (1048576 MB)"},
        {{"import", "rednotebook", "rednotebook"}, {}, "velmora: rednotebook/2024-01.txt uses a YAML alias (at line 3)"},
        {{"import", "almanah", "diary.db"}, {{}, {}, std::int64_t{1} << 30}, "velmora: diary.db is too large to import: its entries hold more than the "},
        {{"add", "--date", "2004-07-20", "--title", "Long", "--text", "-"}, {{}, "sparse.txt", 0}, "velmora: the text on standard input is larger than Velmora can add with the memory it may use now ("},
        // Without end: refused once more than the command may take has come.
        {{"add", "--date", "2004-07-20", "--title", "Endless", "--text", "-"}, {{}, "/dev/zero", std::int64_t{1} << 30}, "velmora: the text on standard input is larger than Velmora can add with the memory it may use now ("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        if (c.setup.dataLimit > 0 && !kMayLimitData)
            continue;
        const CommandRun run = Velmora(c.args, c.setup);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err.rfind(c.says, 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one line: " << run.err;
        EXPECT_EQ(ReadBytes("vl.dat"), kTwo);
        EXPECT_EQ(FolderEntries(), before);
    }
}

// What comes on the passphrase's descriptor is told for what it is: no
// passphrase at all, or one longer than Velmora takes; a header asking
// for a key derivation this version would never write is refused before
// deriving (at 64 passes over 4 GiB that would take minutes), as another
// program's.
TEST_F(CliTest, APassphraseOrAKeyCostThatCannotBeUsedIsToldForWhatItIs)
{
    WriteBytes("vl.dat", kTwo);
    // The longest passphrase taken, its line ended as on another system.
    const std::string longest(1024, 'p');
    const CommandRun encrypted = Velmora({"encrypt", "--passphrase-fd", "0"}, longest + "\r\n");
    ASSERT_EQ(encrypted.exitCode, 0) << encrypted.err;
    const CommandRun opened = Velmora({"export", "--format", "text", "--passphrase-fd", "0"}, longest + "\r\n");
    EXPECT_EQ(opened.exitCode, 0) << opened.err;
    EXPECT_NE(opened.out.find("Dentist"), std::string::npos) << opened.out;

    const std::string sealed = ReadBytes("vl.dat");
    struct Case {
        const char* name;
        std::string diary;
        std::string input;
        std::string says;
    };
    const Case cases[] = {
        {"nothing", sealed, "", "velmora: no passphrase was given: descriptor 0 gave an empty line or nothing\n"},
        {"an empty line", sealed, "\n", "velmora: no passphrase was given: descriptor 0 gave an empty line or nothing\n"},
        {"a byte too long", sealed, longest + "p\n",
         "velmora: the passphrase on descriptor 0 is longer than 1024 bytes, the most Velmora takes\n"},
        {"64 passes over 4 GiB", WithKdfCost(sealed, 64, std::uint64_t{4} << 30), longest + "\n",
         "velmora: vl.dat cannot be opened: The file was encrypted by a newer version of Velmora or by another "
         "program: its key derivation asks for 64 passes over 4096 MiB, and this version of Velmora derives with at "
         "most 10 passes over 1024 MiB.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes("vl.dat", c.diary);
        const std::vector<std::string> before = FolderEntries();
        const CommandRun run = Velmora({"export", "--passphrase-fd", "0"}, c.input);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, c.says);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(ReadBytes("vl.dat"), c.diary);
        EXPECT_EQ(FolderEntries(), before);
    }
}

// A diary that was encrypted stays encrypted: a vl.dat whose header was
// damaged or that a sync tool left empty is refused by every command (no
// plain vl.dat is written in its place), and the message names the newest
// encrypted backup.
TEST_F(CliTest, AnEncryptedDiarysVlDatThatIsNotEncryptedIsRefused)
{
    WriteBytes("vl.dat", kTwo);
    ASSERT_EQ(Velmora({"encrypt", "--passphrase-fd", "0"}, "pass\n").exitCode, 0);
    ASSERT_EQ(Velmora({"add", "--date", "2004-07-15", "--title", "Walk", "--passphrase-fd", "0"}, "pass\n").exitCode, 0);
    std::string damaged = ReadBytes("vl.dat");
    damaged[0] ^= 0x01;
    struct Case {
        const char* name;
        std::string bytes;
        QStringList args;
    };
    const Case cases[] = {
        {"a damaged header, export", damaged, {"export"}},
        {"left empty, add", std::string(), {"add", "--date", "2004-07-16", "--title", "Secret"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes("vl.dat", c.bytes);
        const std::vector<std::string> before = FolderEntries(), kept = FolderEntries("vl-backups");
        const CommandRun run = Velmora(c.args + QStringList{"--passphrase-fd", "0"}, "pass\n");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("is not an encrypted diary"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("The newest encrypted backup is vl-backups/vl-"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(ReadBytes("vl.dat"), c.bytes);
        EXPECT_EQ(FolderEntries(), before);
        EXPECT_EQ(FolderEntries("vl-backups"), kept);
    }
}

// Options may stand before the command as after it; an argument that
// starts with "-" and is no option is an error with the usage, never a
// window or a new file.
TEST_F(CliTest, OptionsBeforeTheCommandAndUnknownOptions)
{
    ASSERT_TRUE(QDir().mkdir("d"));
    WriteBytes("d/vl.dat", kTwo);
    const CommandRun before = Velmora({"--folder", "d", "search", "trip"});
    EXPECT_EQ(before.exitCode, 0) << before.err;
    EXPECT_EQ(before.out, "2004-07-12  Trip\n");
    for (const QStringList& args : {QStringList{"--bogus"}, QStringList{"--bogus", "export"}, QStringList{"-x"}}) {
        const CommandRun run = Velmora(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_NE(run.err.find("Usage: velmora"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("unknown option " + args.front().toStdString()), std::string::npos) << run.err;
    }
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"d"});
    EXPECT_EQ(FolderEntries("d"), std::vector<std::string>{"vl.dat"});
}

// The tags of the titles and texts with their counts, as lines and as JSON;
// a search word that is a tag finds that tag only.
TEST_F(CliTest, TagsAreListedAndSearchedAsTags)
{
    WriteBytes("vl.dat", DiaryBytes({{"2026-03-03", "#Walk by the sea", "We saw #birds<br>#walking sticks"},
                                     {"2026-03-02", "Dentist", "C# and #2026"},
                                     {"2026-03-01", "Hills", "#walk and #caf\xc3\xa9 #Cafe"}}));
    const CommandRun lines = Velmora({"tags"});
    ASSERT_EQ(lines.exitCode, 0) << lines.err;
    EXPECT_EQ(lines.out, "2 #Walk\n1 #birds\n1 #Cafe\n1 #walking\n");
    const CommandRun json = Velmora({"tags", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(json.out, "{\"tags\": [{\"tag\": \"#Walk\", \"count\": 2}, {\"tag\": \"#birds\", \"count\": 1}, "
                        "{\"tag\": \"#Cafe\", \"count\": 1}, {\"tag\": \"#walking\", \"count\": 1}]}\n");
    const CommandRun search = Velmora({"search", "#WALK"});
    ASSERT_EQ(search.exitCode, 0) << search.err;
    EXPECT_EQ(search.out, "2026-03-03  #Walk by the sea\n2026-03-01  Hills\n    #walk and #caf\xc3\xa9 #Cafe\n");
    EXPECT_EQ(Velmora({"search", "#wal"}).exitCode, 1);
    EXPECT_EQ(Velmora({"tags", "extra"}).exitCode, 2);
    EXPECT_FALSE(Exists("vl-backups"));
}

// A rename changes the entries that carry the tag and only them, byte for
// byte; a wrong name or a window holding the folder changes nothing.
TEST_F(CliTest, TagRenameChangesOnlyTheEntriesCarryingTheTag)
{
    const std::string before = DiaryBytes({{"2026-03-03", "#Walk by the sea", "Cold<br>#walking sticks"},
                                           {"2026-03-02", "Dentist", "Nothing \xe9 here"},
                                           {"2026-03-01", "Hills", "#hike and #walk<br>then #walk-"}});
    WriteBytes("vl.dat", before);
    struct Case {
        QStringList args;
        const char* says;
    };
    const Case refused[] = {
        {{"tag", "rename", "walk", "2026"}, "2026 is not a valid tag"},
        {{"tag", "rename", "walk", "long walk"}, "long walk is not a valid tag"},
        {{"tag", "rename", "walk", "walk-"}, "walk- is not a valid tag"},
        {{"tag", "rename", "#", "walk"}, "# is not a tag"},
        {{"tag", "rename", "walk"}, "needs the old and the new name"},
        {{"tag", "list"}, "tag rename OLD NEW"},
    };
    for (const Case& c : refused) {
        const CommandRun run = Velmora(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    Open();
    const CommandRun locked = Velmora({"tag", "rename", "walk", "hike"});
    EXPECT_EQ(locked.exitCode, 2);
    EXPECT_NE(locked.err.find("open in Velmora"), std::string::npos) << locked.err;
    Close();
    EXPECT_EQ(ReadBytes("vl.dat"), before);
    EXPECT_FALSE(Exists("vl-backups"));

    const CommandRun merged = Velmora({"tag", "rename", "#walk", "hike"});
    ASSERT_EQ(merged.exitCode, 0) << merged.err;
    EXPECT_EQ(merged.out, "#walk merged into #hike, a tag there already: 2 entries changed\n");
    EXPECT_EQ(ReadBytes("vl.dat"), DiaryBytes({{"2026-03-03", "#hike by the sea", "Cold<br>#walking sticks"},
                                               {"2026-03-02", "Dentist", "Nothing \xe9 here"},
                                               {"2026-03-01", "Hills", "#hike and #hike<br>then #hike-"}}));
    const CommandRun renamed = Velmora({"tag", "rename", "walking", "stroll"});
    ASSERT_EQ(renamed.exitCode, 0) << renamed.err;
    EXPECT_EQ(renamed.out, "#walking renamed to #stroll: 1 entry changed\n");
    EXPECT_EQ(Velmora({"tags"}).out, "2 #hike\n1 #stroll\n");
    EXPECT_EQ(KeptVersions().size(), 2u);
}
