// Rows that point into the file read at start: through every edit, a sort,
// a journal's replay and the save they behave as rows of their own would;
// their widths, measured on a second thread, equal the main thread's; and
// the index of dates and titles that Add asks follows every change.
#include <thread>

#include <QApplication>

#include "diary/DiaryFormat.h"
#include "diary/DiaryRows.h"
#include "diary/EditJournal.h"
#include "platform/io/Sha256.h"
#include "platform/ui/ListView.h"
#include "TestSupport.h"

namespace {

// Entries that the in-place reader must get right (top row first): line
// breaks, bytes that are not UTF-8, empty cells, "<br>" in a title, a
// title whose trailing blanks push its text too far away to point at.
const std::vector<std::vector<std::string>> kEntries = {
    {"2004-07-14", "Breaks", "one\r\ntwo\r\n\r\nthree"},
    {"2004-07-13", "caf\xC3\xA9 \xFF\xFE", "not \xC3\x28 UTF-8 \xF0\x9F\x93\x85"},
    {"2004-07-12", "", ""},
    {"2004-07-11", "Title <br> kept", "ends with a break\r\n"},
    {"2004-07-10", "Far", "text"},
    {"2004-07-09", "Dentist", "Check-up"},
};

// "vl.dat" as the writer makes it for entries given top row first.
std::string WrittenFile(const std::vector<std::vector<std::string>>& topFirst)
{
    std::string lines(kDiaryCreatorLine);
    for (auto it = topFirst.rbegin(); it != topFirst.rend(); ++it)
        AppendDiaryRecord(lines, (*it)[0], (*it)[1], (*it)[2]);
    std::string bytes;
    for (const char c : lines)
        bytes += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return bytes;
}

// The file of kEntries as the writer makes it, but for 300 blanks after the
// title "Far" (the reader trims them).
std::string EntriesFile()
{
    std::string bytes = WrittenFile(kEntries);
    const std::size_t far = bytes.find("TITLE=Far\r\n") + 9;
    bytes.insert(far, std::string(300, ' '));
    return bytes;
}

DiaryRows Reference(const std::vector<std::vector<std::string>>& topFirst)
{
    DiaryRows rows;
    for (auto it = topFirst.rbegin(); it != topFirst.rend(); ++it)
        rows.InsertTop((*it)[0], (*it)[1], (*it)[2]);
    return rows;
}

std::vector<std::string> RowsOf(const DiaryRows& rows)
{
    std::vector<std::string> out;
    for (int i = 0; i < rows.RowCount(); ++i)
        out.push_back(rows.Row(i).strDate.str() + "|" + rows.Row(i).strTitle.str() + "|" + rows.Row(i).strText.str());
    return out;
}

std::vector<std::vector<std::string>> EntriesOf(const DiaryRows& rows)
{
    std::vector<std::vector<std::string>> out;
    for (int i = 0; i < rows.RowCount(); ++i)
        out.push_back({rows.Row(i).strDate.str(), rows.Row(i).strTitle.str(), rows.Row(i).strText.str()});
    return out;
}

}  // namespace

class SharedRowsTest : public DiaryTest {
protected:
    void Update(int row, const std::string& title)
    {
        dlg->m_list.SetSelectionMark(row);
        dlg->CopyRowToFields(row);
        dlg->m_strTitle = title;
        dlg->UpdateData(FALSE);
        dlg->OnUpdate();
    }
    void Remove(int row)
    {
        dlg->m_list.SetSelectionMark(row);
        dlg->OnRemove();
    }
    void Add(const std::string& date, const std::string& title, const std::string& text)
    {
        SetFields(date, title, text);
        dlg->OnAdd();
    }
    // Every row's date and title is found; keys that are not there are not.
    void ExpectIndexMatches(const DiaryRows& reference, const std::vector<std::vector<std::string>>& gone)
    {
        for (int i = 0; i < reference.RowCount(); ++i) {
            const DiaryEntryText& row = reference.Row(i);
            EXPECT_TRUE(dlg->m_list.HasItemWithKey({row.strDate.view(), row.strTitle.view()})) << row.strTitle.str();
            EXPECT_FALSE(dlg->m_list.HasItemWithKey({row.strDate.view(), row.strTitle.str() + "x"}));
        }
        for (const auto& key : gone)
            EXPECT_EQ(dlg->m_list.HasItemWithKey({key[0], key[1]}) == TRUE, reference.HasDateAndTitle(key[0], key[1]))
                << key[1];
    }
};

