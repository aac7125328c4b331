// The merge of another version waiting beside the diary, through the run
// that opens it, against this computer's merge base: the rest of the input
// makes three small diaries (the base, ours in vl.dat, theirs in a sync
// tool's conflict copy) from a few dates, titles and texts, so that entries
// meet, change and go on either side; theirs may be cut off anywhere. After
// the run has opened and saved the folder, every entry of ours and theirs
// must still be in a file a user can read: vl.dat or a copy the run kept
// (a backup, the copy set aside, the diary as it was before the merge).
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "FuzzSupport.h"
#include "diary/DiaryRead.h"
#include "diary/DiarySession.h"
#include "diary/DiaryWrite.h"
#include "platform/io/Sha256.h"
#include "platform/io/TextFile.h"

namespace {

using Entry = std::tuple<std::string, std::string, std::string>;
using Entries = std::vector<Entry>;

constexpr const char* kDates[] = {"2004-07-12", "2004-07-09", "2004-07-15", "someday"};
constexpr const char* kTitles[] = {"Walk", "Trip", "", "Walk [other version: ABCDEFG]"};
constexpr const char* kTexts[] = {"", "Rain", "Rain<br>and wind", "Sun"};
constexpr std::size_t kMostEntries = 40;

std::string DiaryFileBytes(const Entries& topFirst)
{
    const std::string name = FuzzFolder() + "/written.dat";
    {
        CTextOutStream file{CString(name)};
        DiaryWriter writer(file);
        for (auto it = topFirst.rbegin(); it != topFirst.rend(); ++it)
            writer.Entry(std::get<0>(*it), std::get<1>(*it), std::get<2>(*it));
        if (!file.close())
            std::abort();
    }
    return ReadFuzzFile(name);
}

Entries EntriesOf(std::string_view bytes)
{
    Entries entries;
    ReadDiaryText(bytes, [&](DiaryEntryText& e) { entries.emplace_back(e.strDate.str(), e.strTitle.str(), e.strText.str()); });
    return entries;
}

void AddEntriesOfFile(const std::filesystem::path& path, std::set<Entry>& into)
{
    for (Entry& entry : EntriesOf(ReadFuzzFile(path.string())))
        into.insert(std::move(entry));
}

}  // namespace

void FuzzMerge(std::string_view bytes)
{
    if (bytes.empty())
        return;
    const auto flags = static_cast<unsigned char>(bytes[0]);
    bytes.remove_prefix(1);
    // Three bytes an entry: which date and title; on which sides it is; its
    // text on each side; whether ours has it on top or at the end.
    Entries base, ours, theirs;
    for (std::size_t i = 0; i + 3 <= bytes.size() && i / 3 < kMostEntries; i += 3) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        const auto c = static_cast<unsigned char>(bytes[i + 2]);
        const std::string date = kDates[a & 3], title = kTitles[(a >> 2) & 3];
        if (a & 0x10)
            base.emplace_back(date, title, kTexts[b & 3]);
        if (a & 0x20) {
            Entry entry(date, title, kTexts[(b >> 2) & 3]);
            if (c & 1)
                ours.insert(ours.begin(), entry);
            else
                ours.push_back(entry);
        }
        if (a & 0x40)
            theirs.emplace_back(date, title, kTexts[(b >> 4) & 3]);
    }

    // The run works in the diary's folder; the fuzzer's own paths are
    // relative to where it was started.
    const std::filesystem::path started = std::filesystem::current_path();
    const std::string folder = FuzzFolder() + "/merge";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/vl-backups");
    std::filesystem::create_directories(FuzzFolder() + "/data/velmora");
    ::setenv("XDG_DATA_HOME", (FuzzFolder() + "/data").c_str(), 1);
    if (::chdir(folder.c_str()) != 0)
        std::abort();

    const std::string oursBytes = DiaryFileBytes(ours);
    std::string theirsBytes = DiaryFileBytes(theirs);
    if ((flags & 0x80) && !theirsBytes.empty())
        theirsBytes.resize(static_cast<std::size_t>(flags & 0x7F) * theirsBytes.size() / 128);
    WriteFuzzFile("vl.dat", oursBytes);
    WriteFuzzFile("vl.sync-conflict-20261201-101010-ABCDEFG.dat", theirsBytes);
    if (flags & 0x01) {
        // This computer's merge base: the version both grew from.
        const std::string computer = "0123456789ab";
        WriteFuzzFile(FuzzFolder() + "/data/velmora/computer-id", computer + "\n");
        const std::string baseBytes = DiaryFileBytes(base);
        WriteFuzzFile("vl-backups/base-" + computer + ".dat", baseBytes);
        WriteFuzzFile("vl-backups/base-" + computer + ".txt", "base " + Sha256::Hex(Sha256::Of(baseBytes)) + "\n");
    }

    {
        DiarySession session;
        // Half the runs answer yes when the merge would remove many.
        if (flags & 0x02)
            session.SetRemovalApproval([](const auto&) { return true; });
        const DiarySession::Opening opening = session.Open(DiarySession::Mode::Change);
        if (!opening.ok)
            FuzzFault("merge: the folder did not open");
        if (flags & 0x04)
            session.Rows().InsertTop("2004-08-01", "Added", "after the merge");
        session.End(DiarySession::Rescue::None);
    }

    std::set<Entry> kept;
    for (const std::string& name : {std::string("."), std::string("vl-backups")}) {
        for (const auto& entry : std::filesystem::directory_iterator(name)) {
            const std::string file = entry.path().filename().string();
            if (entry.is_regular_file() && file.ends_with(".dat") && file.rfind("base-", 0) != 0)
                AddEntriesOfFile(entry.path(), kept);
        }
    }
    for (const Entries* side : {&ours, &theirs}) {
        const Entries read = EntriesOf(side == &ours ? oursBytes : theirsBytes);
        for (const Entry& entry : read) {
            if (!kept.count(entry))
                FuzzFault("merge: an entry is in no file after the run");
        }
    }
    std::filesystem::current_path(started);
}
