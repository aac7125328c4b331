// Times Velmora with the real dialog on the offscreen platform: start-up
// against a plain reader of the same file (measured in the same run),
// memory, the editing commands with their journal, sorting, the report, the
// journal's replay and the save. Run by hand (Release build):
//
//   velmora_bench [--ascii] [--starts=N] [--only=PARTS] [ENTRIES...]
//                                            default: 36500 100000
//
// --starts=N times the start N times (each a new dialog) and gives the
// median; --only=edits,sort,output,save,replay times those parts alone
// after the start (for profiling one of them).
// Texts are realistic (accented Latin, Greek, Cyrillic, CJK, a few emoji);
// --ascii writes plain ASCII instead, for comparison. Each size runs in a
// fresh temporary folder.
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "app/DiaryApp.h"
#include "app/DiaryDlg.h"
#include "app/ListRows.h"
#include "DiaryGenerator.h"
#include "diary/DiaryStore.h"
#include "diary/EditJournal.h"
#include "diary/stats/DiaryFigures.h"
#include "diary/stats/IndexedRows.h"
#include "diary/stats/WordCount.h"
#include "platform/io/FileSystem.h"
#include "platform/ui/MessageBox.h"
#include "platform/io/Sha256.h"
#include "platform/io/TextFile.h"

namespace {

using Clock = std::chrono::steady_clock;

int g_starts = 1;
std::string g_only;  // the parts to time after the start; empty: all

bool Want(const char* part)
{
    return g_only.empty() || ("," + g_only + ",").find("," + std::string(part) + ",") != std::string::npos;
}

double Ms(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Peak resident memory since the last ResetPeak(), in bytes.
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A memory figure of /proc/self/status ("VmHWM:", "VmRSS:"), in MiB.
double StatusMb(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0)
            return std::atof(line.c_str() + std::strlen(key)) / 1024.0;
    }
    return 0;
}

double PeakMb()
{
    return StatusMb("VmHWM:");
}

// Resident memory now, in MiB.
double RssMb()
{
    return StatusMb("VmRSS:");
}

// Bytes the heap holds for the program (allocated, not free).
double HeapInUseMb()
{
    return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
}

struct Entry {
    std::string date, title, text;
};

// The baseline: read the whole file, split it into entries, "<br>" back to
// line breaks. What any program must do at the least to show the diary.
std::size_t PlainRead(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<Entry> entries;
    std::size_t from = 0;
    while (from < bytes.size()) {
        std::size_t end = bytes.find('\n', from);
        if (end == std::string::npos)
            end = bytes.size();
        std::string_view line(bytes.data() + from, end - from);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.rfind("DATE=", 0) == 0) {
            entries.push_back({std::string(line.substr(5)), {}, {}});
        } else if (line.rfind("TITLE=", 0) == 0 && !entries.empty()) {
            entries.back().title = line.substr(6);
        } else if (line.rfind("TEXT=", 0) == 0 && !entries.empty()) {
            std::string& text = entries.back().text;
            line.remove_prefix(5);
            for (std::size_t at = line.find("<br>"); at != std::string_view::npos; at = line.find("<br>")) {
                text.append(line.substr(0, at));
                text += "\r\n";
                line.remove_prefix(at + 4);
            }
            text.append(line);
        }
        from = end + 1;
    }
    return entries.size();
}

// The leanest reader: the file read into one buffer with one read, split
// into entries that point into it. Nothing is copied or turned. The buffer
// is fresh memory, as in a process that has just started: memory an earlier
// run of this process freed would spare it the page faults the program
// pays at its start.
std::size_t LeanRead(const std::string& path)
{
    struct EntryView {
        std::string_view date, title, text;
    };
    const int fd = ::open(path.c_str(), O_RDONLY);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_size <= 0) {
        if (fd >= 0)
            ::close(fd);
        return 0;
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    void* const memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        ::close(fd);
        return 0;
    }
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, static_cast<char*>(memory) + got, size - got);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    const std::string_view bytes(static_cast<const char*>(memory), got);
    std::vector<EntryView> entries;
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    while (p < end) {
        const char* eol = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (!eol)
            eol = end;
        std::string_view line(p, static_cast<std::size_t>(eol - p));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.starts_with("DATE="))
            entries.push_back({line.substr(5), {}, {}});
        else if (line.starts_with("TITLE=") && !entries.empty())
            entries.back().title = line.substr(6);
        else if (line.starts_with("TEXT=") && !entries.empty())
            entries.back().text = line.substr(5);
        p = eol + 1;
    }
    ::munmap(memory, size);
    return entries.size();
}

