// Runs Velmora's real main dialog in the working folder through a script of
// steps given as arguments, for the tests that need a process of its own
// (another user, a signal, a kill). Every message box is printed as
// "BOX<tab>text<tab>caption" (line feeds in the text as \n) and answered
// Yes or OK.
//
// Steps:
//   long-read                the progress window shows for any read
//   add DATE TITLE TEXT      the fields, then Add
//   pick ROW                 a row selected, then the click on it
//   update DATE TITLE TEXT   the fields, then Update
//   remove                   Remove
//   sort COLUMN              a click on a column heading
//   least-kdf-cost           new passphrases get the least key derivation
//                            cost (tests only; before the window, as below)
//   passphrase TEXT          the answer to the next passphrase dialog (the
//                            one at start too: given before the other
//                            steps); a dialog with none left is cancelled.
//                            Each dialog is printed as "PASSPHRASE<tab>prompt"
//   kill-in-save STEP BYTES  SIGKILL at that step of writing vl.dat (write:
//                            before more than BYTES bytes; sync, commit,
//                            folder-sync)
//   fail-journal BYTES       the journal's next record stops after BYTES bytes
//   fail-truncate            and a failed write cannot be cut off again
//   journal-ok               the journal's writes succeed again
//   encrypt                  Encrypt Diary from the system menu (the
//                            passphrase from the answers)
//   kill                     SIGKILL now (prints KILLED first)
//   run                      runs the dialog until it ends; before that,
//                            prints READY (a signal may come from then on)
//   about / select           with run: opens that dialog inside the run,
//                            READY once it is open
//   session-save             the session manager's request to save, now
//   request                  with run: once READY, the session manager's
//                            request to save (prints REQUESTED after it)
//   request-end              with run: once READY, the request, then the
//                            application's end (aboutToQuit)
// Without "run" the window is destroyed at the end, which saves the diary.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "platform/ui/CWinApp.h"
#include "app/DiaryApp.h"
#include "app/DiaryDlg.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgressWindow.h"
#include "platform/ui/SessionEnd.h"
#include "platform/io/WriteFaults.h"
#include "platform/io/FileSystem.h"
#include "diary/crypto/MasterKey.h"

