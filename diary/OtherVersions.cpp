/*
 * Finds conflict copies beside the diary and in the backup folder, ordered oldest first. It moves
 * merged or unmergeable copies into the backup folder under names later searches pass over. It
 * also reads any version through the diary's codec and text reader into rows in list order.
 */
#include "diary/OtherVersions.h"

#include <algorithm>

#include "diary/DiaryLimits.h"
#include "diary/DiaryRead.h"
#include "diary/DiaryStore.h"
#include "platform/io/BoundedRead.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Sha256.h"

std::vector<OtherVersionFile> FindOtherVersions()
{
    struct Found {
        OtherVersionFile file;
        std::int64_t modified;
    };
    std::vector<Found> found;
    // Names in the diary's folder are used as paths directly, while backup names are joined to
    // their folder. The backups flag goes to RecogniseConflictCopy, and folders and files that
    // vanished are skipped.
    const auto look = [&](const std::string& folder, bool backups) {
        for (const std::string& name : FolderNames(folder)) {
            std::optional<ConflictCopyName> copy = RecogniseConflictCopy(name, backups);
            const std::string path = backups ? JoinPath(folder, name) : name;
            const FileStamp stamp = StampOfFile(path);
            if (copy && stamp.exists && !IsFolder(path))
                found.push_back({{path, std::move(*copy)}, stamp.modifiedNs});
        }
    };
    look(".", false);
    look(kBackupFolder, true);
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        // Equal modification times are ordered by path, so the order does not depend on the
        // listing.
        return a.modified != b.modified ? a.modified < b.modified : a.file.path < b.file.path;
    });
    std::vector<OtherVersionFile> versions;
    for (Found& f : found)
        versions.push_back(std::move(f.file));
    return versions;
}

bool SetMergedCopyAside(const OtherVersionFile& copy, std::string* newName, bool merged)
{
    if (!MakeFolders(kBackupFolder))
        return false;
    // Velmora's own copy keeps its name with "-merged" before ".dat"; a sync
    // tool's goes into the backup folder under its own name, where only
    // Velmora's names count as copies to merge.
    std::string base = BaseNameOf(copy.path);
    // A Velmora copy "x.dat" becomes "x-merged.dat" when merged, and any copy not merged becomes
    // "x-not-merged.dat". A sync tool's merged copy keeps "x.dat". If the name is taken, the loop
    // below tries "-2", "-3" and so on.
    if (base.ends_with(".dat"))
        base = base.substr(0, base.size() - 4);
    if (!merged)
        base += "-not-merged";
    else if (copy.name.tool == ConflictCopyName::Velmora)
        base += "-merged";
    std::string target = JoinPath(kBackupFolder, base + ".dat");
    for (int n = 2; NameExists(target); ++n)
        target = JoinPath(kBackupFolder, base + "-" + std::to_string(n) + ".dat");
    if (!RenameFile(copy.path, target))
        return false;
    // Both folders are synced so the rename survives a crash.
    SyncFolder(FolderOf(copy.path));
    SyncFolder(kBackupFolder);
    if (newName)
        *newName = target;
    return true;
}

bool ReadVersionRows(const std::string& path, const DiaryCodec& codec, std::vector<DiaryEntryText>& rows,
                     std::string& textHash, std::string& error, bool* pNotWhole)
{
    if (pNotWhole)
        *pNotWhole = false;
    // A sync tool's copy may be anything by that name: a FIFO (read, it
    // would wait for ever), a device, a file larger than memory.
    std::string bytes;
    // The read is capped before anything is loaded, so an oversized or special file is refused
    // rather than read.
    const BoundedRead read = ReadFileBounded(path, MostBytesToRead(kMergeTimesTheFile), bytes);
    if (read.result == BoundedRead::NotAFile) {
        error = path + " is not a regular file";
        return false;
    }
    if (read.result == BoundedRead::TooLarge) {
        error = path + " is too large to merge (" + MegabytesText(read.size) + ")";
        return false;
    }
    if (!read.Ok()) {
        error = "cannot read " + path;
        return false;
    }
    std::string detail;
    const DiaryCodec::Status status = codec.OpenInPlace(bytes, detail);
    // After OpenInPlace, these bytes hold the diary text that is parsed and hashed below.
    const std::string text = std::move(bytes);
    if (status != DiaryCodec::Status::Ok) {
        // With a sealing codec the detail is not shown; a wrong passphrase and damage give the
        // same message.
        error = path + " does not open as this diary" +
                (codec.Seals() ? " (it is not sealed with this diary's passphrase, or it is damaged)"
                               : (detail.empty() ? std::string() : ": " + detail));
        if (pNotWhole)
            *pNotWhole = true;
        return false;
    }
    std::vector<DiaryEntryText> fileOrder;
    const DiaryReadResult diary =
        ReadDiaryText(text, [&](DiaryEntryText& entry) { fileOrder.push_back(std::move(entry)); });
    if (!diary.understood) {
        error = path + " is not a whole diary that Velmora can read";
        if (pNotWhole)
            *pNotWhole = true;
        return false;
    }
    // The hash is of the opened text, not of the file's bytes.
    textHash = Sha256::Of(text);
    // Reversed because the file holds the bottom row first and rows are returned top first.
    rows.assign(std::make_move_iterator(fileOrder.rbegin()), std::make_move_iterator(fileOrder.rend()));
    return true;
}
