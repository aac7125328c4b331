// Times what the diary does beside the window, on realistic diaries (see
// DiaryGenerator.h), each measured beside a plain baseline in the same run:
//   - export and import of the whole diary (the core's functions);
//   - merging another computer's version that differs in 100 entries, with
//     a base, and the memory it takes against the two files;
//   - an encrypted diary: unlocking (the key derivation), reading it
//     against reading the plain one, and an edit's sealed journal record
//     against a plain one.
// Run by hand (Release build):   velmora_store_bench [ENTRIES]   default 100000
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DiaryGenerator.h"
#include "diary/DiaryRead.h"
#include "diary/DiarySession.h"
#include "diary/DiaryUnlock.h"
#include "diary/DiaryWrite.h"
#include "diary/VersionMerge.h"
#include "diary/interchange/Export.h"
#include "diary/interchange/Import.h"
#include "platform/io/FileSystem.h"
#include "platform/io/TextFile.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double HeapMb()
{
    return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
}

void Row(const char* what, double value, const char* unit, const std::string& note)
{
    std::printf("  %-52s %10.1f %-3s  %s\n", what, value, unit, note.c_str());
}

Passphrase Pass(const char* text)
{
    std::string s = text;
    return std::move(*Passphrase::Take(s));
}

std::vector<DiaryEntryText> Rows(DiarySession& session)
{
    return session.Rows().ToVector();
}

void Interchange(int n)
{
    DiarySession session;
    const DiarySession::Opening opening = session.Open(DiarySession::Mode::Look);
    if (!opening.ok)
        std::printf("  cannot open: %s\n", opening.error.c_str());
    const std::vector<DiaryEntryText> rows = Rows(session);
    std::vector<double> exportMs, importMs;
    std::string json;
    for (int i = 0; i < 3; ++i) {
        auto t = Clock::now();
        json = ExportDiary(ExportFormat::Json, rows);
        exportMs.push_back(Ms(t));
    }
    {
        std::ofstream("export.json", std::ios::binary) << json;
    }
    for (int i = 0; i < 3; ++i) {
        auto t = Clock::now();
        ImportResult imported = ImportDiary(ImportFormat::VelmoraJson, "export.json");
        importMs.push_back(Ms(t));
        if (!imported.ok || static_cast<int>(imported.entries.size()) != n)
            std::printf("  import gave %zu entries: %s\n", imported.entries.size(), imported.error.c_str());
    }
    Row("export as JSON (the core's function)", Median(exportMs), "ms", "target < 1000 ms");
    Row("import of that JSON (velmora-json)", Median(importMs), "ms", "target < 1000 ms");
    std::filesystem::remove("export.json");
}

void Merge(int n)
{
    // This computer's diary and the other's, both grown from the same one:
    // 50 entries changed on the other side, 50 added there.
    std::vector<DiaryEntryText> base;
    {
        DiarySession session;
        session.Open(DiarySession::Mode::Look);
        base = Rows(session);
    }
    std::vector<DiaryEntryText> theirs = base;
    for (int k = 0; k < 50; ++k) {
        theirs[static_cast<std::size_t>(k * (n / 50))].strText += "\r\nA line added on the laptop.";
        theirs.insert(theirs.begin(), {"2027-01-01", "Laptop entry " + std::to_string(k), "Written apart."});
    }
    std::filesystem::create_directories("other");
    {
        // The other version as a sync tool's copy, the base kept as this
        // computer's base: written the way the store keeps them.
        DiaryRows rows(theirs);
        CTextOutStream copy("vl.sync-conflict-20270101-101010-ABCDEFG.dat");
        WriteDiaryRows(rows, copy);
        copy.close();
    }
    const double files = static_cast<double>(StampOfFile("vl.dat").size +
                                             StampOfFile("vl.sync-conflict-20270101-101010-ABCDEFG.dat").size) /
                         (1 << 20);
    MergeBase mergeBase;
    malloc_trim(0);
    const double heapBefore = HeapMb();
    auto t = Clock::now();
    VersionMergeOutcome outcome = MergeWaitingVersions(base, *PlainDiaryCodec(), mergeBase);
    const double mergeMs = Ms(t);
    const double heapAfter = HeapMb();
    char note[128];
    std::snprintf(note, sizeof note, "target < 500 ms; %d added, %d changed", outcome.added, outcome.changedEntries);
    Row("merging another version (100 differences, files read)", mergeMs, "ms", note);
    std::snprintf(note, sizeof note, "= %.2f x the two files (%.1f MiB); target < 2", (heapAfter - heapBefore) / files,
                  files);
    Row("  memory the merge holds beyond our rows", heapAfter - heapBefore, "MiB", note);
    std::filesystem::remove("vl.sync-conflict-20270101-101010-ABCDEFG.dat");
}