TEST_F(SharedRowsTest, SurviveEditsSortingAndTheSave)
{
    const std::string file = EntriesFile();
    WriteBytes("vl.dat", file);
    DiaryRows reference = Reference(kEntries);
    Open();
    EXPECT_EQ(Rows(), RowsOf(reference));
    EXPECT_TRUE(boxes.shown.empty());
    // The rows point into one copy of the file: their dates lie as far
    // apart as in the file (but for "Far", whose text is too far from its
    // title and was copied).
    const ListView* view = dlg->m_list.View();
    const auto inFile = [&](int row) { return file.find("DATE=" + kEntries[static_cast<std::size_t>(row)][0]) + 5; };
    for (int row : {0, 1, 2, 3})
        EXPECT_EQ(view->ItemText(row, 0).data() - view->ItemText(5, 0).data(), inFile(row) - inFile(5)) << row;

    Update(1, "changed");  // a row that pointed into the file gets texts of its own
    reference.SetRow(1, reference.Row(1).strDate, "changed", reference.Row(1).strText);
    for (int column : {2, 0, 1, 1}) {  // the last click reverses
        dlg->SortByColumn(column);
        SortRowsByColumn(reference, column);
        EXPECT_EQ(Rows(), RowsOf(reference)) << "column " << column;
    }
    Remove(2);
    reference.RemoveRow(2);
    Add("2004-07-15", "Added", "new\r\nline");
    reference.InsertTop("2004-07-15", "Added", "new\r\nline");
    EXPECT_EQ(Rows(), RowsOf(reference));
    Close();
    EXPECT_EQ(ReadBytes("vl.dat"), WrittenFile(EntriesOf(reference)));
}

TEST_F(SharedRowsTest, ARowWithBreaksIsShownAsOneLineAndSavedWithBr)
{
    WriteBytes("vl.dat", WrittenFile({{"2004-07-12", "Trip <br>", "Train at nine.\r\nBack on Sunday."}}));
    Open();
    EXPECT_EQ(dlg->m_list.GetItemText(0, 2).str(), "Train at nine.\r\nBack on Sunday.");
    const QModelIndex text = dlg->m_list.View()->model()->index(0, 2);
    EXPECT_EQ(text.data().toString(), QString::fromUtf8("Train at nine.\u21B5Back on Sunday."));
    EXPECT_EQ(dlg->m_list.GetItemText(0, 1).str(), "Trip <br>");
    ClickRow(0);
    EXPECT_EQ(Field(IDC_TEXT).str(), "Train at nine.\r\nBack on Sunday.");
    Add("2004-07-13", "Next", "");  // something to save
    Close();
    EXPECT_EQ(ReadBytes("vl.dat"), "CREATOR=VL 1.0\r\nDATE=2004-07-12\r\nTITLE=Trip <br>\r\n"
                                   "TEXT=Train at nine.<br>Back on Sunday.\r\n\r\n"
                                   "DATE=2004-07-13\r\nTITLE=Next\r\nTEXT=\r\n");
}

