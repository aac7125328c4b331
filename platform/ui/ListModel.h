// The rows behind ListView, for platform/ui's own files (ListView,
// CListCtrl, ListBulkInsert, HighlightDelegate); everyone else goes through
// ListView or CListCtrl.
// Rows are positions: texts move between rows, item state stays put.
// Insertion at the top is O(1). A row is a 32-bit handle to its texts: its
// own allocation, or, for rows made in bulk from a buffer the list keeps
// (a file read whole), views into that buffer, with nothing copied. Each
// cell's width is measured when its text is set (TextWidthMeter, linear in
// the text; for bulk rows on a second thread) and counted per column by
// width, so "fit the widest cell" never looks at the rows: it is O(1),
// except after the widest cell goes, when the counts are searched down to
// the next width in use (at most the widest width in pixels, whatever the
// number of rows). Widths are not kept per row: a text that goes is measured
// again to take it out of the counts.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QAbstractTableModel>

#include "platform/io/CString.h"
#include "platform/ui/RowKeyIndex.h"

class ListBulkInsert;

class ListModel : public QAbstractTableModel {
public:
    using Measure = std::function<int(std::string_view)>;

    explicit ListModel(QObject* parent);
    ~ListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    // Grows with every change to the rows.
    long long Version() const { return m_version; }
    int ColumnCount() const { return static_cast<int>(m_headings.size()); }
    int InsertRow(int index, std::string_view firstCell);
    bool DeleteRow(int index);
    bool SetCell(int row, int column, std::string_view text);
    // Exchanges the texts of two rows.
    bool SwapRows(int rowA, int rowB);
    // The whole text of a cell; empty for a cell that does not exist. Valid
    // until the row changes. Safe to call from several threads while the
    // rows do not change.
    std::string_view Cell(int row, int column) const;
    void InsertColumn(int index, const CString& heading, int format);
    const CString& Heading(int column) const { return m_headings[static_cast<std::size_t>(column)]; }

    // `measure` gives a cell's width as it is counted.
    void SetMeasure(Measure measure);
    // Width of the widest cell of a column, 0 without rows.
    int WidestCell(int column) const;

    // Keeps an index of the rows by the texts of their first `columns`
    // cells (0: none), so that HasRowWithKey is a look-up.
    void SetKeyColumns(int columns);
    int KeyColumns() const { return m_keyColumns; }
    // Whether a row's first cells are exactly `key` (as many as the key
    // columns), by bytes.
    bool HasRowWithKey(const std::string_view* key) const;

    // Changes between BeginBatch and EndBatch (nested: the outermost pair)
    // reach the view as one reset of the list, not row by row: the view
    // keeps nothing per row meanwhile. The selection goes.
    void BeginBatch();
    void EndBatch();

private:
    friend class ListBulkInsert;
    using Handle = RowKeyIndex::Handle;
    // A row that owns its texts: its handle is kOwned | its number in m_owned.
    static constexpr Handle kOwned = 0x80000000u;
    struct RowBlock;
    static bool IsOwned(Handle handle) { return (handle & kOwned) != 0; }
    RowBlock*& Block(Handle handle) { return m_owned[handle & ~kOwned]; }
    const RowBlock* Block(Handle handle) const { return m_owned[handle & ~kOwned]; }
    Handle Own(RowBlock* block);
    void Release(Handle handle);
    // The texts of a row, whoever keeps them.
    std::string_view Text(Handle handle, int column) const;
    // A row kept as views into the shared buffer where its cells allow it
    // (see ListBulkInsert), else a row of its own.
    Handle PlaceRow(const std::string_view* cells);
    // Makes a shared row a row of its own, with `column` set to `text`.
    Handle Detach(Handle handle, int column, std::string_view text);
    // Puts rows made by PlaceRow on top (the front of `rows` on top), their
    // cells' widths counted in `widths` (per column, the number of cells of
    // each width).
    void InsertPlaced(std::deque<Handle>&& rows, const std::vector<std::vector<int>>& widths);
    std::uint64_t KeyHash(Handle handle) const;
    void IndexRow(Handle handle);
    void UnindexRow(Handle handle);
    void MakeAllOwned();

    // How many cells of a column have each width; the widest is kept at hand.
    struct WidthCounts {
        std::vector<int> cells;  // indexed by width
        int total = 0;
        int widest = 0;
        void Add(int width, int count);
        void Remove(int width);
    };
    void ReportChanges();
    void ChangesPending(int top, int bottom);
    int Width(std::string_view text) const { return m_measure ? m_measure(text) : 0; }

    std::deque<Handle> m_rows;
    std::vector<RowBlock*> m_owned;     // by number; freed numbers are reused
    std::vector<Handle> m_freeNumbers;  // in m_owned
    // The shared buffer of bulk rows; bytes before m_sharedFree may hold
    // the rows' lengths, written between their cells.
    std::shared_ptr<std::string> m_shared;
    std::size_t m_sharedFree = 0;
    std::vector<CString> m_headings;
    std::vector<int> m_formats;
    std::vector<WidthCounts> m_widthCounts;  // per column
    Measure m_measure;
    RowKeyIndex m_index;
    int m_keyColumns = 0;
    int m_batch = 0;
    long long m_version = 0;
    bool m_bChangePending = false;
    int m_changedTop = 0;
    int m_changedBottom = 0;
};
