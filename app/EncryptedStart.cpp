// Start with an encrypted "vl.dat": the passphrase is asked for before the
// main window shows and before anything in the folder is touched (the lock,
// leftovers, the journal). A wrong one is asked for again; Cancel, or a
// file that cannot be opened, ends the program with nothing changed.
#include <fstream>

#include "app/DiaryDlg.h"
#include "app/PassphraseDlg.h"
#include "diary/DiaryUnlock.h"
#include "diary/SealedCodec.h"
#include "diary/crypto/SealedDiaryStream.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/WaitCursor.h"

namespace {

// Opens every chunk of the file with the codec's key and keeps none of the
// text, so that a damaged or cut file is found before the store reads it
// and changes anything. Empty when the file is whole, else what is wrong.
std::string ProblemOfSealedFile(const char* name, const DiaryCodec& codec)
{
    const std::shared_ptr<const MasterKey> key = CodecKey(codec);
    if (!key)
        return "The file is not encrypted.";
    SealedDiaryReader reader(*key);
    std::ifstream file(name, std::ios::binary);
    std::string piece(std::size_t{1} << 20, '\0');
    std::string plain;
    bool bGoing = true;
    while (bGoing && file) {
        file.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        bGoing = reader.Add(std::string_view(piece.data(), static_cast<std::size_t>(file.gcount())), plain);
        plain.clear();
    }
    if (file.bad())
        return "The file cannot be read.";
    const OpenStatus status = reader.Finish(plain);
    return status == OpenStatus::Opened ? std::string() : DescribeOpenStatus(status, reader.Version(), reader.Problem());
}

}  // namespace

// Every part of the file is opened before the lock is taken or a leftover
// removed, so that a damaged or cut file changes nothing. Where the diary
// fits in memory this is the store's own read, kept for LoadDiary; a larger
// one is only checked, a piece at a time. Empty when the file is whole.
std::string CDiaryDlg::ProblemOfEncryptedDiary(const std::shared_ptr<const DiaryCodec>& codec)
{
    if (!DiaryMemoryFor(StampOfFile(kDiaryFile).size).Fits())
        return ProblemOfSealedFile(kDiaryFile, *codec);
    m_store.SetCodec(codec);
    CDiaryStore::DiaryFileText file = m_store.ReadDiary(true, true);
    if (!file.opened || file.readError)
        return "The file cannot be read.";
    if (file.status != DiaryCodec::Status::Ok)
        return file.detail.empty() ? std::string("The file is damaged.") : file.detail;
    m_encryptedRead = std::move(file);
    return std::string();
}

namespace {

CString UnopenableText(const DiaryUnlock& unlock)
{
    CString strText = "Velmora cannot open vl.dat in this folder. " + CString(unlock.detail) + "\n\n";
    const std::string backup = unlock.codec ? NewestBackupThatOpens(*unlock.codec) : std::string();
    if (!backup.empty())
        strText += "The newest backup that opens with this passphrase is " + CString(backup) +
                   ". To use it, copy it over vl.dat while Velmora is closed.\n\n";
    else if (unlock.codec)
        strText += "No backup in " + CString(kBackupFolder) + " opens with this passphrase.\n\n";
    else if (unlock.status == DiaryCodec::Status::Damaged)
        strText += "Earlier versions of the diary are kept in " + CString(kBackupFolder) + ".\n\n";
    return strText + "Velmora ends now; nothing was changed.";
}

}  // namespace

bool CDiaryDlg::OpenEncryptedDiary()
{
    if (IsSealedDiaryFile(kDiaryFile)) {
        std::optional<DiaryUnlock> unlock;
        const std::string start = DiaryFileStart();
        if (!SealedDiaryKdfSettings(start)) {
            // A header that does not parse (damaged, cut, another format
            // version) is told at once: there is no key to try a passphrase on.
            unlock = UnlockDiary(start, Passphrase());
        } else {
            unlock = AskDiaryPassphrase(this, "vl.dat in this folder is encrypted.");
            if (unlock && unlock->status == DiaryCodec::Status::Ok) {
                CWaitCursor wait;
                const std::string problem = ProblemOfEncryptedDiary(unlock->codec);
                if (!problem.empty()) {
                    unlock->status = DiaryCodec::Status::Damaged;
                    unlock->detail = problem;
                }
            }
        }
        if (unlock && unlock->status != DiaryCodec::Status::Ok)
            Notify(UnopenableText(*unlock));
        if (!unlock || unlock->status != DiaryCodec::Status::Ok) {
            m_bLeftUnopened = true;
            EndDialog(IDCANCEL);
            return false;
        }
        m_store.SetCodec(unlock->codec);
    }
    if (CMenu* pSysMenu = GetSystemMenu(FALSE))
        pSysMenu->AppendMenu(MF_SEPARATOR);
    ShowEncryptionItems();
    return true;
}
