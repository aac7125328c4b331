// What the diary's session found at the start and did at a save, told in
// the window's boxes, in the order it happened.
#include "app/DiaryDlg.h"
#include "platform/ui/Translation.h"

namespace {

CString UnopenableText(const DiaryUnlock& unlock, const std::string& backup, const std::string& sealedBackup)
{
    CString strText =
        AfxArgs(AfxTr("CDiaryDlg", "Velmora cannot open vl.dat in this folder. %1"), {CString(unlock.detail)}) + "\n\n";
    if (!sealedBackup.empty())
        strText += AfxArgs(AfxTr("CDiaryDlg", "The newest encrypted backup is %1. To use it, copy it over vl.dat "
                                              "while Velmora is closed."),
                           {CString(sealedBackup)}) +
                   "\n\n";
    else if (!backup.empty())
        strText += AfxArgs(AfxTr("CDiaryDlg", "The newest backup that opens with this passphrase is %1. To use it, copy "
                                              "it over vl.dat while Velmora is closed."),
                           {CString(backup)}) +
                   "\n\n";
    else if (unlock.codec)
        strText += AfxArgs(AfxTr("CDiaryDlg", "No backup in %1 opens with this passphrase."), {CString(kBackupFolder)}) +
                   "\n\n";
    else if (unlock.status == DiaryCodec::Status::Damaged)
        strText += AfxArgs(AfxTr("CDiaryDlg", "Earlier versions of the diary are kept in %1."), {CString(kBackupFolder)}) +
                   "\n\n";
    return strText + AfxTr("CDiaryDlg", "Velmora ends now; nothing was changed.");
}

}  // namespace

void CDiaryDlg::TellOpening(const DiarySession::Opening& opening)
{
    if (!opening.ok) {
        // An encrypted diary that was not opened (Cancel, or a file that
        // cannot be opened) ends the program with nothing changed.
        if (opening.unopened)
            Notify(UnopenableText(*opening.unopened, opening.newestBackupThatOpens, opening.newestSealedBackup));
        m_bLeftUnopened = true;
        EndDialog(IDCANCEL);
        return;
    }
    if (opening.recovered >= 0) {
        AutoSizeColumns();
        RefreshEntryCount();
        Notify(AfxTr("CDiaryDlg",
                     "The last run of Velmora did not end properly.\n\n%n changes were recovered and will be saved "
                     "when you quit.",
                     "The last run of Velmora did not end properly.\n\n%n change was recovered and will be saved "
                     "when you quit.",
                     opening.recovered));
    }
    for (const std::string& text : {DiarySession::ChangeOfFormText(opening), DiarySession::OlderVersionText(opening)})
        if (!text.empty())
            Notify(CString(text));
    for (const std::string& strAside : opening.journalsAside)
        Notify(AfxArgs(AfxTr("CDiaryDlg", "Velmora found changes left by an earlier run that do not belong to this "
                                          "vl.dat, so they were not applied.\n\nThey were kept as %1."),
                       {CString(strAside)}));
    if (opening.otherHolder >= 0) {
        if (opening.otherHolder > 0)
            Notify(AfxArgs(AfxTr("CDiaryDlg", "This diary is already open in another Velmora (process %1).\n\nYou can "
                                              "go on: whichever Velmora quits last keeps the other's version of vl.dat "
                                              "as a conflict copy in %2."),
                           {CString(std::to_string(opening.otherHolder)), CString(kBackupFolder)}));
        else
            Notify(AfxArgs(AfxTr("CDiaryDlg", "This diary is already open in another Velmora.\n\nYou can go on: "
                                              "whichever Velmora quits last keeps the other's version of vl.dat as a "
                                              "conflict copy in %1."),
                           {CString(kBackupFolder)}));
    }
    if (opening.tooLarge.needed > 0) {
        Notify(AfxArgs(AfxTr("CDiaryDlg", "vl.dat in this folder is too large for Velmora to read: reading it would take "
                                          "about %1 MB of memory, and Velmora may use %2 MB now.\n\nThe diary is shown "
                                          "empty, and vl.dat will not be changed. Quit, and start Velmora again when "
                                          "more memory is free (or with a smaller vl.dat)."),
                       {CString(std::to_string(static_cast<long long>(opening.tooLarge.needed >> 20))),
                        CString(std::to_string(static_cast<long long>(opening.tooLarge.usable >> 20)))}));
    } else if (opening.unreadable) {
        Notify(AfxTr("CDiaryDlg", "Velmora cannot read vl.dat in this folder.\n\nThe diary is shown empty, and vl.dat "
                                  "will not be changed. Quit, make sure vl.dat is a file you may read, and start Velmora "
                                  "again."));
    } else if (opening.cannotSave) {
        m_bCannotSave = true;
        Notify(AfxTr("CDiaryDlg", "Velmora cannot save vl.dat here: the file or its folder is read-only.\n\nChanges "
                                  "you make are written to a rescue file when you quit, and vl.dat stays as it is. To "
                                  "save here, make vl.dat and its folder writable."));
    }
    if (opening.merged) {
        if (opening.merged->changed) {
            AutoSizeColumns();
            RefreshEntryCount();
        }
        Notify(CString(opening.merged->Message()));
        for (const std::string& strNotice : opening.notices)
            Notify(CString(strNotice));
    }
}

void CDiaryDlg::TellSaving(const DiarySession::Saving& saving)
{
    if ((saving.outside && saving.outside->changed) || (saving.waiting && saving.waiting->changed)) {
        AutoSizeColumns();
        RefreshEntryCount();
    }
    std::vector<CString> notices;
    if (saving.outside)
        notices.push_back(CString(saving.outside->Message()) + "\n\n" +
                          AfxArgs(AfxTr("CDiaryDlg", "The other version was kept as %1."), {CString(saving.outsideCopy)}));
    if (saving.waiting)
        notices.push_back(CString(saving.waiting->Message()));
    for (const std::string& strNotice : saving.notSetAside)
        notices.push_back(CString(strNotice));
    for (const std::string& strNotice : saving.notices)
        notices.push_back(CString(strNotice));
    for (const CString& strNotice : notices)
        Notify(strNotice);
}
