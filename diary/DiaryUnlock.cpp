/*
 * Reads the start of the diary file or its copies to learn whether it is sealed, and turns a
 * passphrase into a sealed codec. It does this either from an existing file's header via
 * SealedDiaryReader or with a fresh MasterKey. It also lists the copies in the backup folder,
 * newest first, so a caller can fall back to the newest one the codec opens.
 */
#include "diary/DiaryUnlock.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "diary/DiaryStore.h"
#include "diary/SealedCodec.h"
#include "diary/crypto/SealedDiaryStream.h"
#include "platform/io/FileSystem.h"

bool IsSealedDiaryFile(const std::string& name)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO that carries the diary's name.
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    char start[16];
    const ssize_t n = ::read(fd, start, sizeof start);
    ::close(fd);
    // Only the first 16 bytes are checked; a missing file, an empty file or a failed read all
    // count as not sealed.
    return n > 0 && LooksSealed(std::string_view(start, static_cast<std::size_t>(n)));
}

std::string DiaryFileStart()
{
    constexpr std::size_t kBytes = 4096;
    std::string start(kBytes, '\0');
    const int fd = ::open(kDiaryFile, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::string();
    std::size_t got = 0;
    // A read may return fewer bytes than asked, so this loops until 4096 bytes are in or the file
    // ends or fails; whatever was read is kept.
    while (got < kBytes) {
        const ssize_t n = ::read(fd, start.data() + got, kBytes - got);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    start.resize(got);
    return start;
}

DiaryUnlock UnlockDiary(std::string_view fileStart, Passphrase passphrase)
{
    DiaryUnlock unlock;
    // The reader derives the key once the header is in and checks the
    // passphrase against it; the text it opens on the way is dropped.
    SealedDiaryReader reader(std::move(passphrase));
    std::string plain;
    const bool going = reader.Add(fileStart, plain);
    std::optional<MasterKey> key = reader.TakeKey();
    // Going on with a key means the passphrase matched the header, so the codec is given even
    // though no text was checked yet.
    if (going && key) {
        unlock.status = DiaryCodec::Status::Ok;
        unlock.codec = SealedDiaryCodec(std::make_shared<const MasterKey>(std::move(*key)));
        return unlock;
    }
    const OpenStatus status = reader.Finish(plain);
    unlock.detail = DescribeOpenStatus(status, reader.Version(), reader.Problem());
    // Statuses not named here, such as a cut-off file, are reported as Damaged.
    switch (status) {
    case OpenStatus::WrongPassphrase: unlock.status = DiaryCodec::Status::WrongKey; break;
    case OpenStatus::OtherVersion: unlock.status = DiaryCodec::Status::OtherFormat; break;
    case OpenStatus::NotEncrypted: unlock.status = DiaryCodec::Status::NotSealed; break;
    default: unlock.status = DiaryCodec::Status::Damaged; break;
    }
    // The passphrase was right although the file is damaged: its backups may
    // still open with the key.
    if (key)
        unlock.codec = SealedDiaryCodec(std::make_shared<const MasterKey>(std::move(*key)));
    return unlock;
}

std::shared_ptr<const DiaryCodec> NewSealedCodec(Passphrase passphrase)
{
    std::optional<MasterKey> key = MasterKey::Create(std::move(passphrase));
    if (!key)
        return nullptr;
    return SealedDiaryCodec(std::make_shared<const MasterKey>(std::move(*key)));
}

std::vector<std::string> DiaryCopiesNewestFirst()
{
    std::vector<std::string> names;
    for (const std::string& name : FolderNames(kBackupFolder)) {
        if (name.rfind("vl-", 0) == 0 && name.ends_with(".dat"))
            names.push_back(name);
    }
    // Reverse order sorts by name descending, so later stamps come first wherever they compare as
    // text.
    std::sort(names.rbegin(), names.rend());
    return names;
}

std::string NewestBackupThatOpens(const DiaryCodec& codec)
{
    for (const std::string& name : DiaryCopiesNewestFirst()) {
        const std::string path = JoinPath(kBackupFolder, name);
        std::string bytes, text, detail;
        // A copy that cannot be read or opened is skipped; an empty path means none opened.
        if (ReadWholeFile(path, bytes) && codec.Open(bytes, text, detail) == DiaryCodec::Status::Ok)
            return path;
    }
    return {};
}
