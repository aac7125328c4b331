#include "platform/ui/ListModel.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/ui/ByteCodec.h"
#include "platform/ui/TextWidth.h"

// ---- rows -------------------------------------------------------------------

namespace {

// A shared row's cells lie in the buffer; the five bytes before each cell
// hold its length and the distance from its end to the next cell.
constexpr std::size_t kCellHeader = 5;
constexpr std::size_t kMostGap = 255;

std::uint32_t LengthBefore(const char* cell)
{
    std::uint32_t length;
    std::memcpy(&length, cell - kCellHeader, sizeof length);
    return length;
}

std::size_t GapBefore(const char* cell)
{
    return static_cast<unsigned char>(cell[-1]);
}

}  // namespace

// The header holds, for each column, the text's length; the texts follow
// one after the other.
struct ListModel::RowBlock {
    static std::size_t HeaderSize(int columns) { return static_cast<std::size_t>(columns) * 4; }
    std::uint32_t* Lengths() { return reinterpret_cast<std::uint32_t*>(this); }
    const std::uint32_t* Lengths() const { return reinterpret_cast<const std::uint32_t*>(this); }
    const char* Bytes(int columns) const { return reinterpret_cast<const char*>(this) + HeaderSize(columns); }
    std::string_view Text(int column, int columns) const
    {
        std::size_t offset = 0;
        for (int c = 0; c < column; ++c)
            offset += Lengths()[c];
        return {Bytes(columns) + offset, Lengths()[column]};
    }
    std::size_t TotalLength(int columns) const
    {
        std::size_t total = 0;
        for (int c = 0; c < columns; ++c)
            total += Lengths()[c];
        return total;
    }

    // A block of `columns` cells from `texts`.
    static RowBlock* Make(int columns, const std::string_view* texts)
    {
        std::size_t total = 0;
        for (int c = 0; c < columns; ++c)
            total += texts[c].size();
        auto* block = static_cast<RowBlock*>(std::malloc(std::max<std::size_t>(HeaderSize(columns) + total, 8)));
        if (!block)
            throw std::bad_alloc();
        char* out = reinterpret_cast<char*>(block) + HeaderSize(columns);
        for (int c = 0; c < columns; ++c) {
            block->Lengths()[c] = static_cast<std::uint32_t>(texts[c].size());
            if (!texts[c].empty())  // an empty view may have no data at all
                std::memcpy(out, texts[c].data(), texts[c].size());
            out += texts[c].size();
        }
        return block;
    }
    static void Free(RowBlock* block) { std::free(block); }

    // Sets cell `column` when every cell after it is empty, by resizing the
    // block: the texts before it stay where they are. nullptr when the cell
    // is not the last text of the row (or `text` lies in the block itself);
    // the block is then unchanged.
    static RowBlock* SetLast(RowBlock* block, int column, int columns, std::string_view text)
    {
        for (int c = column + 1; c < columns; ++c) {
            if (block->Lengths()[c] != 0)
                return nullptr;
        }
        const char* begin = reinterpret_cast<const char*>(block);
        const std::size_t oldSize = HeaderSize(columns) + block->TotalLength(columns);
        if (text.data() >= begin && text.data() < begin + oldSize)
            return nullptr;
        const std::size_t offset = HeaderSize(columns) + block->TotalLength(columns) - block->Lengths()[column];
        auto* grown = static_cast<RowBlock*>(std::realloc(block, std::max<std::size_t>(offset + text.size(), 8)));
        if (!grown)
            throw std::bad_alloc();
        if (!text.empty())
            std::memcpy(reinterpret_cast<char*>(grown) + offset, text.data(), text.size());
        grown->Lengths()[column] = static_cast<std::uint32_t>(text.size());
        return grown;
    }
};

ListModel::ListModel(QObject* parent)
    : QAbstractTableModel(parent), m_index([this](Handle handle) { return KeyHash(handle); })
{
}

ListModel::~ListModel()
{
    for (RowBlock* block : m_owned)
        RowBlock::Free(block);
}

ListModel::Handle ListModel::Own(RowBlock* block)
{
    if (!m_freeNumbers.empty()) {
        const Handle number = m_freeNumbers.back();
        m_freeNumbers.pop_back();
        m_owned[number] = block;
        return kOwned | number;
    }
    if (m_owned.size() >= kOwned - 1) {
        RowBlock::Free(block);
        throw std::bad_alloc();
    }
    m_owned.push_back(block);
    return kOwned | static_cast<Handle>(m_owned.size() - 1);
}

