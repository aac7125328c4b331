// The reader the window starts with: entries as views into the file's bytes
// must be the entries the line reader gives, "understood" included, for odd
// files as for the writer's own.
#include <dirent.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CoreSupport.h"
#include "diary/DiaryRead.h"
#include "diary/DiaryScan.h"

namespace {

// Each entry is flattened to one "date|title|text" string, so the two readers' results compare
// with one vector equality and a mismatch prints the whole row; understood holds the reader's own
// verdict on the file.
struct Read {
    std::vector<std::string> rows;  // "date|title|text"
    bool understood = false;
};

// The reference result: ReadDiaryText calls back once per entry with CStrings, and the understood
// flag of its return is kept beside the rows.
Read ByLines(const std::string& bytes)
{
    Read read;
    read.understood = ReadDiaryText(bytes, [&](DiaryEntryText& e) {
                          read.rows.push_back(e.strDate.str() + "|" + e.strTitle.str() + "|" + e.strText.str());
                      }).understood;
    return read;
}

// Each text turned where it lies, as the start does it.
Read InPlace(std::string bytes)
{
    Read read;
    const char* const begin = bytes.data();
    // bytes is taken by value, so the views ScanDiaryText passes point into this function's own
    // copy, which may be rewritten without touching the caller's string.
    read.understood = ScanDiaryText(bytes, [&](const DiaryEntryView& e) {
                          // Every date view must lie inside this buffer, which shows the scanner
                          // hands out views into the bytes and not into copies of them.
                          EXPECT_TRUE(e.date.data() >= begin && e.date.data() + e.date.size() <= begin + bytes.size());
                          std::string_view text = e.text;
                          // Only a non-empty text is turned; an empty one goes into the row as it
                          // is.
                          if (!text.empty()) {
                              // The view is const, so the same offset from begin is taken into the
                              // writable buffer; TurnLineBreaksInPlace returns the shorter length,
                              // e.g. "a<br>b" of 6 bytes becomes "a\r\nb" of 4.
                              char* at = bytes.data() + (text.data() - begin);
                              text = std::string_view(at, TurnLineBreaksInPlace(at, text.size()));
                          }
                          read.rows.push_back(std::string(e.date) + "|" + std::string(e.title) + "|" + std::string(text));
                      }).understood;
    return read;
}

void ExpectSame(const std::string& bytes, const std::string& what)
{
    // Both readers get the same bytes, and what is printed with any failure so the failing input
    // is shown.
    const Read expected = ByLines(bytes);
    const Read got = InPlace(bytes);
    EXPECT_EQ(got.rows, expected.rows) << what;
    EXPECT_EQ(got.understood, expected.understood) << what;
}

}  // namespace

TEST(DiaryScanTest, GivesTheLineReadersEntriesForOddFiles)
{
    const std::string writers = DiaryBytes({{"2004-07-12", "Trip", "Train at nine.\r\nBack on Sunday."},
                                            {"2004-07-09", "Dentist", "Check-up"}});
    // Inputs that stress line structure: no bytes, the writer's bytes with an extra CRLF, a
    // trailing 0x1A or the last CRLF cut off, trailing blanks, empty values, keys without '=',
    // blank and unknown lines between entries, keys out of order or repeated, LF-only and stray CR
    // breaks, another creator line or none, and '=' inside values.
    const std::string cases[] = {
        "",
        writers,
        writers + "\r\n",
        writers + "\x1A",
        writers.substr(0, writers.size() - 2),
        "CREATOR=VL 1.0\r\n",
        "CREATOR=VL 1.0  \r\nDATE=2004-01-01 \t\r\nTITLE=A\v\r\nTEXT=a<br>b  \r\n",
        "CREATOR=VL 1.0\r\nDATE=\r\nTITLE=A\r\nTEXT=a\r\n",
        "CREATOR=VL 1.0\r\nDATE\r\nTITLE\r\nTEXT\r\n",
        "CREATOR=VL 1.0\r\nDATE=x\r\nTITLE\r\nTEXT=t\r\n",
        "CREATOR=VL 1.0\r\nDATE=2004-01-01\r\nTITLE=A\r\nTEXT=a\r\n   \r\nDATE=2004-01-02\r\nTITLE=B\r\nTEXT=b\r\n",
        "CREATOR=VL 1.0\r\nDATE=2004-01-01\r\nTITLE=A\r\nTEXT=a\r\nDATE=2004-01-02\r\nTITLE=B\r\nTEXT=b\r\n",
        "CREATOR=VL 1.0\r\nDATE=2004-01-01\r\nTEXT=a\r\nTITLE=A\r\n",
        "CREATOR=VL 1.0\r\nDATE=2004-01-01\r\nTITLE=A\r\nTITLE=B\r\nTEXT=1\r\nTEXT=2<br>\r\n",
        "CREATOR=VL 1.0\nDATE=2004-01-01\nTITLE=A\nTEXT=a\n",
        "CREATOR=VL 1.0\r\nDATE=2004-01-01\r\r\nTITLE=a\rb\r\nTEXT=\r<br><br<br>>x<br\r\n",
        "CREATOR=VL 1.1\r\nDATE=2004-01-01\r\nTITLE=A\r\nTEXT=a\r\n",
        "TEXT=t\r\nTITLE=T\r\nDATE=2004-01-05\r\n",
        "DATE=2004-01-01\r\nTITLE=A\x1A\r\nTEXT=a\x1A\r\n\x1A\x1A",
        "CREATOR=VL 1.0\r\nDATE=a=b\r\nTITLE==\r\nTEXT=<br>=<br>\r\n",
        "\r\n\r\n\n\r",
        "CREATOR=VL 1.0\r\nDATE=2004-01-01\r\nTITLE=A\r\nTEXT=a\r\n\r\nMOOD=fine\r\nDATE=2004-01-02\r\nTITLE=B\r\nTEXT=b\r\n",
        std::string("CREATOR=VL 1.0\r\nDATE=2004\0-01\r\nTITLE=\0\r\nTEXT=\0<br>\0\r\n", 45),
    };
    for (const std::string& bytes : cases)
        ExpectSame(bytes, bytes);
}

