// A diary is its user's alone: every file Velmora makes that may hold
// diary text is created 0600 and every folder 0700, whatever the umask; a
// file it replaces keeps its own mode, and copies of vl.dat are never more
// open than vl.dat. Modes are read from the disk as each file appears.
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include <QDir>
#include <QFile>

#include "TestSupport.h"
#include "platform/io/WriteFaults.h"

namespace {

const std::string kOld = DiaryBytes({{"2004-07-09", "Dentist", "Check-up"}});

// The permission bits of a name (links followed); 07777 + 1 when missing.
unsigned ModeOf(const std::string& name)
{
    struct stat st {};
    return ::stat(name.c_str(), &st) == 0 ? st.st_mode & 07777 : 010000;
}

std::string Octal(unsigned mode)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04o", mode);
    return text;
}

#define EXPECT_MODE(name, mode) EXPECT_EQ(Octal(ModeOf(name)), Octal(mode)) << (name)

// The umask of the process for the life of the object.
class Umask {
public:
    explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }

private:
    mode_t m_old;
};

void WriteWithMode(const std::string& name, const std::string& bytes, mode_t mode)
{
    WriteBytes(name, bytes);
    ASSERT_EQ(::chmod(name.c_str(), mode), 0);
}

}  // namespace

class PrivateFilesTest : public DiaryTest {
protected:
    void TearDown() override
    {
        AfxSetWriteFault(std::nullopt);
        DiaryTest::TearDown();
    }
    // A fresh folder of its own for one case, as the working folder, and no
    // user data folder yet.
    void FreshFolder(const std::string& name)
    {
        dlg.reset();
        ASSERT_TRUE(QDir::setCurrent(m_dir->path()));
        ASSERT_TRUE(QDir().mkdir(QString::fromStdString(name)));
        ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(name)));
        QDir(qEnvironmentVariable("XDG_DATA_HOME") + "/velmora").removeRecursively();
    }
    void Add(const char* title)
    {
        SetFields("2005-05-05", title, "text");
        dlg->OnAdd();
    }
    static std::string DataFolder() { return qEnvironmentVariable("XDG_DATA_HOME").toStdString() + "/velmora"; }
};

TEST_F(PrivateFilesTest, EveryFileAndFolderVelmoraMakesIsItsOwnersAloneWhateverTheUmask)
{
    struct Kind {
        const char* name;
        std::function<void()> run;  // makes the files and checks them as they appear
    };
    const Kind kinds[] = {
        {"vl.dat made at the first start, and the lock",
         [&] {
             Open();
             EXPECT_MODE("vl.dat", 0600);
             EXPECT_MODE("vl.dat.lock", 0600);
             Close();
         }},
        {"the journal, from the first edit",
         [&] {
             WriteWithMode("vl.dat", kOld, 0644);
             Open();
             Add("journalled");
             EXPECT_MODE("vl.dat.journal", 0600);
             dlg.reset();  // dropped: as after a crash, the journal stays
         }},
        {"vl.dat made by the save when it is gone",
         [&] {
             Open();
             Add("saved anew");
             ASSERT_TRUE(QFile::remove("vl.dat"));
             Close();
             EXPECT_MODE("vl.dat", 0600);
             EXPECT_NE(ReadBytes("vl.dat").find("saved anew"), std::string::npos);
         }},
        {"the backup folder; vl.dat and its backup keep vl.dat's own mode",
         [&] {
             WriteWithMode("vl.dat", kOld, 0640);
             Open();
             Add("backed up");
             Close();
             EXPECT_MODE("vl.dat", 0640);
             EXPECT_MODE("vl-backups", 0700);
             const std::vector<std::string> backups = KeptVersions();
             ASSERT_EQ(backups.size(), 1u);
             EXPECT_MODE("vl-backups/" + backups[0], 0640);  // the replaced file itself
         }},
        {"the rescue folder and the rescue file",
         [&] {
             WriteWithMode("vl.dat", kOld, 0644);
             Open();
             Add("rescued");
             AfxSetWriteFault(WriteFault{WriteStep::Commit, 0, "vl.dat"});
             Close();
             AfxSetWriteFault(std::nullopt);
             EXPECT_MODE(DataFolder(), 0700);
             EXPECT_MODE(DataFolder() + "/rescue", 0700);
             const std::vector<std::string> rescued = FolderEntries(DataFolder() + "/rescue");
             ASSERT_EQ(rescued.size(), 1u);
             EXPECT_MODE(DataFolder() + "/rescue/" + rescued[0], 0600);
             EXPECT_MODE("vl.dat", 0644);
         }},
        {"a new report page; one that exists keeps its mode",
         [&] {
             WriteBytes("ReportOutside.htm", "#DATA#");
             WriteBytes("ReportInside.htm", "#TITLE#");
             Open();
             Add("reported");
             dlg->OnOutput();
             EXPECT_MODE("report.htm", 0600);
             ASSERT_EQ(::chmod("report.htm", 0644), 0);
             dlg->OnOutput();
             EXPECT_MODE("report.htm", 0644);
             Close();
         }},
    };
    int folder = 0;
    for (const mode_t mask : {mode_t(022), mode_t(077)}) {
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(std::string(kind.name) + ", umask " + Octal(mask));
            FreshFolder("case-" + std::to_string(++folder));
            const Umask umask(mask);
            kind.run();
        }
    }
}

