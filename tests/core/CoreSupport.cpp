/*
 * Test helpers that give each test a fresh temporary working folder. SetUp creates that folder and
 * a separate data folder, points XDG_DATA_HOME at the data folder and fixes the clock; TearDown
 * restores the previous folder and the clock, then removes both folders. The file helpers read and
 * write whole files as raw bytes. The session wrappers turn an opening, ending or rekeying report
 * into a bool with error text.
 */
#include "CoreSupport.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/io/Clock.h"

std::string ReadBytes(const std::string& path)
{
    // A file that cannot be opened yields an empty string rather than an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

bool Exists(const std::string& path)
{
    std::error_code error;
    // symlink_status counts a dangling link as existing; any error gives false.
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // The error overload makes a missing folder an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    // Sorted so results do not depend on directory order.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> KeptVersions()
{
    std::vector<std::string> names;
    for (std::string& name : FolderEntries("vl-backups")) {
        // Not the merge base nor the folder's mark of encryption.
        if (name.rfind("base-", 0) != 0 && name != "encryption.txt")
            names.push_back(std::move(name));
    }
    return names;
}

std::string DiaryBytes(const std::vector<std::vector<std::string>>& rowsTopFirst)
{
    // An empty list gives empty bytes, not a lone header.
    if (rowsTopFirst.empty())
        return {};
    std::string bytes = "CREATOR=VL 1.0\r\n";
    // Rows are written bottom first, separated by blank lines: rows A then B give the header, B's
    // block, "\r\n", then A's block. Each row needs at least three fields.
    for (auto it = rowsTopFirst.rbegin(); it != rowsTopFirst.rend(); ++it) {
        if (it != rowsTopFirst.rbegin())
            bytes += "\r\n";
        bytes += "DATE=" + (*it)[0] + "\r\nTITLE=" + (*it)[1] + "\r\nTEXT=" + (*it)[2] + "\r\n";
    }
    return bytes;
}

void CoreFolderTest::SetUp()
{
    char cwd[PATH_MAX];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    // Saved so TearDown can change back before removing the folder.
    m_previous = cwd;
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-core-XXXXXX").string();
    // mkdtemp fills in the XXXXXX inside the buffer itself, so pattern then holds the real name.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_path = pattern;
    ASSERT_EQ(::chdir(m_path.c_str()), 0);
    // The user's data folder lies beside the diary's, not in it.
    std::string data = (std::filesystem::temp_directory_path() / "velmora-data-XXXXXX").string();
    ASSERT_NE(::mkdtemp(data.data()), nullptr);
    m_data = data;
    ::setenv("XDG_DATA_HOME", m_data.c_str(), 1);
    // A fixed clock: names with time stamps are the same on every run.
    AfxSetClock([] { return std::int64_t{1781512200}; });
}

void CoreFolderTest::TearDown()
{
    AfxSetClock(nullptr);
    ASSERT_EQ(::chdir(m_previous.c_str()), 0);
    std::error_code error;
    // Cleanup errors are ignored so they cannot fail the test.
    std::filesystem::remove_all(m_path, error);
    std::filesystem::remove_all(m_data, error);
}

bool OpenSession(DiarySession& session, DiarySession::Mode mode, std::string& error, std::vector<std::string>* notes)
{
    const DiarySession::Opening opening = session.Open(mode);
    error = opening.error;
    if (notes) {
        notes->clear();
        // Only a non-negative count is reported as a replay.
        if (opening.recovered >= 0)
            notes->push_back(std::to_string(opening.recovered) + " recovered");
        if (opening.merged)
            notes->push_back(opening.merged->Message());
    }
    return opening.ok;
}

bool SaveSession(DiarySession& session, std::string& error)
{
    const DiarySession::Saving saving = session.End(DiarySession::Rescue::None);
    if (!saving.saved)
        error = "vl.dat could not be saved";
    return saving.saved;
}

bool RekeySession(DiarySession& session, std::shared_ptr<const DiaryCodec> codec, std::string& error,
                  std::vector<std::string>& notes)
{
    const CDiaryStore::RekeyReport report = session.Rekey(std::move(codec));
    error = report.error;
    // Replaces whatever notes held.
    notes = report.leftAlone;
    return report.ok;
}