TEST(DiaryScanTest, GivesTheLineReadersEntriesForTheFuzzSeedsAndTheirVariants)
{
    // The fuzz target's seeds (their first byte picks the target), then a
    // fixed run of variants of the writer's file: bytes changed, dropped and
    // doubled where a line's structure is.
    std::vector<std::string> files;
    // The seeds are read from the fuzz/corpus folder of the source tree; if opendir fails the loop
    // is skipped and only the count check below notices.
    const std::string corpus = std::string(VELMORA_SOURCE_DIR) + "/fuzz/corpus";
    if (DIR* dir = opendir(corpus.c_str())) {
        while (const dirent* e = readdir(dir)) {
            const std::string name = e->d_name;
            // More than four characters rules out a file named just ".dat"; substr(1) drops the
            // selector byte so only the diary bytes are compared.
            if (name.size() > 4 && name.ends_with(".dat"))
                files.push_back(ReadBytes(corpus + "/" + name).substr(1));
        }
        closedir(dir);
    }
    // Guards against a missing or empty corpus, which would otherwise pass without comparing any
    // seed.
    EXPECT_GE(files.size(), 3u);
    // The base holds the awkward spots: trailing blanks in a title, an empty title, '=' in a
    // title, an empty text, and both <br> and CRLF inside a text.
    const std::string base = DiaryBytes({{"2004-07-12", "Trip  ", "a<br>b\r\nc"},
                                         {"2004-07-09", "", "Check-up"},
                                         {"2004-07-08", "T=x", ""}});
    const char pieces[] = {'\r', '\n', '=', ' ', '\x1A', '<', 'b', 'r', '>', 'D', 'T', 'E', '\0', 'x'};
    unsigned seed = 19;
    // A linear congruential generator with a fixed seed, so the 3000 variants are the same on
    // every run and a failure can be reproduced; the shift drops the low bits, whose periods are
    // short in such a generator.
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    for (int k = 0; k < 3000; ++k) {
        std::string bytes = base;
        // One to four edits per variant, each an insert, an erase or an overwrite chosen below.
        for (int edits = 1 + static_cast<int>(next() % 4); edits > 0; --edits) {
            // at may equal size, which lets an insert append at the end; erase and overwrite
            // therefore check that at is below size.
            const std::size_t at = next() % (bytes.size() + 1);
            switch (next() % 3) {
            case 0: bytes.insert(at, 1, pieces[next() % sizeof pieces]); break;
            case 1:
                if (at < bytes.size())
                    bytes.erase(at, 1 + next() % 3);
                break;
            default:
                if (at < bytes.size())
                    bytes[at] = pieces[next() % sizeof pieces];
                break;
            }
        }
        files.push_back(std::move(bytes));
    }
    for (const std::string& bytes : files)
        ExpectSame(bytes, bytes);
}

TEST(DiaryScanTest, TurnsLineBreaksWhereTheyStand)
{
    // Only a complete lowercase "<br>" is turned: in "<br<br>>" just the inner tag, while "<BR>"
    // stays as it is.
    const struct {
        std::string text, turned;
    } cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"<br>", "\r\n"},
        {"a<br>b<br><br>c<br>", "a\r\nb\r\n\r\nc\r\n"},
        {"<br<br>>", "<br\r\n>"},
        {"<BR>", "<BR>"},
    };
    for (const auto& c : cases) {
        // "|tail" follows the text so any write past the given size would show in the second
        // check.
        std::string bytes = c.text + "|tail";
        // size is the length after turning; each four-byte "<br>" becomes two bytes, so
        // "a<br>b<br><br>c<br>" of 19 bytes becomes 11.
        const std::size_t size = TurnLineBreaksInPlace(bytes.data(), c.text.size());
        EXPECT_EQ(bytes.substr(0, size), c.turned) << c.text;
        EXPECT_EQ(bytes.substr(c.text.size()), "|tail") << c.text;  // what follows is not touched
    }
}