// A copy is what a backup is where vl-backups/ is on another file system
// than vl.dat (no hard link there): the copies are 0600 at most, never
// more open than vl.dat.
TEST_F(PrivateFilesTest, CopiesOfTheDiaryAreNeverMoreOpenThanItIs)
{
    // A folder on another file system: /dev/shm where it is one, else a
    // small file system of our own.
    struct stat here {};
    struct stat shm {};
    ASSERT_EQ(::stat(".", &here), 0);
    std::unique_ptr<QTemporaryDir> other;
    std::unique_ptr<SmallDisk> disk;
    std::string elsewhere;
    if (::stat("/dev/shm", &shm) == 0 && shm.st_dev != here.st_dev && ::access("/dev/shm", W_OK) == 0) {
        other = std::make_unique<QTemporaryDir>("/dev/shm/velmora-test-XXXXXX");
        elsewhere = other->path().toStdString();
    } else {
        disk = std::make_unique<SmallDisk>();
        if (!disk->Mounted())
            GTEST_SKIP() << "no second file system: " << disk->Skip();
        elsewhere = Path() + "/small";
    }
    struct Case {
        const char* name;
        mode_t diaryMode;
        std::string bytes;   // vl.dat as found
        bool outsideChange;  // another program replaces vl.dat meanwhile
        const char* kind;    // the copy to look at: "" backup, "conflict", "preserved"
        unsigned copyMode;
    };
    const Case cases[] = {
        {"a backup of a vl.dat open to all", 0644, kOld, false, "", 0600},
        {"a backup of a vl.dat its owner may only read and write", 0600, kOld, false, "", 0600},
        {"a backup of a vl.dat its group may read", 0640, kOld, false, "", 0600},
        {"a conflict copy", 0644, kOld, true, "conflict", 0600},
        {"a preserved copy of a file not fully understood", 0644, "CREATOR=VL 1.0\nDATE=2004-01-01\n", false,
         "preserved", 0600},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Umask umask(022);
        FreshFolder("case-" + std::to_string(++n));
        const std::string backups = elsewhere + "/backups-" + std::to_string(n);
        ASSERT_EQ(::mkdir(backups.c_str(), 0700), 0);
        ASSERT_EQ(::symlink(backups.c_str(), "vl-backups"), 0);
        WriteWithMode("vl.dat", c.bytes, c.diaryMode);
        Open();
        Add("copied");
        if (c.outsideChange) {
            WriteBytes("vl.dat.new", DiaryBytes({{"2011-11-11", "from elsewhere", ""}}));
            ASSERT_EQ(::chmod("vl.dat.new", c.diaryMode), 0);
            ASSERT_EQ(::rename("vl.dat.new", "vl.dat"), 0);
        }
        Close();
        bool found = false;
        for (const std::string& name : FolderEntries(backups)) {
            const bool isKind = *c.kind ? name.find(c.kind) != std::string::npos
                                        : name.find("conflict") == std::string::npos &&
                                              name.find("preserved") == std::string::npos;
            if (!isKind)
                continue;
            found = true;
            struct stat copy {};
            struct stat diary {};
            ASSERT_EQ(::stat((backups + "/" + name).c_str(), &copy), 0);
            ASSERT_EQ(::stat("vl.dat", &diary), 0);
            EXPECT_NE(copy.st_dev, diary.st_dev);  // a copy indeed
            EXPECT_MODE(backups + "/" + name, c.copyMode);
        }
        EXPECT_TRUE(found);
    }
}
