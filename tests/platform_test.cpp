// The framework layer's own guarantees: byte strings, text-mode files,
// lossless fields.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "platform/ui/ByteCodec.h"
#include "TestSupport.h"
#include "platform/io/AppendFile.h"
#include "platform/io/TextFile.h"
#include "platform/io/WriteFaults.h"

// Each case pins the count Replace returns and the result: "aaa" with "aa" gives "ba" and 1,
// because the match at 0 consumes two bytes and the last "a" cannot match; "#A#" is replaced once
// although its result holds the pattern twice, since scanning resumes after the inserted text;
// "<BR>" stays because matching is case-sensitive.
TEST(CStringTest, ReplaceIsLeftToRightNonOverlappingAndDoesNotRescan)
{
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
        int count;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", "\r\n", "<br>", "a<br>b<br>", 2},
        {"aaa", "aa", "b", "ba", 1},
        {"#A#", "#A#", "#A##A#", "#A##A#", 1},
        {"x<br>y<BR>", "<br>", "\r\n", "x\r\ny<BR>", 1},
        {"none", "zz", "q", "none", 0},
        {"", "a", "b", "", 0},
    };
    for (const Case& c : cases) {
        CString s = c.text;
        EXPECT_EQ(s.Replace(c.from, c.to), c.count) << c.text;
        EXPECT_EQ(s.str(), c.expected) << c.text;
    }
}

TEST(CStringTest, KeepsZeroBytesAndTrimsOnlyTrailingWhiteSpace)
{
    // Nine bytes with a zero at index 1; a length of 9 shows the zero byte does not end the
    // string.
    CString s(std::string("a\0b \t\r\n\v\f", 9));
    EXPECT_EQ(s.GetLength(), 9);
    // The six trailing bytes (space, tab, CR, LF, VT, FF) all count as white space, so only "a\0b"
    // is left.
    s.TrimRight();
    EXPECT_EQ(s.str(), std::string("a\0b", 3));
    // Leading blanks stay: only the right end is trimmed.
    CString lead = "  x  ";
    EXPECT_EQ(lead.TrimRight().str(), "  x");
}

// Comparison is bytewise as unsigned values, so 0xC3 sorts after 'z' and CR (13) sorts before
// space (32).
TEST(CStringTest, ComparesUnsignedBytes)
{
    EXPECT_LT(_mbscmp("Zebra", "apple"), 0);  // upper case before lower case
    EXPECT_LT(_mbscmp("abc", "abcd"), 0);     // a prefix first
    EXPECT_LT(_mbscmp("", "a"), 0);           // the empty text first
    EXPECT_LT(_mbscmp("a\r\nb", "a b"), 0);   // line breaks before printable
    EXPECT_LT(_mbscmp("z", "\xC3\xA9"), 0);   // bytes above 127 after ASCII
    // Both comparisons reach past the zero byte, so the CString length, not a terminator, bounds
    // the comparison.
    EXPECT_EQ(_mbscmp(CString("a\0b", 3), CString("a\0b", 3)), 0);
    EXPECT_LT(_mbscmp(CString("a\0a", 3), CString("a\0b", 3)), 0);
    char buffer[16];
    // _itoa writes into the buffer and returns it, which is what EXPECT_STREQ reads.
    EXPECT_STREQ(_itoa(2004, buffer, 10), "2004");
    EXPECT_STREQ(_itoa(-7, buffer, 10), "-7");
}

TEST(ByteCodecTest, EveryByteSequenceSurvivesTheWayThroughQString)
{
    // Every byte value 0 to 255 in turn, so any byte the codec could alter or drop is covered.
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    const std::string samples[] = {
        all,
        "plain ASCII",
        "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\x85",    // valid UTF-8
        "\xC3\x28 \xED\xA0\x80 \xC0\xAF \xF8\x88\x80",  // invalid, surrogate, overlong
        std::string("\0\r\n\xFF", 4),
    };
    // The round trip must give back the same bytes, invalid UTF-8 included.
    for (const std::string& bytes : samples)
        EXPECT_EQ(QStringToBytes(BytesToQString(bytes)).str(), bytes);
    // Valid UTF-8 decodes to the same QString that fromUtf8 gives, so the fields show ordinary
    // text normally.
    EXPECT_EQ(BytesToQString("caf\xC3\xA9"), QString::fromUtf8("caf\xC3\xA9"));
}

