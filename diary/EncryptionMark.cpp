#include "diary/EncryptionMark.h"

#include <algorithm>
#include <vector>

#include "diary/DiaryFiles.h"
#include "diary/DiaryStore.h"
#include "diary/DiaryUnlock.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FileSystem.h"

namespace {

std::string MarkFile()
{
    return JoinPath(kBackupFolder, "encryption.txt");
}

}  // namespace

EncryptionMark ReadEncryptionMark()
{
    EncryptionMark mark;
    std::string text;
    // A mark is a few bytes; anything else is no mark of ours.
    if (IsRegularFile(MarkFile()) && StampOfFile(MarkFile()).size < 256 && ReadWholeFile(MarkFile(), text)) {
        if (text.rfind("encrypted\n", 0) == 0)
            mark.form = EncryptionMark::Form::Sealed;
        else if (text.rfind("plain\n", 0) == 0)
            mark.form = EncryptionMark::Form::Plain;
        mark.finishing = mark.form != EncryptionMark::Form::Unknown && text.find("\nfinishing\n") != std::string::npos;
        if (mark.form != EncryptionMark::Form::Unknown)
            return mark;
    }
    // No mark: the newest backup a save made is in the diary's form of the
    // time (a copy set aside may be anything another program left).
    for (const std::string& name : DiaryCopiesNewestFirst()) {
        const std::string path = JoinPath(kBackupFolder, name);
        if (!IsBackupName(name) || !IsRegularFile(path))
            continue;
        mark.form = IsSealedDiaryFile(path) ? EncryptionMark::Form::Sealed : EncryptionMark::Form::Plain;
        break;
    }
    return mark;
}

bool WriteEncryptionMark(const EncryptionMark& mark)
{
    if (mark.form == EncryptionMark::Form::Unknown || !MakeFolders(kBackupFolder))
        return false;
    std::string text = mark.form == EncryptionMark::Form::Sealed ? "encrypted\n" : "plain\n";
    if (mark.finishing)
        text += "finishing\n";
    AtomicFile file(MarkFile());
    return file.Open() && file.Write(text) && file.Finish() && file.Commit();
}

std::string NewestSealedBackup()
{
    for (const std::string& name : DiaryCopiesNewestFirst()) {
        const std::string path = JoinPath(kBackupFolder, name);
        if (IsRegularFile(path) && IsSealedDiaryFile(path))
            return path;
    }
    return {};
}