namespace {

void Say(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void RunSteps(CDiaryDlg& dlg, const std::vector<std::string>& args, std::size_t& i, bool& run, std::string& inside)
{
    auto arg = [&](std::size_t k) { return i + k < args.size() ? args[i + k] : std::string(); };
    while (i < args.size()) {
        const std::string step = args[i];
        if (step == "add" || step == "update") {
            dlg.m_strDate = arg(1);
            dlg.m_strTitle = arg(2);
            dlg.m_strText = arg(3);
            dlg.UpdateData(FALSE);
            step == "add" ? dlg.OnAdd() : dlg.OnUpdate();
            i += 4;
        } else if (step == "pick") {
            dlg.m_list.SetSelectionMark(std::atoi(arg(1).c_str()));
            NMHDR hdr{nullptr, IDC_LIST, NM_CLICK};
            LRESULT result = 0;
            dlg.OnClickList(&hdr, &result);
            i += 2;
        } else if (step == "remove") {
            dlg.OnRemove();
            i += 1;
        } else if (step == "sort") {
            NMLISTVIEW nm;
            nm.hdr = NMHDR{nullptr, IDC_LIST, LVN_COLUMNCLICK};
            nm.iSubItem = std::atoi(arg(1).c_str());
            LRESULT result = 0;
            dlg.OnColumnClickList(&nm.hdr, &result);
            i += 2;
        } else if (step == "kill-in-save") {
            static const std::map<std::string, WriteStep> kSteps = {{"write", WriteStep::Write},
                                                                    {"sync", WriteStep::Sync},
                                                                    {"commit", WriteStep::Commit},
                                                                    {"folder-sync", WriteStep::FolderSync}};
            const auto at = kSteps.find(arg(1));
            if (at == kSteps.end()) {
                Say("UNKNOWN SAVE STEP " + arg(1));
                std::exit(3);
            }
            AfxSetWriteFault(WriteFault{at->second, std::atoll(arg(2).c_str()), "vl.dat", true});
            i += 3;
        } else if (step == "fail-journal") {
            // Counted from the journal's end, so the next record is torn there.
            const std::int64_t size = std::max<std::int64_t>(StampOfFile("vl.dat.journal").size, 0);
            AfxSetWriteFault(WriteFault{WriteStep::Write, size + std::atoll(arg(1).c_str()), ".journal"});
            i += 2;
        } else if (step == "fail-truncate") {
            AfxAddWriteFault(WriteFault{WriteStep::Truncate, 0, ".journal"});
            i += 1;
        } else if (step == "journal-ok") {
            AfxSetWriteFault(std::nullopt);
            i += 1;
        } else if (step == "encrypt") {
            dlg.SendSysCommand(IDM_ENCRYPT_DIARY, 0);
            i += 1;
        } else if (step == "kill") {
            Say("KILLED");
            std::raise(SIGKILL);
        } else if (step == "run") {
            run = true;
            i += 1;
        } else if (step == "about" || step == "select") {
            inside = step;
            i += 1;
        } else if (step == "session-save") {
            AfxSaveSession();
            i += 1;
        } else if (step == "request") {
            QTimer::singleShot(200, [] {
                AfxSaveSession();
                Say("REQUESTED");
            });
            i += 1;
        } else if (step == "request-end") {
            QTimer::singleShot(200, [] {
                AfxSaveSession();
                AfxEndSession();
            });
            i += 1;
        } else {
            Say("UNKNOWN STEP " + step);
            std::exit(3);
        }
    }
}

// Answers each passphrase dialog as it opens with the next passphrase (in
// every field it has), or cancels it when none is left.
void AnswerPassphraseDialogs(std::deque<std::string> answers)
{
    auto* poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [answers]() mutable {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog->property("answered").toBool())
            return;
        QList<QLineEdit*> fields;
        for (QLineEdit* field : dialog->findChildren<QLineEdit*>())
            if (field->echoMode() == QLineEdit::Password)
                fields.push_back(field);
        if (fields.isEmpty())
            return;
        dialog->setProperty("answered", true);
        QString prompt;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (label->buddy() == nullptr && !label->text().isEmpty())
                prompt = label->text();
        Say("PASSPHRASE\t" + prompt.toStdString());
        if (answers.empty()) {
            dialog->reject();
            return;
        }
        for (QLineEdit* field : fields)
            field->setText(QString::fromStdString(answers.front()));
        answers.pop_front();
        dialog->accept();
    });
    poll->start();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    CDiaryApp app;
    QApplication qapp(argc, argv);
    AfxSetMessageBoxHook([](const MessageBoxRequest& request) {
        std::string text = request.text.str();
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
            text.replace(at, 1, "\\n");
        Say("BOX\t" + text + "\t" + request.caption.str());
        return (request.nType & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
    });
    std::vector<std::string> args(argv + 1, argv + argc);
    // Settings for the whole run, the start included.
    std::deque<std::string> passphrases;
    for (std::size_t k = 0; k < args.size();) {
        if (args[k] == "long-read") {
            CProgressWindow::SetThresholds(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(k));
        } else if (args[k] == "least-kdf-cost") {
            UseLeastKdfCostForTests(true);
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(k));
        } else if (args[k] == "passphrase" && k + 1 < args.size()) {
            passphrases.push_back(args[k + 1]);
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(k), args.begin() + static_cast<std::ptrdiff_t>(k) + 2);
        } else {
            ++k;
        }
    }
    AnswerPassphraseDialogs(std::move(passphrases));
    std::size_t i = 0;
    CDiaryDlg dlg;
    app.m_pMainWnd = &dlg;
    if (!dlg.Create())
        return 2;
    if (dlg.IsEnded()) {
        // Not opened (Cancel at the passphrase, a file that cannot be opened).
        dlg.DestroyWindow();
        Say("ENDED\t" + std::to_string(dlg.GetResult()));
        return 0;
    }
    Say("ROWS\t" + std::to_string(dlg.m_list.GetItemCount()));
    bool run = false;
    std::string inside;
    RunSteps(dlg, args, i, run, inside);
    if (!run) {
        dlg.DestroyWindow();
        return 0;
    }
    // As the program runs: the session's signals end the dialog, which saves.
    AfxInstallSessionEndHandlers();
    QTimer::singleShot(0, [&dlg, inside] {
        if (inside.empty()) {
            Say("READY");
            return;
        }
        QTimer::singleShot(50, [] { Say("READY"); });
        if (inside == "about")
            dlg.SendSysCommand(IDM_ABOUTBOX, 0);
        else
            dlg.OnSelect();
    });
    const int result = dlg.DoModal();
    Say("ENDED\t" + std::to_string(result));
    return 0;
}
