#include "platform/ui/ListBulkInsert.h"

#include <QFont>

#include "platform/ui/CListCtrl.h"
#include "platform/ui/ListModel.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TextWidth.h"

namespace {

constexpr std::size_t kBatch = 1024;     // rows handed to the second thread at once
constexpr std::size_t kMostWaiting = 4;  // batches waiting before the main thread measures its own

void Count(std::vector<int>& counts, int width)
{
    if (width >= static_cast<int>(counts.size()))
        counts.resize(static_cast<std::size_t>(width) + 1, 0);
    ++counts[static_cast<std::size_t>(width)];
}

}  // namespace

ListBulkInsert::ListBulkInsert(CListCtrl& list, std::shared_ptr<std::string> buffer,
                               std::function<void()> beforeMeasuring)
    : m_view(list.View())
{
    if (!m_view) {
        if (beforeMeasuring)
            beforeMeasuring();
        return;
    }
    m_model = m_view->Model();
    m_columns = m_model->ColumnCount();
    m_mainCounts.resize(static_cast<std::size_t>(m_columns));
    m_workerCounts.resize(static_cast<std::size_t>(m_columns));
    if (m_model->m_shared != buffer) {
        // Rows of another buffer keep their texts; this one is shared now.
        if (m_model->m_shared)
            m_model->MakeAllOwned();
        m_model->m_shared = std::move(buffer);
        m_model->m_sharedFree = 0;
    }
    m_batch.reserve(kBatch);
    m_worker = std::thread([this, before = std::move(beforeMeasuring), font = m_view->CellFont()] { Work(before, font); });
}

ListBulkInsert::~ListBulkInsert()
{
    {
        const std::lock_guard lock(m_mutex);
        m_bDone = true;
        m_waiting.clear();
    }
    m_ready.notify_all();
    if (m_worker.joinable())
        m_worker.join();
}

void ListBulkInsert::Work(const std::function<void()>& beforeMeasuring, const QFont& font)
{
    try {
        if (beforeMeasuring)
            beforeMeasuring();
        TextWidthMeter meter(font);
        for (;;) {
            std::vector<Handle> rows;
            {
                std::unique_lock lock(m_mutex);
                m_ready.wait(lock, [this] { return !m_waiting.empty() || m_bDone; });
                if (m_waiting.empty())
                    break;
                rows = std::move(m_waiting.front());
                m_waiting.pop_front();
            }
            Measure(rows, m_workerCounts, meter);
        }
    } catch (...) {
        const std::lock_guard lock(m_mutex);
        m_failure = std::current_exception();
    }
}

void ListBulkInsert::Measure(const std::vector<Handle>& rows, Counts& counts, TextWidthMeter& meter) const
{
    // Shared rows only: their texts are in the buffer, which no one moves.
    for (const Handle handle : rows) {
        for (int c = 0; c < m_columns; ++c)
            Count(counts[static_cast<std::size_t>(c)], ListView::CellWidth(meter, m_model->Text(handle, c)));
    }
}

void ListBulkInsert::AddTop(const std::string_view* cells)
{
    if (!m_model)
        return;
    const Handle handle = m_model->PlaceRow(cells);
    m_rows.push_front(handle);
    if (ListModel::IsOwned(handle)) {
        // A copied row is measured here: its block may move while the list grows.
        Measure({handle}, m_mainCounts, m_view->Meter());
        return;
    }
    m_batch.push_back(handle);
    if (m_batch.size() >= kBatch)
        Submit(true);
}

void ListBulkInsert::Submit(bool mayMeasure)
{
    if (m_batch.empty())
        return;
    bool mine = false;
    {
        const std::lock_guard lock(m_mutex);
        // The second thread is behind (or still at its first work): the
        // main thread measures this batch itself.
        mine = mayMeasure && m_waiting.size() >= kMostWaiting;
        if (!mine)
            m_waiting.push_back(std::move(m_batch));
    }
    if (mine)
        Measure(m_batch, m_mainCounts, m_view->Meter());
    else
        m_ready.notify_one();
    m_batch.clear();
    m_batch.reserve(kBatch);
}

void ListBulkInsert::Finish()
{
    if (m_bFinished || !m_model)
        return;
    m_bFinished = true;
    Submit(false);
    {
        const std::lock_guard lock(m_mutex);
        m_bDone = true;
    }
    m_ready.notify_all();
    // The index while the second thread measures, then a hand with that.
    if (m_model->m_keyColumns > 0) {
        m_model->m_index.Reserve(m_model->m_index.Size() + m_rows.size());
        for (const Handle handle : m_rows)
            m_model->IndexRow(handle);
    }
    for (;;) {
        std::vector<Handle> rows;
        {
            const std::lock_guard lock(m_mutex);
            if (m_waiting.empty())
                break;
            rows = std::move(m_waiting.back());
            m_waiting.pop_back();
        }
        Measure(rows, m_mainCounts, m_view->Meter());
    }
    m_worker.join();
    if (m_failure) {
        for (const Handle handle : m_rows)
            m_model->UnindexRow(handle);
        std::rethrow_exception(m_failure);
    }
    for (std::size_t c = 0; c < m_mainCounts.size(); ++c) {
        std::vector<int>& into = m_mainCounts[c];
        const std::vector<int>& from = m_workerCounts[c];
        if (from.size() > into.size())
            into.resize(from.size(), 0);
        for (std::size_t width = 0; width < from.size(); ++width)
            into[width] += from[width];
    }
    m_model->InsertPlaced(std::move(m_rows), m_mainCounts);
}
