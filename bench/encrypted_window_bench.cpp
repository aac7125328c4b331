// Times an encrypted diary in the real window against the same diary plain,
// in the same run, on the offscreen platform. Run by hand (Release build):
//
//   velmora_encrypted_window_bench [ENTRIES]     default: 100000
//
// Prints the key derivation at the program's own cost, the start until the
// dialog is shown (plain, and encrypted with the passphrase dialog answered
// at once) and what the encrypted start costs beyond the key, the pass that
// opens every part of vl.dat before the store reads it, and Add with its
// journal record made durable, plain and sealed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "DiaryGenerator.h"
#include "app/DiaryApp.h"
#include "app/DiaryDlg.h"
#include "app/PassphraseDlg.h"
#include "diary/DiarySession.h"
#include "diary/DiaryUnlock.h"
#include "diary/SealedCodec.h"
#include "diary/crypto/SealedDiaryStream.h"
#include "platform/ui/MessageBox.h"

namespace {

using Clock = std::chrono::steady_clock;

const char kPassphrase[] = "a passphrase for timing";

double Ms(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

Passphrase Pass()
{
    std::string text = kPassphrase;
    return std::move(*Passphrase::Take(text));
}

void Row(const char* what, double value, const char* note)
{
    std::printf("  %-50s %9.1f ms  %s\n", what, value, note);
}

// Answers every passphrase dialog as soon as it is shown.
void AnswerPassphraseDialogs()
{
    auto* poll = new QTimer(qApp);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        for (QLineEdit* field : dialog->findChildren<QLineEdit*>())
            field->setText(QString::fromUtf8(kPassphrase));
        dialog->accept();
    });
    poll->start();
}

// The start until the dialog is shown; the dialog stays for `use`.
double Start(const std::function<void(CDiaryDlg&)>& use = {})
{
    const auto t0 = Clock::now();
    auto* dlg = new CDiaryDlg;
    dlg->Create();
    dlg->GetSafeWidget()->show();
    (void)QTest::qWaitForWindowExposed(dlg->GetSafeWidget());
    QApplication::processEvents();
    const double ms = Ms(t0);
    if (use)
        use(*dlg);
    delete dlg;  // no save: the next start reads the same diary
    return ms;
}

double StartMedian()
{
    std::vector<double> starts;
    for (int i = 0; i < 3; ++i)
        starts.push_back(Start());
    return Median(starts);
}

// Add, each with its journal record made durable.
double AddMedian()
{
    std::vector<double> adds;
    Start([&](CDiaryDlg& dlg) {
        for (int k = 0; k < 9; ++k) {
            dlg.m_strDate = "2026-12-11";
            dlg.m_strTitle = "A new entry " + std::to_string(k);
            dlg.m_strText = "First line\r\nSecond line caf\xC3\xA9";
            dlg.UpdateData(FALSE);
            QApplication::processEvents();
            const auto t = Clock::now();
            dlg.OnAdd();
            adds.push_back(Ms(t));
        }
    });
    std::remove("vl.dat.journal");
    return Median(adds);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    CDiaryApp app;
    QApplication qapp(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    AfxSetMessageBoxHook([](const MessageBoxRequest&) { return IDOK; });
    const std::size_t size = WriteDiaryFile("vl.dat", n, TextKind::Realistic);
    std::printf("%d entries, vl.dat of %.1f MiB\n", n, static_cast<double>(size) / (1 << 20));

    const double plainStart = StartMedian();
    Row("start, plain", plainStart, "median of 3");
    const double plainAdd = AddMedian();
    Row("Add with its journal record, plain", plainAdd, "median of 9");

    {
        DiarySession session;
        const DiarySession::Opening opening = session.Open(DiarySession::Mode::Change);
        const CDiaryStore::RekeyReport rekeyed =
            opening.ok ? session.Rekey(NewSealedCodec(Pass())) : CDiaryStore::RekeyReport{};
        if (!opening.ok || !rekeyed.ok) {
            std::fprintf(stderr, "cannot encrypt: %s\n", (opening.ok ? rekeyed.error : opening.error).c_str());
            return 1;
        }
        session.End(DiarySession::Rescue::None);
    }
    std::vector<double> kdf;
    std::shared_ptr<const DiaryCodec> codec;
    for (int i = 0; i < 3; ++i) {
        const auto t = Clock::now();
        codec = UnlockDiary(DiaryFileStart(), Pass()).codec;
        kdf.push_back(Ms(t));
    }
    const double kdfMs = Median(kdf);
    Row("key derivation (Argon2id, the program's cost)", kdfMs, "median of 3");
    {
        std::ifstream file("vl.dat", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const auto t = Clock::now();
        SealedDiaryReader reader(*CodecKey(*codec));
        std::string plain;
        for (std::size_t at = 0; at < bytes.size(); at += std::size_t{1} << 20) {
            reader.Add(std::string_view(bytes).substr(at, std::size_t{1} << 20), plain);
            plain.clear();
        }
        const bool whole = reader.Finish(plain) == OpenStatus::Opened;
        Row("  opening every part once (the check at start)", Ms(t), whole ? "in memory" : "NOT OPENED");
    }

    AnswerPassphraseDialogs();
    const double sealedStart = StartMedian();
    Row("start, encrypted (passphrase answered at once)", sealedStart, "median of 3");
    char note[96];
    const double extra = sealedStart - plainStart - kdfMs;
    std::snprintf(note, sizeof note, "= %.0f %% of the plain start (target <= 20 %%)", 100 * extra / plainStart);
    Row("  beyond the plain start and the key", extra, note);
    const double sealedAdd = AddMedian();
    Row("Add with its journal record, sealed", sealedAdd, "median of 9");
    std::snprintf(note, sizeof note, "(target < 1 ms)");
    Row("  the sealed record's extra cost", sealedAdd - plainAdd, note);
    AfxSetMessageBoxHook({});
    return 0;
}