// Start until the dialog is shown, with the diary that is in the folder.
double StartMs()
{
    const auto t0 = Clock::now();
    auto* dlg = new CDiaryDlg;
    dlg->Create();
    dlg->GetSafeWidget()->show();
    (void)QTest::qWaitForWindowExposed(dlg->GetSafeWidget());
    QApplication::processEvents();
    const double ms = Ms(t0);
    delete dlg;
    return ms;
}

void Row(const char* what, double value, const char* unit, const char* target)
{
    std::printf("  %-44s %10.1f %-3s  %s\n", what, value, unit, target);
}

// The handler's time including the toolkit's work that follows it.
double Timed(const std::function<void()>& action)
{
    QApplication::processEvents();
    const auto t = Clock::now();
    action();
    QApplication::processEvents();
    return Ms(t);
}

void Click(CDiaryDlg& dlg, int row)
{
    dlg.m_list.SetSelectionMark(row);
    NMHDR hdr{nullptr, IDC_LIST, NM_CLICK};
    LRESULT result = 0;
    dlg.OnClickList(&hdr, &result);
}

void ColumnClick(CDiaryDlg& dlg, int column)
{
    NMLISTVIEW nm;
    nm.hdr = NMHDR{nullptr, IDC_LIST, LVN_COLUMNCLICK};
    nm.iSubItem = column;
    LRESULT result = 0;
    dlg.OnColumnClickList(&nm.hdr, &result);
}

