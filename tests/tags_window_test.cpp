// The Tags window: the system menu's item, the tags with their counts,
// sorting and filtering, tags chosen found through Find, and a rename made
// as one journaled edit.
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "app/EntryFinder.h"
#include "app/TagsPanel.h"
#include "diary/EditJournal.h"
#include "platform/ui/TextPrompt.h"
#include "TestSupport.h"

namespace {

// Top row first.
const std::vector<std::vector<std::string>> kRows = {
    {"2026-03-05", "#Walk in the park", "with the dog"},
    {"2026-03-04", "Rain", "#rain all day<br>#walk later"},
    {"2026-03-03", "Hills", "#hike and #walk"},
    {"2026-03-02", "Dentist", "C# and #2026"},
    {"2026-03-01", "Storm", "#rain #wind"},
};

// Turns the window's CString names into std::string, so a whole list compares in one EXPECT_EQ and
// prints readably when it fails.
std::vector<std::string> Names(const std::vector<CString>& names)
{
    std::vector<std::string> out;
    for (const CString& name : names)
        out.push_back(name.str());
    return out;
}

}  // namespace

// Each test starts from the five kRows entries. The real dialog is opened and shown, so mouse
// clicks reach its widgets.
class TagsWindowTest : public DiaryTest {
protected:
    void SetUp() override
    {
        DiaryTest::SetUp();
        // Written before Open, because OnInitDialog loads vl.dat.
        WriteBytes("vl.dat", DiaryBytes(kRows));
        Open();
        Show();
    }

    CTagsWindow& Window() { return dlg->Tags().Window(); }
    // The first QTreeWidget under the Tags window; findChild gives nullptr if there is none.
    QTreeWidget* List() { return Window().Widget()->findChild<QTreeWidget*>(); }
    // Waits for the count to end; the status then.
    std::string Counted()
    {
        // The count finishes on its own while the test waits here, up to 5 s. EXPECT rather than
        // ASSERT, so on a timeout the status is still returned and compared.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !dlg->Tags().Counting(); }, 5000));
        return Window().GetStatus().str();
    }
    void Choose(const char* tag, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QList<QTreeWidgetItem*> found = List()->findItems(QString::fromUtf8(tag), Qt::MatchExactly);
        // The tag must match exactly one row. ASSERT in a void helper returns early, so no click
        // is made on a missing row.
        ASSERT_EQ(found.size(), 1) << tag;
        const QRect rect = List()->visualItemRect(found[0]);
        // Clicks the row's centre on the viewport, as a user would. Ctrl added to the click makes
        // it add to the choice.
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, modifiers, rect.center());
    }
    std::string FindStatus()
    {
        // Find reports "Searching..." until it is done, so the status is read only after it
        // changes.
        EXPECT_TRUE(QTest::qWaitFor([this] { return dlg->Finder().Window().GetStatus() != "Searching..."; }, 5000));
        return dlg->Finder().Window().GetStatus().str();
    }
};

TEST_F(TagsWindowTest, ListsSortsFiltersAndFindsTheEntriesOfTheTagsChosen)
{
    dlg->SendSysCommand(IDM_TAGS, 0);
    ASSERT_NE(Window().Widget(), nullptr);
    EXPECT_TRUE(Window().Widget()->isVisible());
    // The title "#Walk" counts under #walk, while "C#" and "#2026" count as no tag. That gives
    // #walk 3, #rain 2, #wind 1 and #hike 1.
    EXPECT_EQ(Counted(), "4 tags");
    // Most used first; a click on a heading sorts by it.
    EXPECT_EQ(Names(Window().GetShown()), (std::vector<std::string>{"#walk", "#rain", "#wind", "#hike"}));
    EXPECT_EQ(List()->topLevelItem(0)->text(1), "3");
    // Clicks 5 px into the first heading, halfway down, which sorts by name.
    QTest::mouseClick(List()->header()->viewport(), Qt::LeftButton, {},
                      QPoint(List()->header()->sectionViewportPosition(0) + 5, List()->header()->height() / 2));
    EXPECT_EQ(Names(Window().GetShown()), (std::vector<std::string>{"#hike", "#rain", "#walk", "#wind"}));
    // Filtered as the user types.
    QLineEdit* filter = Window().Widget()->findChild<QLineEdit*>();
    // "WI" matches only #wind, case-insensitively. After the backspace, "W" matches #walk and
    // #wind, still in name order.
    QTest::keyClicks(filter, "WI");
    EXPECT_EQ(Names(Window().GetShown()), (std::vector<std::string>{"#wind"}));
    QTest::keyClick(filter, Qt::Key_Backspace);
    EXPECT_EQ(Names(Window().GetShown()), (std::vector<std::string>{"#walk", "#wind"}));
    // Cleared so that Choose can find #walk again.
    filter->clear();

    // One tag chosen: Find shows it as its query and finds its entries only.
    Choose("#walk");
    EXPECT_TRUE(dlg->Finder().Window().IsOpen());
    EXPECT_EQ(dlg->Finder().Window().GetText(), "#walk");
    // #walk is in 3 entries. The first match, row 0, is selected, and F3 then moves on to row 1.
    EXPECT_EQ(FindStatus(), "1 of 3 entries");
    EXPECT_EQ(dlg->m_list.GetSelectionMark(), 0);
    dlg->OnFindNext();  // F3 goes on
    EXPECT_EQ(dlg->m_list.GetSelectionMark(), 1);
    // Several (Ctrl+click): the entries that carry all of them.
    Choose("#rain", Qt::ControlModifier);
    EXPECT_EQ(Names(Window().GetChosen()), (std::vector<std::string>{"#rain", "#walk"}));
    EXPECT_EQ(dlg->Finder().Window().GetText(), "#rain #walk");
    EXPECT_EQ(FindStatus(), "1 of 1 entry");
    EXPECT_EQ(dlg->m_list.GetSelectionMark(), 1);
    // Choosing and finding are not edits, so nothing is journaled.
    EXPECT_FALSE(Exists("vl.dat.journal"));

    // An entry added while the window is open is counted.
    SetFields("2026-03-06", "#New", "#wind again");
    dlg->OnAdd();
    EXPECT_EQ(Counted(), "5 tags");
    EXPECT_EQ(List()->findItems("#wind", Qt::MatchExactly).value(0)->text(1), "2");
    EXPECT_EQ(List()->findItems("#New", Qt::MatchExactly).size(), 1);
}