TEST_F(SharedRowsTest, TheIndexOfDatesAndTitlesFollowsEveryEditAndAReplay)
{
    // A journal left behind: the replay adds, changes and removes rows.
    const std::string file = EntriesFile();
    WriteBytes("vl.dat", file);
    const std::vector<JournalEdit> edits = {
        {JournalEdit::Add, 0, 0, "2004-07-20", "Replayed", "r"},
        {JournalEdit::Update, 3, 0, "2004-07-21", "Moved", "m"},
        {JournalEdit::Remove, 5, 0, {}, {}, {}},
        {JournalEdit::ColumnClick, 0, 1, {}, {}, {}},
        {JournalEdit::Remove, 0, 0, {}, {}, {}},
    };
    std::string journal = JournalHeader({static_cast<std::int64_t>(file.size()), Sha256::Of(file)});
    for (const JournalEdit& edit : edits)
        journal += JournalRecord(edit);
    WriteBytes("vl.dat.journal", journal);
    DiaryRows reference = Reference(kEntries);
    ASSERT_EQ(ReplayEdits(edits, reference), 5);

    Open();
    ASSERT_EQ(Rows(), RowsOf(reference));
    std::vector<std::vector<std::string>> gone;
    for (const auto& entry : kEntries)
        gone.push_back(entry);
    ExpectIndexMatches(reference, gone);

    Update(0, "Renamed");
    gone.push_back({reference.Row(0).strDate.str(), reference.Row(0).strTitle.str()});
    reference.SetRow(0, reference.Row(0).strDate, "Renamed", reference.Row(0).strText);
    ExpectIndexMatches(reference, gone);

    dlg->SortByColumn(0);
    SortRowsByColumn(reference, 0);
    gone.push_back({reference.Row(1).strDate.str(), reference.Row(1).strTitle.str()});
    Remove(1);
    reference.RemoveRow(1);
    ExpectIndexMatches(reference, gone);

    // Added twice (the second time confirmed): both rows are in the index,
    // and removing one leaves the other found.
    Add("2004-07-22", "Twice", "a");
    boxes.Answer(IDYES);
    Add("2004-07-22", "Twice", "b");
    ASSERT_EQ(dlg->m_list.GetItemCount(), reference.RowCount() + 2);
    reference.InsertTop("2004-07-22", "Twice", "a");
    reference.InsertTop("2004-07-22", "Twice", "b");
    Remove(0);
    reference.RemoveRow(0);
    EXPECT_EQ(Rows(), RowsOf(reference));
    ExpectIndexMatches(reference, gone);
}

TEST_F(SharedRowsTest, WidthsMeasuredOnASecondThreadEqualTheMainThreads)
{
    const std::string pieces[] = {
        "a",
        "ff",
        "ffi",
        " ",
        "\t",
        "\r\n",
        "caf\xC3\xA9",
        "e\xCC\x81",
        "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1",
        "\xE6\x9D\xB1\xE4\xBA\xAC",
        "\xF0\x9F\x93\x85",
        "\xE2\x9D\xA4\xEF\xB8\x8F",
        "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA",
        "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7",
        "\xFF",
        "AV",
        "Wolf",
        std::string(300, 'x'),
    };
    unsigned seed = 11;
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    std::vector<std::vector<std::string>> entries;
    for (int i = 0; i < 5000; ++i) {
        std::string title, text;
        for (int k = 1 + static_cast<int>(next() % 6); k > 0; --k)
            title += pieces[next() % std::size(pieces)];
        for (int k = 1 + static_cast<int>(next() % 40); k > 0; --k)
            text += pieces[next() % std::size(pieces)];
        entries.push_back({"2004-07-" + std::to_string(10 + i % 20), title, text});
    }

    // A meter of the same font on another thread measures as this one does.
    Open();
    ListView* view = dlg->m_list.View();
    std::vector<double> there;
    std::thread([&, font = view->CellFont()] {
        TextWidthMeter meter(font);
        for (const auto& entry : entries)
            there.push_back(meter.Advance(entry[2]));
    }).join();
    TextWidthMeter here(view->CellFont());
    for (std::size_t i = 0; i < entries.size(); ++i)
        ASSERT_EQ(here.Advance(entries[i][2]), there[i]) << entries[i][2];
    Close();

    // Loaded (widths counted on both threads), then with the widest rows
    // removed one by one (their widths measured again on this one): the
    // counts always give what a full measurement gives.
    WriteBytes("vl.dat", WrittenFile(entries));
    Open();
    view = dlg->m_list.View();
    ASSERT_EQ(view->GetItemCount(), 5000);
    for (int round = 0; round < 3; ++round) {
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(view->WidestCell(c), view->MeasureWidestCell(c)) << "column " << c << " round " << round;
        int widest = 0;
        for (int r = 0, most = -1; r < view->GetItemCount(); ++r) {
            const int width = view->Meter().MeasureWhole(view->ItemText(r, 2));
            if (width > most) {
                most = width;
                widest = r;
            }
        }
        dlg->m_list.DeleteItem(widest);
    }
}