void ListModel::Release(Handle handle)
{
    if (!IsOwned(handle))
        return;  // its bytes stay in the shared buffer, unused
    RowBlock*& block = Block(handle);
    RowBlock::Free(block);
    block = nullptr;
    m_freeNumbers.push_back(handle & ~kOwned);
}

std::string_view ListModel::Text(Handle handle, int column) const
{
    if (IsOwned(handle))
        return Block(handle)->Text(column, ColumnCount());
    const char* cell = m_shared->data() + handle;
    for (int c = 0; c < column; ++c)
        cell += LengthBefore(cell) + GapBefore(cell);
    return {cell, LengthBefore(cell)};
}

ListModel::Handle ListModel::PlaceRow(const std::string_view* cells)
{
    const int n = ColumnCount();
    // Shared when every cell lies in the buffer, in order, after what
    // earlier rows use, with room for its header before it.
    bool shared = m_shared && n > 0;
    const char* base = shared ? m_shared->data() : nullptr;
    const std::size_t size = shared ? m_shared->size() : 0;
    std::vector<std::size_t> starts(static_cast<std::size_t>(n));
    std::size_t used = m_sharedFree;
    for (int c = 0; shared && c < n; ++c) {
        const auto at = reinterpret_cast<std::uintptr_t>(cells[c].data());
        const auto begin = reinterpret_cast<std::uintptr_t>(base);
        if (at < begin || at - begin > size || cells[c].size() > size - (at - begin) ||
            cells[c].size() > 0xFFFFFFFFu) {
            shared = false;
            break;
        }
        const std::size_t start = at - begin;
        shared = start >= used + kCellHeader && (c == 0 ? start < kOwned : start - used <= kMostGap);
        starts[static_cast<std::size_t>(c)] = start;
        used = start + cells[c].size();
    }
    if (!shared)
        return Own(RowBlock::Make(n, cells));
    char* bytes = m_shared->data();
    for (int c = 0; c < n; ++c) {
        const std::size_t start = starts[static_cast<std::size_t>(c)];
        const auto length = static_cast<std::uint32_t>(cells[c].size());
        std::memcpy(bytes + start - kCellHeader, &length, sizeof length);
        bytes[start - 1] = static_cast<char>(
            c + 1 < n ? starts[static_cast<std::size_t>(c) + 1] - start - cells[c].size() : 0);
    }
    m_sharedFree = used;
    return static_cast<Handle>(starts[0]);
}

ListModel::Handle ListModel::Detach(Handle handle, int column, std::string_view text)
{
    const int n = ColumnCount();
    std::vector<std::string_view> texts(static_cast<std::size_t>(n));
    for (int c = 0; c < n; ++c)
        texts[static_cast<std::size_t>(c)] = c == column ? text : Text(handle, c);
    return Own(RowBlock::Make(n, texts.data()));
}

void ListModel::MakeAllOwned()
{
    for (Handle& handle : m_rows) {
        if (!IsOwned(handle))
            handle = Detach(handle, -1, {});
    }
    m_shared.reset();
    m_sharedFree = 0;
    SetKeyColumns(m_keyColumns);
}

std::uint64_t ListModel::KeyHash(Handle handle) const
{
    std::string_view key[8];
    const int n = std::min(m_keyColumns, 8);
    for (int c = 0; c < n; ++c)
        key[c] = Text(handle, c);
    return RowKeyIndex::HashKey(key, n);
}

void ListModel::IndexRow(Handle handle)
{
    if (m_keyColumns > 0)
        m_index.Insert(KeyHash(handle), handle);
}

void ListModel::UnindexRow(Handle handle)
{
    if (m_keyColumns > 0)
        m_index.Remove(KeyHash(handle), handle);
}

void ListModel::SetKeyColumns(int columns)
{
    m_keyColumns = std::clamp(columns, 0, std::min(ColumnCount(), 8));
    m_index.Clear();
    if (m_keyColumns == 0)
        return;
    m_index.Reserve(m_rows.size());
    for (const Handle handle : m_rows)
        IndexRow(handle);
}

bool ListModel::HasRowWithKey(const std::string_view* key) const
{
    const auto matches = [&](Handle handle) {
        for (int c = 0; c < m_keyColumns; ++c) {
            if (Text(handle, c) != key[c])
                return false;
        }
        return true;
    };
    if (m_keyColumns == 0)
        return false;
    return m_index.Find(RowKeyIndex::HashKey(key, m_keyColumns), matches);
}

// ---- model ------------------------------------------------------------------

int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : RowCount();
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount();
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return CellDisplayText(Cell(index.row(), index.column()));
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount())
        return {};
    return BytesToQString(Heading(section).view());
}

