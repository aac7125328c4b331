// Times the tags of a realistic diary (see DiaryGenerator.h) with about one
// entry in three tagged from a few hundred tags of several scripts, used
// as people use them (a few often, most rarely, now and then capitalised),
// each figure beside a plain pass over the same rows in the same run:
//   - the tag list with counts, on one thread and split between two;
//   - a rename that touches 10,000 entries, through the session, its
//     journal record (write + fdatasync) included.
// Run by hand (Release build):   velmora_tags_bench [ENTRIES]   default 1000000
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "DiaryGenerator.h"
#include "diary/DiaryRead.h"
#include "diary/DiarySession.h"
#include "diary/DiaryWrite.h"
#include "diary/tags/TagList.h"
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

void Row(const char* what, double value, const char* unit, const std::string& note)
{
    std::printf("  %-52s %10.1f %-3s  %s\n", what, value, unit, note.c_str());
}

// A few hundred tags: words of several scripts, some with a number.
std::vector<std::string> TagPool()
{
    const char* const words[] = {"walk", "work", "family", "travel", "reading", "sport", "garden", "music",
                                 "café", "Zürich", "idée", "日本", "東京", "旅行", "σοφία", "θάλασσα",
                                 "москва", "семья", "работа", "long_walk", "to-do", "dream", "health", "cooking"};
    std::vector<std::string> pool;
    for (int round = 0; pool.size() < 320; ++round) {
        for (const char* word : words) {
            pool.push_back("#" + std::string(word) + (round ? std::to_string(2020 + round) : std::string()));
            if (pool.size() == 320)
                break;
        }
    }
    return pool;
}

// The rows of a generated diary, one in three tagged, and `renamed` entries
// spread over the rest carrying "#renameme".
std::vector<DiaryEntryText> TaggedRows(int n, int renamed)
{
    const std::size_t size = WriteDiaryFile("generated.dat", n, TextKind::Realistic);
    (void)size;
    std::string bytes;
    ReadWholeFile("generated.dat", bytes);
    std::vector<DiaryEntryText> rows;
    rows.reserve(static_cast<std::size_t>(n));
    ReadDiaryText(bytes, [&](DiaryEntryText& entry) { rows.push_back(std::move(entry)); });
    std::filesystem::remove("generated.dat");
    const std::vector<std::string> pool = TagPool();
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0, 1);
    const int every = std::max(1, n / std::max(1, renamed));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string text = rows[i].strText.str();
        if (renamed > 0 && i % static_cast<std::size_t>(every) == 1 && static_cast<int>(i) / every < renamed)
            text += " #renameme";
        if (i % 3 == 0) {
            const int count = 1 + static_cast<int>(random() % 3);
            for (int k = 0; k < count; ++k) {
                // Few tags often, most rarely.
                const double u = unit(random);
                std::string tag = pool[static_cast<std::size_t>(u * u * u * static_cast<double>(pool.size()))];
                if (random() % 10 == 0 && tag[1] >= 'a' && tag[1] <= 'z')
                    tag[1] = static_cast<char>(tag[1] - 'a' + 'A');
                // At the end of a line or of the text, or in the title.
                if (random() % 8 == 0) {
                    rows[i].strTitle = CString(rows[i].strTitle.str() + " " + tag);
                } else {
                    const std::size_t line = text.find("\r\n", text.size() / 2);
                    text.insert(line == std::string::npos ? text.size() : line, " " + tag);
                }
            }
        }
        rows[i].strText = CString(text);
    }
    return rows;
}

// Every title and text looked through once for its "#" bytes, as fast as
// the C library does it: what any pass over the rows costs.
double PlainPass(const RowEditor& rows, long long& sum)
{
    const auto t = Clock::now();
    for (int row = 0; row < rows.RowCount(); ++row) {
        for (const int column : {1, 2}) {
            const std::string_view cell = rows.CellText(row, column);
            const char* end = cell.data() + cell.size();
            for (const char* p = cell.data(); (p = static_cast<const char*>(std::memchr(p, '#', static_cast<std::size_t>(end - p)))); ++p)
                ++sum;
        }
    }
    return Ms(t);
}

std::vector<TagCount> TwoThreads(const RowEditor& rows)
{
    TagTally first, second;
    const int half = rows.RowCount() / 2;
    std::thread other([&] {
        for (int row = half; row < rows.RowCount(); ++row)
            second.AddEntry(rows.CellText(row, 1), rows.CellText(row, 2));
    });
    for (int row = 0; row < half; ++row)
        first.AddEntry(rows.CellText(row, 1), rows.CellText(row, 2));
    other.join();
    first.Merge(second);
    return first.Result();
}

}  // namespace

int main(int argc, char** argv)
{
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int renamed = std::min(10000, n / 10);
    char folder[] = "/tmp/velmora-tags-bench-XXXXXX";
    if (!::mkdtemp(folder) || ::chdir(folder) != 0)
        return 1;
    ::setenv("XDG_DATA_HOME", (std::string(folder) + "/.data").c_str(), 1);
    {
        const std::vector<DiaryEntryText> rows = TaggedRows(n, renamed);
        CTextOutStream file{CString("vl.dat")};
        WriteDiaryRows(DiaryRows(rows), file);
        if (!file.close())
            return 1;
    }
    DiarySession session;
    if (!session.Open(DiarySession::Mode::Change).ok)
        return 1;
    const RowEditor& rows = session.Rows();
    long long sum = 0;
    std::vector<double> plain, one, two;
    std::vector<TagCount> tags;
    for (int i = 0; i < 5; ++i) {
        plain.push_back(PlainPass(rows, sum));
        auto t = Clock::now();
        tags = ListTags(rows);
        one.push_back(Ms(t));
        t = Clock::now();
        const std::vector<TagCount> split = TwoThreads(rows);
        two.push_back(Ms(t));
        if (split != tags)
            std::printf("  the two-thread list differs!\n");
    }
    long long tagged = 0;
    for (const TagCount& tag : tags)
        tagged += tag.count;
    std::printf("%d entries, realistic text, %zu distinct tags, %lld tags on entries (%lld '#' bytes)\n", n,
                tags.size(), tagged, sum / 5);
    char note[128];
    Row("plain pass over titles and texts", Median(plain), "ms", "baseline");
    std::snprintf(note, sizeof note, "%.2f x the plain pass; target 300 ms", Median(one) / Median(plain));
    Row("tag list with counts, one thread", Median(one), "ms", note);
    std::snprintf(note, sizeof note, "%.2f x the plain pass", Median(two) / Median(plain));
    Row("tag list with counts, two threads", Median(two), "ms", note);

    const auto t = Clock::now();
    const DiarySession::TagRename rename = session.RenameTag("renameme", "renamed");
    const double renameMs = Ms(t);
    std::snprintf(note, sizeof note, "%d entries changed, journal record %s; target 1000 ms", rename.plan.Entries(),
                  rename.recorded ? "made durable" : "NOT written");
    Row("rename of a tag, journal included", renameMs, "ms", note);
    std::printf("  journal: %lld bytes\n", static_cast<long long>(std::filesystem::file_size("vl.dat.journal")));
    std::filesystem::remove_all(folder);
    return 0;
}