class TextFileTest : public FolderTest {};

TEST_F(TextFileTest, ReadingTranslatesLineEndsAndEndsOnlyAtATrailingCtrlZMark)
{
    struct Case {
        std::string bytes;
        std::string text;
    };
    // CR LF reads as LF and a lone CR stays: in "a\r\r\nb" only the CR next to the LF pairs with
    // it, giving "a\r\nb"; in "a\x1A\x1A\r\nb\x1A" the two Ctrl-Zs before CR LF are text and only
    // the final one is the end mark.
    const Case cases[] = {
        {"A\r\nB\rC", "A\nB\rC"},
        {"a\r\r\nb", "a\r\nb"},
        {"one\x1Atwo", "one\x1Atwo"},  // a Ctrl-Z inside the text is text
        {"one\x1A\x1A", "one"},        // a trailing run of them is the end mark
        {"a\x1A\x1A\r\nb\x1A", "a\x1A\x1A\nb"},
        {"\x1A", ""},
        {"\n\r\n", "\n\n"},
        {std::string("z\0z", 3), std::string("z\0z", 3)},
    };
    for (const Case& c : cases) {
        WriteBytes("in.txt", c.bytes);
        std::string got;
        {
            CTextInStream in("in.txt");
            ASSERT_FALSE(in.fail());
            char ch;
            while (in.get(ch))
                got += ch;
        }
        EXPECT_EQ(got, c.text) << c.bytes;
    }
}

TEST_F(TextFileTest, OpeningForReadingCreatesAMissingFileAndRefusesWhatIsNoRegularFile)
{
    {
        CTextInStream in("missing.txt");
        EXPECT_FALSE(in.fail());
    }
    EXPECT_TRUE(Exists("missing.txt"));
    EXPECT_EQ(ReadBytes("missing.txt"), "");
    // Refused at once: a FIFO would wait for a writer, a device never end.
    QDir().mkdir("folder");
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    // A link to /dev/zero: opening follows it and must refuse the device behind it.
    ASSERT_EQ(::symlink("/dev/zero", "zero"), 0);
    for (const char* name : {"folder", "fifo", "zero"}) {
        CTextInStream in(name);
        EXPECT_TRUE(in.fail()) << name;
    }
}