void RunSize(int n, TextKind kind)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const std::size_t fileSize = WriteDiaryFile("vl.dat", n, kind);
    const double fileMb = static_cast<double>(fileSize) / (1 << 20);
    std::printf("%d entries, %s text, vl.dat of %.1f MiB\n", n, kind == TextKind::Ascii ? "ASCII" : "realistic",
                fileMb);

    // The plain reader, warm (the file is in the page cache for both).
    std::vector<double> plain;
    for (int i = 0; i < 3; ++i) {
        const auto t = Clock::now();
        if (PlainRead("vl.dat") != static_cast<std::size_t>(n))
            std::printf("  plain reader miscounted\n");
        plain.push_back(Ms(t));
    }
    const double plainMs = Median(plain);
    Row("plain reader (read whole, split into entries)", plainMs, "ms", "baseline");
    std::vector<double> lean;
    for (int i = 0; i < 5; ++i) {
        const auto t = Clock::now();
        if (LeanRead("vl.dat") != static_cast<std::size_t>(n))
            std::printf("  lean reader miscounted\n");
        lean.push_back(Ms(t));
    }
    const double leanMs = Median(lean);
    Row("lean reader (one buffer, entries point into it)", leanMs, "ms", "baseline");
    // The start with an empty diary: what the window costs whatever it shows.
    double emptyMs = 0;
    {
        QTemporaryDir emptyDir;
        QDir::setCurrent(emptyDir.path());
        std::vector<double> empty;
        for (int i = 0; i < 3; ++i)
            empty.push_back(StartMs());
        emptyMs = Median(empty);
        QDir::setCurrent(dir.path());
    }
    Row("start with an empty diary", emptyMs, "ms", "-");

    // Start until the dialog is shown: built, diary loaded, window exposed.
    // Memory is that of the last start.
    AfxSetMessageBoxHook([](const MessageBoxRequest&) { return IDYES; });
    std::vector<double> starts;
    for (int i = 1; i < g_starts; ++i)
        starts.push_back(StartMs());
    malloc_trim(0);  // what the generator and the plain reader freed goes back
    const double rssBefore = RssMb();
    const double heapBefore = HeapInUseMb();
    ResetPeak();
    const auto t0 = Clock::now();
    auto* dlg = new CDiaryDlg;
    dlg->Create();
    dlg->GetSafeWidget()->show();
    (void)QTest::qWaitForWindowExposed(dlg->GetSafeWidget());
    QApplication::processEvents();
    starts.push_back(Ms(t0));
    const double startMs = Median(starts);
    char target[96];
    if (g_starts > 1) {
        std::snprintf(target, sizeof target, "of %d, from %.0f to %.0f ms", g_starts,
                      *std::min_element(starts.begin(), starts.end()), *std::max_element(starts.begin(), starts.end()));
        Row("start until the dialog is shown (median)", startMs, "ms", target);
    }
    std::snprintf(target, sizeof target, "= %.2f x the plain reader", startMs / plainMs);
    Row("start until the dialog is shown", startMs, "ms", target);
    std::snprintf(target, sizeof target, "= %.2f x the lean reader (target <= 2.0)", (startMs - emptyMs) / leanMs);
    Row("  less the empty start", startMs - emptyMs, "ms", target);
    const double peak = PeakMb();
    std::snprintf(target, sizeof target, "= %.2f x the file", peak / fileMb);
    Row("peak memory after start", peak, "MiB", target);
    std::snprintf(target, sizeof target, "= %.2f x the file", (peak - rssBefore) / fileMb);
    Row("  of which the diary (peak less the process before)", peak - rssBefore, "MiB", target);
    std::snprintf(target, sizeof target, "= %.2f x the file", (HeapInUseMb() - heapBefore) / fileMb);
    Row("  heap the list holds after start", HeapInUseMb() - heapBefore, "MiB", target);
    if (dlg->m_list.GetItemCount() != n)
        std::printf("  loaded %d rows!\n", dlg->m_list.GetItemCount());

    // The window counts its day index between events after the start: how
    // long until it is whole, the event loop otherwise idle. The parts
    // after this one are timed without those slices.
    {
        const auto t = Clock::now();
        while (!dlg->DaysCounted())
            QApplication::processEvents();
        Row("day index counted between events after start", Ms(t), "ms", "-");
    }

    // The statistics: a plain pass that only counts the words of every row
    // (one thread), the day index counted afresh (on every core), the
    // figures from the index, and what the index adds to each edit.
    if (Want("stats")) {
        ListRows listRows(dlg->m_list);
        long long plainWords = 0;
        const double plainWordsMs = Timed([&] {
            WordCounter counter;
            for (int row = 0; row < listRows.RowCount(); ++row)
                plainWords += counter.CountEntry(listRows.CellText(row, 1), listRows.CellText(row, 2));
        });
        Row("plain pass counting words (one thread)", plainWordsMs, "ms", "baseline");
        // The index's own memory: the heap before and after it is counted
        // (its words are counted on as many threads as there are cores).
        malloc_trim(0);
        IndexedRows indexed(listRows);
        const double heapBeforeIndex = HeapInUseMb();
        const double rssBeforeIndex = RssMb();
        const auto countStart = Clock::now();
        (void)indexed.Index();
        const double indexMs = Ms(countStart);
        const double indexHeap = HeapInUseMb() - heapBeforeIndex;
        std::snprintf(target, sizeof target, "= %.2f x the plain pass, %u threads", indexMs / plainWordsMs,
                      std::max(1u, std::thread::hardware_concurrency()));
        Row("day index counted afresh", indexMs, "ms", target);
        if (indexed.Index().Total().words != plainWords)
            std::printf("  the index counted %lld words, the plain pass %lld!\n", indexed.Index().Total().words,
                        plainWords);
        std::vector<double> figures;
        for (int k = 0; k < 5; ++k) {
            const auto t = Clock::now();
            const DiaryFigures worked = WorkOutFigures(indexed.Index(), ParseCalendarDay("2026-06-15").value_or(0));
            const WordLevels levels = WorkOutLevels(indexed.Index());
            figures.push_back(Ms(t));
            if (worked.entries != n || levels.third < levels.first)
                std::printf("  figures miscounted\n");
        }
        std::snprintf(target, sizeof target, "<= 1 s; = %.5f x the plain pass", Median(figures) / plainWordsMs);
        Row("statistics from the index (median)", Median(figures), "ms", target);
        std::snprintf(target, sizeof target, "<= 5 %% of %.1f MiB resident after start; %zu days", rssBeforeIndex,
                      indexed.Index().Days().size());
        Row("  heap the index holds", indexHeap, "MiB", target);
        // A slice of the count the window makes between two events.
        {
            IndexedRows sliced(listRows);
            std::vector<double> slices;
            for (int k = 0; k < 20; ++k) {
                const auto t = Clock::now();
                sliced.CountSome(256);
                slices.push_back(Ms(t));
            }
            Row("  a slice of the window's count (256 rows)", Median(slices), "ms", "<= 50 ms (no input waits)");
        }
        // Each edit through the index (which keeps it), then the same edit
        // on the list alone; the index's part is the difference of the
        // medians, in microseconds.
        const CString title = "An edited entry",
                      text = "First line\r\nSecond line caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC";
        const std::function<void(RowEditor&, int)> edits[] = {
            [&](RowEditor& rows, int) { rows.InsertTop("2026-12-11", title, text); },
            [&](RowEditor& rows, int k) { rows.SetRow(n / 2 + k, "2026-12-12", title, text); },
            [&](RowEditor& rows, int k) { rows.RemoveRow(n / 3 + k); },
        };
        std::vector<double> with[3], without[3];
        // The edits alone, without the list's deferred updates.
        const auto timedEdit = [&](int e, RowEditor& rows, int k) {
            const auto t = Clock::now();
            edits[e](rows, k);
            return Ms(t);
        };
        for (int e = 0; e < 3; ++e)
            for (int k = 0; k < 200; ++k)
                with[e].push_back(timedEdit(e, indexed, k));
        if (indexed.Index() != DayIndex::Count(listRows) || indexed.FullCounts() != 1)
            std::printf("  the index kept by the edits differs from a fresh count!\n");
        for (int e = 0; e < 3; ++e)
            for (int k = 0; k < 200; ++k)
                without[e].push_back(timedEdit(e, listRows, k));
        const char* const names[] = {"  index's part of Add (median)", "  index's part of Update (median)",
                                     "  index's part of Remove (median)"};
        for (int e = 0; e < 3; ++e) {
            std::snprintf(target, sizeof target, "<= 200 us (the edit alone %.1f us)", Median(without[e]) * 1000);
            Row(names[e], (Median(with[e]) - Median(without[e])) * 1000, "us", target);
        }
    }

    // The editing commands, each with its journal record made durable.
    std::vector<double> add, click, update, remove;
    for (int k = 0; k < 7 && Want("edits"); ++k) {
        dlg->m_strDate = "2026-12-11";
        dlg->m_strTitle = "A new entry " + std::to_string(k);
        dlg->m_strText = "First line\r\nSecond line caf\xC3\xA9";
        dlg->UpdateData(FALSE);
        add.push_back(Timed([&] { dlg->OnAdd(); }));
        click.push_back(Timed([&] { Click(*dlg, n / 2 + k); }));
        dlg->m_strTitle = "Changed title";
        dlg->UpdateData(FALSE);
        update.push_back(Timed([&] { dlg->OnUpdate(); }));
        Click(*dlg, n / 3 + k);
        remove.push_back(Timed([&] { dlg->OnRemove(); }));
    }
    if (Want("edits")) {
        Row("Add (median, journal included)", Median(add), "ms", "<= 50 ms; journal <= 5 ms");
        {
            std::vector<double> check;
            for (int k = 0; k < 7; ++k)
                check.push_back(Timed([&] { (void)dlg->IsDuplicateEntry(); }));
            Row("  of which the duplicate check (all rows)", Median(check), "ms", "-");
        }
        Row("click on a row (median)", Median(click), "ms", "<= 50 ms");
        Row("Update (median, journal included)", Median(update), "ms", "<= 50 ms; journal <= 5 ms");
        Row("Remove (median, journal included)", Median(remove), "ms", "<= 50 ms; journal <= 5 ms");
        {
            CDiaryStore store;
            std::vector<double> append;
            const JournalEdit edit{JournalEdit::Add, 0, 0, "2026-12-11", std::string(30, 't'), std::string(400, 'x')};
            for (int k = 0; k < 50; ++k) {
                const auto t = Clock::now();
                store.Record(edit);
                append.push_back(Ms(t));
            }
            Row("journal record alone (write + fdatasync)", Median(append), "ms", "<= 5 ms, any size");
        }
    }

    // Sorting: each column, then the reversing click on the last.
    if (Want("sort")) {
        for (int column = 0; column < 3; ++column) {
            char what[64];
            std::snprintf(what, sizeof what, "sort by %s", column == 0 ? "Date" : column == 1 ? "Title"
                                                                                              : "Text");
            Row(what, Timed([&] { ColumnClick(*dlg, column); }), "ms", "<= 100 ms at 100,000; 1 s at 1,000,000");
        }
        Row("reversing click", Timed([&] { ColumnClick(*dlg, 2); }), "ms", "<= 200 ms at 1,000,000");
    }

    // The report.
    if (Want("output")) {
        const QString templates = QStringLiteral(VELMORA_TEMPLATE_DIR);
        QFile::copy(templates + "/ReportOutside.htm", "ReportOutside.htm");
        QFile::copy(templates + "/ReportInside.htm", "ReportInside.htm");
        AfxSetMessageBoxHook([](const MessageBoxRequest&) { return IDNO; });
        const double before = PeakMb();
        ResetPeak();
        const double outputMs = Timed([&] { dlg->OnOutput(); });
        const double pageMb = static_cast<double>(StampOfFile("report.htm").size) / (1 << 20);
        Row("Output", outputMs, "ms", "<= 500 ms at 100,000; 5 s at 1,000,000");
        std::snprintf(target, sizeof target, "page %.1f MiB; limit 2 x page + list = %.1f MiB", pageMb,
                      2 * pageMb + before);
        Row("peak memory during Output", PeakMb(), "MiB", target);
        AfxSetMessageBoxHook([](const MessageBoxRequest&) { return IDYES; });
    }

    // The end of the run: the save, with its check for a change on disk
    // (stat, and a hash where the stat differs) and its backup (a link).
    const double saveMs = Timed([&] { dlg->DestroyWindow(); });
    if (Want("save"))
        Row("end of run (save, check, backup)", saveMs, "ms", "-");
    delete dlg;
    if (Want("save")) {
        auto t = Clock::now();
        const FileStamp stamp = StampOfFile("vl.dat");
        const double statMs = Ms(t);
        t = Clock::now();
        std::string digest;
        Sha256::OfFile("vl.dat", digest);
        const double hashMs = Ms(t);
        t = Clock::now();
        LinkOrCopyFile("vl.dat", "link-test.dat");
        const double linkMs = Ms(t);
        std::printf("  %-44s %10.3f ms (stat) + %.1f ms (hash, only when the stat differs) + %.3f ms (link)\n",
                    "  of which the change check and the backup", statMs, hashMs, linkMs);
        (void)stamp;
    }

    // Replaying 10,000 journal records at start.
    if (Want("replay")) {
        CDiaryStore reader;
        reader.ReadDiary();
        // A journal left behind: 10,000 edits, most adds, some updates and removes.
        std::string bytes = JournalHeader({StampOfFile("vl.dat").size, [] {
                                               std::string d;
                                               Sha256::OfFile("vl.dat", d);
                                               return d;
                                           }()});
        for (int k = 0; k < 10000; ++k) {
            JournalEdit edit;
            edit.kind = k % 20 < 12 ? JournalEdit::Add : k % 20 < 17 ? JournalEdit::Update
                                                                     : JournalEdit::Remove;
            edit.nRow = (k * 7919) % (n / 2);
            edit.strDate = "2026-12-11";
            edit.strTitle = "Recovered entry " + std::to_string(k);
            edit.strText = std::string(380, 'r');
            bytes += JournalRecord(edit);
        }
        // The cost is the difference of a start with the journal and one
        // without, the median of a few pairs (one at a million entries).
        std::vector<double> replay;
        for (int pair = 0; pair < (n > 200000 ? 1 : 3); ++pair) {
            std::ofstream("vl.dat.journal", std::ios::binary) << bytes;
            auto t = Clock::now();
            auto* replayed = new CDiaryDlg;
            replayed->Create();
            const double withJournal = Ms(t);
            delete replayed;  // dropped: its journal goes with it
            t = Clock::now();
            auto* plainStart = new CDiaryDlg;
            plainStart->Create();
            const double without = Ms(t);
            delete plainStart;
            replay.push_back(withJournal - without);
        }
        Row("replaying 10,000 journal records at start", Median(replay), "ms", n > 200000 ? "one pair of starts: noisy" : "-");
    }
    std::printf("\n");
    AfxSetMessageBoxHook({});
    QDir::setCurrent(previous);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    CDiaryApp app;
    QApplication qapp(argc, argv);
    TextKind kind = TextKind::Realistic;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ascii") == 0)
            kind = TextKind::Ascii;
        else if (std::strncmp(argv[i], "--starts=", 9) == 0)
            g_starts = std::max(1, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--only=", 7) == 0)
            g_only = argv[i] + 7;
        else
            sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty())
        sizes = {36500, 100000};
    for (int n : sizes)
        RunSize(n, kind);
    return 0;
}
