// Rows put into a list in bulk from one buffer (a file read whole): a row's
// cells stay views into the buffer, which the list keeps alive from then on.
// The list may write into the buffer between a row's cells: each cell needs
// five bytes before it that belong to no cell (of this row or an earlier
// one), and the cells must come in the order of the buffer; a row whose
// cells do not lie so is copied. The cells' widths are measured on a second
// thread meanwhile (with a meter and a font of its own), the main thread
// lending a hand when it gets ahead; the rows reach the list, and its view,
// in one insertion at Finish.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class CListCtrl;
class ListModel;
class ListView;
class TextWidthMeter;
class QFont;

class ListBulkInsert {
public:
    // `beforeMeasuring` runs on the second thread first: work of the caller's
    // that the rows' order does not matter to.
    ListBulkInsert(CListCtrl& list, std::shared_ptr<std::string> buffer, std::function<void()> beforeMeasuring = {});
    ~ListBulkInsert();
    ListBulkInsert(const ListBulkInsert&) = delete;
    ListBulkInsert& operator=(const ListBulkInsert&) = delete;

    // The next row, given as one view per column; it goes above the rows
    // given before it.
    void AddTop(const std::string_view* cells);
    // Waits for the second thread and puts the rows in at the top of the
    // list, measured and indexed. Rethrows what the second thread threw.
    void Finish();

private:
    using Handle = std::uint32_t;
    using Counts = std::vector<std::vector<int>>;  // per column, cells by width
    void Measure(const std::vector<Handle>& rows, Counts& counts, TextWidthMeter& meter) const;
    void Submit(bool mayMeasure);
    void Work(const std::function<void()>& beforeMeasuring, const QFont& font);

    ListView* m_view = nullptr;
    ListModel* m_model = nullptr;
    int m_columns = 0;
    std::deque<Handle> m_rows;  // top first
    std::vector<Handle> m_batch;
    Counts m_mainCounts;
    Counts m_workerCounts;

    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<std::vector<Handle>> m_waiting;
    bool m_bDone = false;
    std::exception_ptr m_failure;
    std::thread m_worker;
    bool m_bFinished = false;
};