void ListModel::WidthCounts::Add(int width, int count)
{
    if (count <= 0)
        return;
    if (width >= static_cast<int>(cells.size()))
        cells.resize(static_cast<std::size_t>(width) + 1, 0);
    cells[static_cast<std::size_t>(width)] += count;
    total += count;
    widest = std::max(widest, width);
}

void ListModel::WidthCounts::Remove(int width)
{
    if (width < 0 || width >= static_cast<int>(cells.size()) || cells[static_cast<std::size_t>(width)] == 0)
        return;
    --cells[static_cast<std::size_t>(width)];
    --total;
    while (widest > 0 && cells[static_cast<std::size_t>(widest)] == 0)
        --widest;
}

void ListModel::BeginBatch()
{
    if (m_batch++ == 0)
        beginResetModel();
}

void ListModel::EndBatch()
{
    if (m_batch > 0 && --m_batch == 0)
        endResetModel();
}

int ListModel::InsertRow(int index, std::string_view firstCell)
{
    const int n = RowCount();
    if (index < 0 || index > n)
        index = n;
    const int columns = ColumnCount();
    std::vector<std::string_view> texts(static_cast<std::size_t>(columns));
    if (columns > 0)
        texts[0] = firstCell;
    const Handle handle = Own(RowBlock::Make(columns, texts.data()));
    const int emptyWidth = Width({});
    const int firstWidth = Width(firstCell);
    ++m_version;
    if (!m_batch)
        beginInsertRows(QModelIndex(), index, index);
    if (index == 0)
        m_rows.push_front(handle);
    else
        m_rows.insert(m_rows.begin() + index, handle);
    for (int c = 0; c < columns; ++c)
        m_widthCounts[static_cast<std::size_t>(c)].Add(c == 0 ? firstWidth : emptyWidth, 1);
    IndexRow(handle);
    if (!m_batch)
        endInsertRows();
    return index;
}

bool ListModel::DeleteRow(int index)
{
    if (index < 0 || index >= RowCount())
        return false;
    ++m_version;
    const Handle handle = m_rows[static_cast<std::size_t>(index)];
    for (int c = 0; c < ColumnCount(); ++c)
        m_widthCounts[static_cast<std::size_t>(c)].Remove(Width(Text(handle, c)));
    UnindexRow(handle);
    if (!m_batch)
        beginRemoveRows(QModelIndex(), index, index);
    m_rows.erase(m_rows.begin() + index);
    Release(handle);
    if (!m_batch)
        endRemoveRows();
    return true;
}

bool ListModel::SetCell(int row, int column, std::string_view text)
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
        return false;
    ++m_version;
    const int n = ColumnCount();
    Handle& handle = m_rows[static_cast<std::size_t>(row)];
    WidthCounts& counts = m_widthCounts[static_cast<std::size_t>(column)];
    const int oldWidth = Width(Text(handle, column));
    // The index finds a row by its key and its handle: either may change.
    const bool rekey = column < m_keyColumns || !IsOwned(handle);
    const std::uint64_t oldKey = rekey && m_keyColumns > 0 ? KeyHash(handle) : 0;
    const Handle oldHandle = handle;
    // The counts may grow their table: first, so that a failure changes nothing.
    counts.Add(Width(text), 1);
    // Then the cell's new block; should its allocation fail, the row is
    // unchanged, and so are its index entry and (once taken back) the counts.
    try {
        if (!IsOwned(handle)) {
            // A shared row changed becomes a row of its own.
            handle = Detach(handle, column, text);
        } else if (RowBlock* grown = RowBlock::SetLast(Block(handle), column, n, text)) {
            // Filling a row from the left (as Add does) grows its block in
            // place: no copy of the row, no hole left behind in the heap.
            Block(handle) = grown;
        } else {
            RowBlock*& block = Block(handle);
            std::vector<std::string_view> texts(static_cast<std::size_t>(n));
            for (int c = 0; c < n; ++c)
                texts[static_cast<std::size_t>(c)] = c == column ? text : block->Text(c, n);
            RowBlock* replaced = RowBlock::Make(n, texts.data());
            RowBlock::Free(block);
            block = replaced;
        }
    } catch (...) {
        counts.Remove(Width(text));
        throw;
    }
    counts.Remove(oldWidth);
    if (rekey && m_keyColumns > 0) {
        m_index.Remove(oldKey, oldHandle);
        IndexRow(handle);
    }
    ChangesPending(row, row);
    return true;
}