// An addition that fails part-way leaves the file as it was, so what is
// appended next follows the last whole addition; where it cannot be cut
// off, nothing more is appended.
TEST_F(TextFileTest, AFailedAppendIsCutOffAgain)
{
    struct Case {
        const char* name;
        std::vector<WriteFault> faults;  // a write fault counts the file's bytes
        std::string bytes;               // after "one", the failed "two", then "three"
        bool broken;
        const char* why;  // the failure told
    };
    // A write fault at 5 stops once the file holds "onetw"; cutting back to 3 bytes lets "three"
    // follow, giving "onethree" and a size of 8. With the truncate failing too, "onetw" stays, the
    // file is broken and Size still reports the 3 bytes of the last whole addition.
    const Case cases[] = {
        {"a write stopped part-way", {{WriteStep::Write, 5, "log"}}, "onethree", false, "No space left on device (while writing the file)"},
        {"the sync failed", {{WriteStep::Sync, 0, "log"}}, "onethree", false, "Input/output error (while making the file durable)"},
        {"a write stopped part-way, not cut off",
         {{WriteStep::Write, 5, "log"}, {WriteStep::Truncate, 0, "log"}},
         "onetw",
         true,
         "No space left on device (while writing the file)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove("log");
        AppendFile file;
        ASSERT_TRUE(file.Create("log"));
        ASSERT_TRUE(file.Append("one"));
        // Clears faults left by earlier cases so that only this case's list applies to the "two"
        // append.
        AfxSetWriteFault(std::nullopt);
        for (const WriteFault& fault : c.faults)
            AfxAddWriteFault(fault);
        EXPECT_FALSE(file.Append("two"));
        EXPECT_EQ(file.Failure().Text(), c.why);
        AfxSetWriteFault(std::nullopt);
        EXPECT_EQ(file.Append("three"), !c.broken);
        EXPECT_EQ(file.Broken(), c.broken);
        EXPECT_EQ(file.Size(), c.broken ? 3 : 8);
        EXPECT_EQ(ReadBytes("log"), c.bytes);
    }
}

TEST_F(TextFileTest, WritingReplacesTheFileOnlyWhenClosedSuccessfully)
{
    WriteBytes("out.txt", "old contents, longer than the new");
    {
        CTextOutStream out("out.txt");
        ASSERT_FALSE(out.fail());
        // LF becomes CR LF and an existing CR is kept, so "y\r\n" is written as "y\r\r\n", which
        // the reader turns back into "y\r\n".
        out.write("x\ny\r\n");
        out.write("\n");
        EXPECT_EQ(ReadBytes("out.txt"), "old contents, longer than the new");  // not yet
        EXPECT_TRUE(out.close());
    }
    EXPECT_EQ(ReadBytes("out.txt"), "x\r\ny\r\r\n\r\n");
    {
        CTextOutStream abandoned("out.txt");
        abandoned.write("never");
    }  // destroyed without close: the old file stays, no temporary is left
    EXPECT_EQ(ReadBytes("out.txt"), "x\r\ny\r\r\n\r\n");
    // Only out.txt is listed, so the abandoned stream left no temporary file.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"out.txt"});
    QDir().mkdir("folder");
    // A folder cannot be opened for writing, and close then reports failure.
    CTextOutStream folder("folder");
    EXPECT_TRUE(folder.fail());
    EXPECT_FALSE(folder.close());
}

class FieldTest : public DiaryTest {};

TEST_F(FieldTest, FieldsGiveBackExactlyTheBytesTheyShow)
{
    Open();
    Show();
    // Invalid UTF-8, mixed line ends, a text of 100003 characters and an embedded zero byte.
    const std::string samples[] = {
        "caf\xC3\xA9 \xFF\xFE not UTF-8 \xC3",
        "lone\rCR and lone\nLF and\r\nCR LF",
        std::string(100000, 'x') + "end",
        std::string("with\0zero", 9),
    };
    for (const std::string& bytes : samples) {
        SetFields("2004-07-09", bytes, bytes);
        QApplication::processEvents();  // the widgets now show the texts
        // Emptied first, so the values checked below can only have come back from the widgets.
        dlg->m_strTitle.Empty();
        dlg->m_strText.Empty();
        dlg->UpdateData(TRUE);
        EXPECT_EQ(dlg->m_strTitle.str(), bytes);
        EXPECT_EQ(dlg->m_strText.str(), bytes);
        // Shown whole: no cut at 32767 characters.
        auto* title = qobject_cast<QLineEdit*>(Control(IDC_TITLE));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), BytesToQString(bytes));
    }
}

TEST_F(FieldTest, TypedTextComesBackAsUtf8WithCrLfLineBreaks)
{
    Open();
    Show();
    SetFields("", "", "");
    QApplication::processEvents();
    TypeText(Control(IDC_TITLE), QString::fromUtf8("Caf\xC3\xA9"));
    QWidget* text = Control(IDC_TEXT);
    text->setFocus();
    QTest::keyClicks(text, "one");
    // Return in the multi-line field is read back as CR LF, giving "one\r\ntwo".
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, "two");
    dlg->UpdateData(TRUE);
    EXPECT_EQ(dlg->m_strTitle.str(), "Caf\xC3\xA9");
    EXPECT_EQ(dlg->m_strText.str(), "one\r\ntwo");
    EXPECT_TRUE(Control(IDC_TEXT)->hasFocus());
    // Tab moves the focus instead of inserting a tab, so the Text field's value is unchanged.
    QTest::keyClick(text, Qt::Key_Tab);  // Tab leaves the Text field
    EXPECT_FALSE(Control(IDC_TEXT)->hasFocus());
    EXPECT_EQ(dlg->m_strText.str(), "one\r\ntwo");
}