void Encryption()
{
    // Reading the plain diary, then the same sealed.
    std::vector<double> plainMs, sealedMs;
    for (int i = 0; i < 3; ++i) {
        CDiaryStore store;
        auto t = Clock::now();
        CDiaryStore::DiaryFileText file = store.ReadDiary();
        std::int64_t entries = ReadDiaryText(file.bytes, [](DiaryEntryText&) {}).entries;
        plainMs.push_back(Ms(t));
        (void)entries;
    }
    auto t = Clock::now();
    std::shared_ptr<const DiaryCodec> codec = NewSealedCodec(Pass("a passphrase of some length"));
    const double createMs = Ms(t);
    {
        DiarySession session;
        session.Open(DiarySession::Mode::Change);
        session.Rekey(codec);
        session.End(DiarySession::Rescue::None);
    }
    std::string start;
    ReadWholeFile("vl.dat", start);
    t = Clock::now();
    DiaryUnlock unlock = UnlockDiary(start, Pass("a passphrase of some length"));
    const double unlockMs = Ms(t);
    for (int i = 0; i < 3; ++i) {
        CDiaryStore store;
        store.SetCodec(unlock.codec);
        auto t2 = Clock::now();
        CDiaryStore::DiaryFileText file = store.ReadDiary();
        ReadDiaryText(file.bytes, [](DiaryEntryText&) {});
        sealedMs.push_back(Ms(t2));
    }
    Row("key for a new passphrase (Argon2id, moderate)", createMs, "ms", "-");
    Row("unlocking an encrypted diary (the key derivation)", unlockMs, "ms", "-");
    Row("reading the plain diary (read, hash, entries)", Median(plainMs), "ms", "baseline");
    char note[96];
    std::snprintf(note, sizeof note, "+%.1f ms = %.0f %% of the plain read", Median(sealedMs) - Median(plainMs),
                  100.0 * (Median(sealedMs) - Median(plainMs)) / Median(plainMs));
    Row("reading the encrypted diary (beyond the unlocking)", Median(sealedMs), "ms", note);

    // An edit's journal record: plain, then sealed (write and fdatasync both).
    const JournalEdit edit{JournalEdit::Add, 0, 0, "2026-12-11", "A title of thirty bytes or so.",
                           std::string(400, 'x')};
    std::vector<double> plainRecord, sealedRecord;
    {
        CDiaryStore store;
        store.Lock(nullptr);
        store.SetCodec(PlainDiaryCodec());
        for (int k = 0; k < 50; ++k) {
            auto t3 = Clock::now();
            store.Record(edit);
            plainRecord.push_back(Ms(t3));
        }
        store.EndRun();
    }
    {
        CDiaryStore store;
        store.Lock(nullptr);
        store.SetCodec(unlock.codec);
        for (int k = 0; k < 50; ++k) {
            auto t3 = Clock::now();
            store.Record(edit);
            sealedRecord.push_back(Ms(t3));
        }
        store.EndRun();
    }
    Row("journal record, plain (write + fdatasync)", Median(plainRecord), "ms", "baseline");
    std::snprintf(note, sizeof note, "+%.3f ms; target < 1 ms beyond the plain record",
                  Median(sealedRecord) - Median(plainRecord));
    Row("journal record, sealed", Median(sealedRecord), "ms", note);
}

}  // namespace

int main(int argc, char** argv)
{
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    char folder[] = "/tmp/velmora-store-bench-XXXXXX";
    if (!::mkdtemp(folder) || ::chdir(folder) != 0)
        return 1;
    ::setenv("XDG_DATA_HOME", (std::string(folder) + "/.data").c_str(), 1);
    const std::size_t size = WriteDiaryFile("vl.dat", n, TextKind::Realistic);
    std::printf("%d entries, realistic text, vl.dat of %.1f MiB\n", n, static_cast<double>(size) / (1 << 20));
    Interchange(n);
    Merge(n);
    Encryption();
    std::filesystem::remove_all(folder);
    return 0;
}
