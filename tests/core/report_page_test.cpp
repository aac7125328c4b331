// The report page of a long list (made in two halves at once) is the page
// the plain way gives: every row through the entry template in order, each
// placeholder replaced in turn, and a page over the limit refused wherever
// the row that makes it too large stands.
#include <string>
#include <vector>

#include "CoreSupport.h"
#include "report/ReportPage.h"

namespace {

struct Row {
    std::string date, title, text;
};

std::vector<Row> LongList(int count)
{
    const char* const texts[] = {"Café in Zürich\r\nthen the train", "Ωραία μέρα 🌞", "", "plain words",
                                 "line one\r\n\r\nline three"};
    std::vector<Row> rows;
    for (int i = 0; i < count; ++i) {
        Row row{"2024-01-" + std::to_string(10 + i % 20), "Title " + std::to_string(i), texts[i % 5]};
        // A title holding a later placeholder gets it replaced too.
        if (i % 997 == 0)
            row.title = "see #TEXT#";
        rows.push_back(row);
    }
    return rows;
}

// The page the plain way: one row at a time, one placeholder after another.
std::string PlainPage(const std::string& outside, const std::string& inside, const std::vector<Row>& rows,
                      const std::string& footer)
{
    CString entries;
    for (const Row& row : rows) {
        CString piece(inside);
        CString text(row.text);
        text.Replace("\r\n", "<br>");
        piece.Replace("#TITLE#", row.title);
        piece.Replace("#DATE#", row.date);
        piece.Replace("#ENTRY#", text.view());
        piece.Replace("#TEXT#", text.view());
        entries += piece;
    }
    entries += CString(footer);
    CString page(outside);
    page.Replace("#DATA#", entries.view());
    page.Replace("#COUNT#", std::to_string(rows.size()));
    return page.str();
}

std::string Joined(const ReportPage& page)
{
    std::string bytes;
    for (const CString& part : page.parts)
        bytes += part.str();
    return bytes;
}

ReportRows Over(const std::vector<Row>& list)
{
    ReportRows rows;
    rows.count = static_cast<int>(list.size());
    rows.row = [&list](int i) {
        const Row& row = list[static_cast<std::size_t>(i)];
        return ReportRowTexts{row.date, row.title, row.text};
    };
    return rows;
}

}  // namespace

TEST(ReportPageTest, ALongListGivesThePlainPageInOrder)
{
    const std::string footer = "<tr><td>end</td></tr>";
    for (const int count : {3, 20000, 45001}) {
        std::vector<Row> list = LongList(count);
        // "#COUNT#" in two rows that meet where the list is cut in two.
        list[static_cast<std::size_t>(count / 2 - 1)].text = "a #COU";
        list[static_cast<std::size_t>(count / 2)].date = "NT# b";
        for (const std::string inside : {"<tr><td>#DATE#</td><td>#TITLE#</td><td>#TEXT#</td></tr>\n", "#DATE##TEXT#"}) {
            for (const std::string outside : {"<html>#COUNT# entries<table>#DATA#</table></html>",
                                              "<p>#DATA#</p><p>again: #DATA#</p> #COUNT#"}) {
                ReportPage page;
                ASSERT_TRUE(MakeReportPage(outside, inside, Over(list), count, footer, std::int64_t(1) << 30, page))
                    << count;
                EXPECT_TRUE(Joined(page) == PlainPage(outside, inside, list, footer)) << count << " rows, " << outside;
            }
        }
    }
}

TEST(ReportPageTest, APageOverTheLimitIsRefusedWhereverTheLargeRowStands)
{
    const std::string inside = "<p>#TEXT# #TEXT#</p>";
    const std::string outside = "#DATA#";
    for (const int large : {5, 39000}) {
        std::vector<Row> list = LongList(40000);
        ReportPage fits;
        ASSERT_TRUE(MakeReportPage(outside, inside, Over(list), 40000, "", std::int64_t(64) << 20, fits));
        // Each half within the limit, both together one byte over it.
        ReportPage page;
        std::int64_t exact = 0;
        for (const CString& part : fits.parts)
            exact += part.GetLength();
        EXPECT_TRUE(MakeReportPage(outside, inside, Over(list), 40000, "", exact, page));
        EXPECT_FALSE(MakeReportPage(outside, inside, Over(list), 40000, "", exact - 1, page));
        page.parts = {CString("before")};
        list[static_cast<std::size_t>(large)].text = std::string(std::size_t(40) << 20, 'x');
        EXPECT_FALSE(MakeReportPage(outside, inside, Over(list), 40000, "", std::int64_t(64) << 20, page)) << large;
        EXPECT_EQ(Joined(page), "before");
    }
}