TEST_F(TagsWindowTest, RenameAsksTheNameSaysItMergesAndChangesTheEntriesAsOneEdit)
{
    dlg->SendSysCommand(IDM_TAGS, 0);
    EXPECT_EQ(Counted(), "4 tags");
    std::vector<std::string> asked;
    // The prompt is answered from this queue in order. "two words" is refused, and "#hike" asks
    // about merging and gets IDNO, since no answer is queued. "hike" is accepted without its "#"
    // once Yes is queued.
    std::deque<std::string> names = {"two words", "#hike", "hike"};
    const TextPromptHook previous =
        AfxSetTextPromptHook([&](const CString&, const CString& prompt, const CString& initial) -> std::optional<CString> {
            asked.push_back(prompt.str() + " [" + initial.str() + "]");
            const std::string name = names.front();
            names.pop_front();
            return CString(name);
        });
    // The main window's fields show the top entry, which the rename changes.
    ClickRow(0);
    Choose("#walk");
    QPushButton* rename = Window().Widget()->findChild<QPushButton*>();
    ASSERT_NE(rename, nullptr);
    // Not a tag: told, nothing changed.
    rename->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("two words is not a valid tag"), std::string::npos) << boxes.shown[0].text;
    // Answered No: nothing changed.
    rename->click();
    ASSERT_EQ(boxes.shown.size(), 2u);
    // Three entries carry #walk.
    EXPECT_EQ(boxes.shown[1].text, "#hike is a tag already: #walk will be merged into it.\n\nChange 3 entries?");
    EXPECT_EQ(Rows()[0], "2026-03-05|#Walk in the park|with the dog");
    EXPECT_FALSE(Exists("vl.dat.journal"));
    // Yes: made as one edit, one record in the journal, the list once.
    boxes.Answer(IDYES);
    rename->click();
    // Restored before the checks, so that a failing ASSERT leaves no hook pointing at this test's
    // locals.
    AfxSetTextPromptHook(previous);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0], "New name of #walk (a tag of that name already there merges with it): [#walk]");
    // Every occurrence, including the title's "#Walk", becomes "#hike". The list shows "<br>" as
    // "\r\n".
    EXPECT_EQ(Rows(), (std::vector<std::string>{"2026-03-05|#hike in the park|with the dog",
                                                "2026-03-04|Rain|#rain all day\r\n#hike later",
                                                "2026-03-03|Hills|#hike and #hike", "2026-03-02|Dentist|C# and #2026",
                                                "2026-03-01|Storm|#rain #wind"}));
    const JournalContents journal = ReadJournal(ReadBytes("vl.dat.journal"));
    // The whole rename is one Group record, not one record per entry.
    ASSERT_EQ(journal.edits.size(), 1u);
    EXPECT_EQ(journal.edits[0].kind, JournalEdit::Group);
    EXPECT_EQ(Field(IDC_TITLE).str(), "#hike in the park") << "Update would write the old tag back";
    EXPECT_EQ(Counted(), "3 tags; #walk merged into #hike: 3 entries changed");
    EXPECT_EQ(Names(Window().GetShown()), (std::vector<std::string>{"#hike", "#rain", "#wind"}));
    Close();
    // Close saves. The file keeps "<br>", and the two untouched rows are unchanged.
    EXPECT_EQ(ReadBytes("vl.dat"), DiaryBytes({{"2026-03-05", "#hike in the park", "with the dog"},
                                               {"2026-03-04", "Rain", "#rain all day<br>#hike later"},
                                               {"2026-03-03", "Hills", "#hike and #hike"},
                                               kRows[3],
                                               kRows[4]}));
}