bool ListModel::SwapRows(int rowA, int rowB)
{
    if (rowA < 0 || rowB < 0 || rowA >= RowCount() || rowB >= RowCount())
        return false;
    ++m_version;
    std::swap(m_rows[static_cast<std::size_t>(rowA)], m_rows[static_cast<std::size_t>(rowB)]);
    ChangesPending(std::min(rowA, rowB), std::max(rowA, rowB));
    return true;
}

void ListModel::InsertPlaced(std::deque<Handle>&& rows, const std::vector<std::vector<int>>& widths)
{
    if (rows.empty())
        return;
    ++m_version;
    if (!m_batch)
        beginInsertRows(QModelIndex(), 0, static_cast<int>(rows.size()) - 1);
    if (m_rows.empty())
        m_rows.swap(rows);
    else
        m_rows.insert(m_rows.begin(), rows.begin(), rows.end());
    for (std::size_t c = 0; c < widths.size() && c < m_widthCounts.size(); ++c) {
        for (std::size_t width = 0; width < widths[c].size(); ++width)
            m_widthCounts[c].Add(static_cast<int>(width), widths[c][width]);
    }
    if (!m_batch)
        endInsertRows();
}

void ListModel::ChangesPending(int top, int bottom)
{
    // One report for a run of changes (a sort rewrites every row), covering
    // the rows they touched.
    if (!m_bChangePending) {
        m_bChangePending = true;
        m_changedTop = top;
        m_changedBottom = bottom;
        QMetaObject::invokeMethod(
            this, [this] { ReportChanges(); }, Qt::QueuedConnection);
        return;
    }
    m_changedTop = std::min(m_changedTop, top);
    m_changedBottom = std::max(m_changedBottom, bottom);
}

void ListModel::ReportChanges()
{
    m_bChangePending = false;
    if (RowCount() == 0 || ColumnCount() == 0)
        return;
    // Rows inserted or deleted since then may have moved the range: keep it
    // within the list.
    const int top = std::clamp(m_changedTop, 0, RowCount() - 1);
    const int bottom = std::clamp(m_changedBottom, top, RowCount() - 1);
    emit dataChanged(index(top, 0), index(bottom, ColumnCount() - 1), {Qt::DisplayRole});
}

std::string_view ListModel::Cell(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
        return {};
    // Rows are apart in memory: passes over the list (a search, a sort, the
    // report) wait on memory, so the row a few on is fetched early.
    constexpr int kAhead = 8;
    if (row + kAhead < RowCount()) {
        const Handle ahead = m_rows[static_cast<std::size_t>(row + kAhead)];
        __builtin_prefetch(IsOwned(ahead) ? static_cast<const void*>(Block(ahead))
                                          : static_cast<const void*>(m_shared->data() + ahead - kCellHeader));
    }
    return Text(m_rows[static_cast<std::size_t>(row)], column);
}

void ListModel::InsertColumn(int index, const CString& heading, int format)
{
    const int n = ColumnCount();
    if (index < 0 || index > n)
        index = n;
    beginInsertColumns(QModelIndex(), index, index);
    MakeAllOwned();
    for (Handle handle : m_rows) {
        RowBlock*& block = Block(handle);
        std::vector<std::string_view> texts;
        for (int c = 0; c < n; ++c) {
            if (c == index)
                texts.emplace_back();
            texts.push_back(block->Text(c, n));
        }
        if (index == n)
            texts.emplace_back();
        RowBlock* replaced = RowBlock::Make(n + 1, texts.data());
        RowBlock::Free(block);
        block = replaced;
    }
    m_headings.insert(m_headings.begin() + index, heading);
    m_formats.insert(m_formats.begin() + index, format);
    m_widthCounts.insert(m_widthCounts.begin() + index, WidthCounts());
    m_widthCounts[static_cast<std::size_t>(index)].Add(Width({}), RowCount());
    SetKeyColumns(m_keyColumns);
    endInsertColumns();
}

void ListModel::SetMeasure(Measure measure)
{
    m_measure = std::move(measure);
    const int n = ColumnCount();
    for (auto& counts : m_widthCounts)
        counts = WidthCounts();
    for (const Handle handle : m_rows) {
        for (int c = 0; c < n; ++c)
            m_widthCounts[static_cast<std::size_t>(c)].Add(Width(Text(handle, c)), 1);
    }
}

int ListModel::WidestCell(int column) const
{
    if (column < 0 || column >= ColumnCount())
        return 0;
    const WidthCounts& counts = m_widthCounts[static_cast<std::size_t>(column)];
    return counts.total == 0 ? 0 : counts.widest;
}
