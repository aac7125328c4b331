/*
 * Backs a single-selection list widget with a flat Qt item model that stores each cell's bytes
 * together with its measured pixel width. Every edit goes through the model, which keeps a width
 * histogram per column so a column's widest cell is known without rescanning rows, and merges
 * change reports into one queued dataChanged signal. The view owns the model and supplies its
 * width measure: a fast sum of per-character advances with kerning off, falling back to font
 * metrics. The view also keeps its own list of column widths, which it pushes into the header
 * while redraw is on, and treats the selected row, not the current index, as the mark callers read
 * and set.
 */
#include "ListView.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "ByteCodec.h"

namespace {

// CellWidth stops counting at the same limit, so a measured width matches what DisplayText
// produces.
constexpr int kDisplayLimit = 259;  // characters shown in one cell
constexpr int kCellPadding = 12;    // text margins left and right
constexpr int kDefaultColumnWidth = 60;
const QChar kLineBreakSymbol(0x21B5);  // a downwards arrow with corner leftwards

// Cell returns this for out-of-range indexes, and it is measured as the width of an empty cell;
// being static, it outlives every reference Cell hands out.
const CString kNoText;

}  // namespace

// ---- model ------------------------------------------------------------------

int ListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invisible root has children, so any valid parent reports no rows and
    // no columns.
    return parent.isValid() ? 0 : RowCount();
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount();
}

// Decodes at most kDisplayLimit * 4 = 1036 bytes, so a very long cell is never converted in full,
// and having more bytes than that already counts as cut. Tabs become spaces. If the text is still
// longer than 259 characters it is truncated, and any cut text gets a trailing ellipsis. For
// example, 300 ASCII bytes give 259 characters plus the ellipsis.
QString ListModel::DisplayText(const CString& bytes)
{
    QString text = BytesToQString(bytes.view().substr(0, kDisplayLimit * 4));
    bool cut = bytes.GetLength() > kDisplayLimit * 4;
    // CRLF must be replaced before lone CR and LF, or a Windows line break would show as two
    // symbols instead of one.
    text.replace(QStringLiteral("\r\n"), QString(kLineBreakSymbol));
    text.replace(QLatin1Char('\n'), kLineBreakSymbol);
    text.replace(QLatin1Char('\r'), kLineBreakSymbol);
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (text.size() > kDisplayLimit) {
        text.truncate(kDisplayLimit);
        cut = true;
    }
    if (cut)
        text.append(QChar(0x2026));
    return text;
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    // Only display text is served; every other role gets an empty QVariant.
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return DisplayText(Cell(index.row(), index.column()));
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal headings exist, so vertical header requests get nothing.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount())
        return {};
    return BytesToQString(Heading(section).view());
}

// A histogram of widths: cells[w] counts the cells of width w, total counts them all, and widest
// is the largest width counted. The vector grows to width + 1 on demand, and a non-positive count
// changes nothing. For example, Add(40, 3) on an empty histogram gives 41 slots, cells[40] = 3,
// total 3 and widest 40.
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

// A width with no count is ignored, so the histogram is left unchanged. After a decrement, widest
// walks down to the next width still counted. For example, with counts {12:1, 40:1}, Remove(40)
// moves widest from 40 to 12. An emptied histogram may leave widest at 0, which WidestCell tells
// apart through total.
void ListModel::WidthCounts::Remove(int width)
{
    if (width < 0 || width >= static_cast<int>(cells.size()) || cells[static_cast<std::size_t>(width)] == 0)
        return;
    --cells[static_cast<std::size_t>(width)];
    --total;
    while (widest > 0 && cells[static_cast<std::size_t>(widest)] == 0)
        --widest;
}

// An out-of-range index appends. The row is made with every cell empty and already counted at the
// empty width. Returns the row actually used.
int ListModel::InsertRow(int index, const CString& firstCell)
{
    const int n = RowCount();
    if (index < 0 || index > n)
        index = n;
    const int emptyWidth = Width(kNoText);
    Row row(static_cast<std::size_t>(ColumnCount()), CellData{CString(), emptyWidth});
    ++m_version;
    beginInsertRows(QModelIndex(), index, index);
    if (index == 0)
        m_rows.push_front(std::move(row));
    else
        m_rows.insert(m_rows.begin() + index, std::move(row));
    // Every column gains one empty cell, so each histogram gets one count at the empty width;
    // SetCell and DeleteRow later remove exactly that count.
    for (WidthCounts& counts : m_widthCounts)
        counts.Add(emptyWidth, 1);
    endInsertRows();
    // The row exists by now, so SetCell's range check passes, and its bookkeeping swaps the empty
    // count added above for the first cell's measured width.
    SetCell(index, 0, firstCell);
    return index;
}

// Returns false for an out-of-range index. Each cell's recorded width leaves its column's
// histogram before the row is erased, so WidestCell drops to the widest remaining cell.
bool ListModel::DeleteRow(int index)
{
    if (index < 0 || index >= RowCount())
        return false;
    ++m_version;
    beginRemoveRows(QModelIndex(), index, index);
    // This reference is used only before the erase below.
    const Row& row = m_rows[static_cast<std::size_t>(index)];
    for (int c = 0; c < ColumnCount(); ++c)
        m_widthCounts[static_cast<std::size_t>(c)].Remove(row[static_cast<std::size_t>(c)].width);
    m_rows.erase(m_rows.begin() + index);
    endRemoveRows();
    return true;
}

// Returns false outside the grid. The old width's count is removed and the new one added, so the
// column histogram always matches the stored widths. The repaint is not sent here but merged
// through ChangesPending.
bool ListModel::SetCell(int row, int column, CString text)
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
        return false;
    ++m_version;
    CellData& cell = m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    const int width = Width(text);
    WidthCounts& counts = m_widthCounts[static_cast<std::size_t>(column)];
    counts.Remove(cell.width);
    counts.Add(width, 1);
    cell.text = std::move(text);
    cell.width = width;
    ChangesPending(row, row);
    return true;
}

// Swaps whole rows, widths included. The histograms need no change, because each column keeps the
// same set of widths. The reported range spans both rows; for example, swapping rows 7 and 2
// reports rows 2 to 7.
bool ListModel::SwapRows(int rowA, int rowB)
{
    if (rowA < 0 || rowB < 0 || rowA >= RowCount() || rowB >= RowCount())
        return false;
    ++m_version;
    std::swap(m_rows[static_cast<std::size_t>(rowA)], m_rows[static_cast<std::size_t>(rowB)]);
    ChangesPending(std::min(rowA, rowB), std::max(rowA, rowB));
    return true;
}

void ListModel::ChangesPending(int top, int bottom)
{
    // One report for a run of changes (a sort rewrites every row), covering
    // the rows they touched.
    if (!m_bChangePending) {
        // The first change of a run queues one ReportChanges call for when control returns to the
        // event loop. Later changes before it runs only widen the range; for example, SetCell on
        // row 5 and then on row 2 gives one report for rows 2 to 5.
        m_bChangePending = true;
        m_changedTop = top;
        m_changedBottom = bottom;
        QMetaObject::invokeMethod(this, [this] { ReportChanges(); }, Qt::QueuedConnection);
        return;
    }
    m_changedTop = std::min(m_changedTop, top);
    m_changedBottom = std::max(m_changedBottom, bottom);
}

void ListModel::ReportChanges()
{
    // The flag is cleared first, so a change made while the signal is being handled queues a new
    // report. With no rows or columns there is nothing to repaint.
    m_bChangePending = false;
    if (RowCount() == 0 || ColumnCount() == 0)
        return;
    // Rows inserted or deleted since then may have moved the range: keep it
    // within the list.
    const int top = std::clamp(m_changedTop, 0, RowCount() - 1);
    // For example, a range of 8 to 12 after the list shrank to 5 rows becomes 4 to 4. The bottom
    // is clamped from the top, so it never falls below it.
    const int bottom = std::clamp(m_changedBottom, top, RowCount() - 1);
    emit dataChanged(index(top, 0), index(bottom, ColumnCount() - 1), {Qt::DisplayRole});
}

// Out-of-range indexes get the shared empty kNoText. A caller that keeps the text past later edits
// must copy it, as GetItemText does by returning a CString.
const CString& ListModel::Cell(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
        return kNoText;
    return m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].text;
}

// Headings, formats, histograms and every row's cells are inserted at the same index inside one
// begin/endInsertColumns pair, keeping each per-column vector aligned with ColumnCount. The new
// histogram starts with one empty-width count per existing row; for example, 3 rows add a count of
// 3 at the empty width.
void ListModel::InsertColumn(int index, const CString& heading, int format)
{
    const int n = ColumnCount();
    if (index < 0 || index > n)
        index = n;
    beginInsertColumns(QModelIndex(), index, index);
    m_headings.insert(m_headings.begin() + index, heading);
    m_formats.insert(m_formats.begin() + index, format);
    m_widthCounts.insert(m_widthCounts.begin() + index, WidthCounts());
    const int emptyWidth = Width(kNoText);
    for (Row& row : m_rows)
        row.insert(row.begin() + index, CellData{CString(), emptyWidth});
    m_widthCounts[static_cast<std::size_t>(index)].Add(emptyWidth, RowCount());
    endInsertColumns();
}

// A new measure makes every stored width stale, so all histograms are reset and every cell is
// measured and counted again. The view's constructor calls this only after filling the advance
// table, which the measure reads.
void ListModel::SetMeasure(Measure measure)
{
    m_measure = std::move(measure);
    for (auto& counts : m_widthCounts)
        counts = WidthCounts();
    for (Row& row : m_rows) {
        for (int c = 0; c < ColumnCount(); ++c) {
            CellData& cell = row[static_cast<std::size_t>(c)];
            cell.width = Width(cell.text);
            m_widthCounts[static_cast<std::size_t>(c)].Add(cell.width, 1);
        }
    }
}

// Answers from the histogram without scanning rows; a column with no rows gives 0, and so does an
// out-of-range column.
int ListModel::WidestCell(int column) const
{
    if (column < 0 || column >= ColumnCount())
        return 0;
    const WidthCounts& counts = m_widthCounts[static_cast<std::size_t>(column)];
    return counts.total == 0 ? 0 : counts.widest;
}

// Measures every cell again instead of using the stored widths. An out-of-range column measures
// kNoText in each row, so it gives the empty width rather than 0 unless there are no rows.
int ListModel::MeasureWidestCell(int column) const
{
    int widest = 0;
    for (int r = 0; r < RowCount(); ++r)
        widest = std::max(widest, Width(Cell(r, column)));
    return widest;
}

// ---- view -------------------------------------------------------------------

ListView::ListView(QWidget* parent) : QTreeView(parent), m_pModel(new ListModel(this))
{
    // The model was created with this view as its QObject parent, so it is destroyed with the
    // view.
    setModel(m_pModel);
    // Makes the tree view act as a flat list: single row selection, no editing, no built-in
    // sorting, and left-aligned clickable headings whose clicks go to onColumnClick.
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setSortingEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTextElideMode(Qt::ElideRight);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    header()->setSectionsMovable(false);
    // Without stretching, the header keeps exactly the widths ApplyWidths sets; SetColumnWidth
    // with -2 fills the last column explicitly instead.
    header()->setStretchLastSection(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Widths are measured with kerning off, so a text's width is the sum of
    // its characters' advances and can be computed fast for plain text.
    m_cellFont = font();
    m_cellFont.setKerning(false);
    setFont(m_cellFont);
    const QFontMetricsF metrics(m_cellFont);
    // Caches the advance of each printable ASCII character, 32 to 126, for CellWidth's fast path.
    // The tab slot gets the space's advance because DisplayText shows a tab as a space.
    for (int c = 32; c < 127; ++c)
        m_asciiAdvance[c] = metrics.horizontalAdvance(QChar(c));
    m_asciiAdvance[static_cast<int>('\t')] = m_asciiAdvance[static_cast<int>(' ')];
    // The line-break symbol and the ellipsis are each measured once here, since each is drawn as a
    // single symbol.
    m_lineBreakAdvance = metrics.horizontalAdvance(kLineBreakSymbol);
    m_ellipsisAdvance = metrics.horizontalAdvance(QChar(0x2026));
    // The lambda captures this; the model is a child of the view, so it never outlives it.
    m_pModel->SetMeasure([this](const CString& text) { return CellWidth(text); });

    // Header clicks are forwarded only while a handler is set.
    connect(header(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (onColumnClick)
            onColumnClick(section);
    });
}

int ListView::GetSelectionMark() const
{
    // The mark is the selected row itself, so that it can never differ from
    // what the list shows. Focus and activation only move the current index
    // (the focus frame), never the selection.
    const QItemSelection selection = selectionModel()->selection();
    // Returns the top row of the first valid selection range, or -1 when nothing is selected.
    for (const QItemSelectionRange& range : selection) {
        if (range.isValid())
            return range.top();
    }
    return -1;
}

// An out-of-range index, including -1, clears the selection. Otherwise the row becomes both the
// current row and the only selected row, so the focus frame and the mark agree.
void ListView::SetSelectionMark(int index)
{
    if (index < 0 || index >= GetItemCount()) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex at = m_pModel->index(index, 0);
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int ListView::CellWidth(const CString& text) const
{
    // Plain ASCII: add up the advances of what the cell shows (line breaks
    // as one symbol, at most kDisplayLimit characters, then an ellipsis).
    const std::string& s = text.str();
    double sum = 0;
    int shown = 0;
    bool plain = true;
    std::size_t i = 0;
    // The loop stops after kDisplayLimit shown characters. A CRLF pair is consumed as one
    // character with one symbol, matching DisplayText. Any other control byte except tab, and any
    // byte of 127 or above, leaves the fast path.
    for (; i < s.size() && shown < kDisplayLimit; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b == '\r' || b == '\n') {
            if (b == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
                ++i;
            sum += m_lineBreakAdvance;
        } else if (b >= 127 || (b < 32 && b != '\t')) {
            plain = false;
            break;
        } else {
            sum += m_asciiAdvance[b];
        }
        ++shown;
    }
    if (plain) {
        // Bytes left after the limit mean DisplayText cut the text, so the ellipsis is added. For
        // example, 300 bytes of 'a' sum 259 advances plus the ellipsis.
        if (i < s.size())
            sum += m_ellipsisAdvance;
        // Rounding up keeps a fractional sum from clipping the text. For example, 81.3 becomes 82,
        // plus 12 of padding gives 94.
        return static_cast<int>(std::ceil(sum)) + kCellPadding;
    }
    // Any other text is measured exactly as it will be shown, through DisplayText and the unkerned
    // cell font.
    const QFontMetricsF metrics(m_cellFont);
    return static_cast<int>(std::ceil(metrics.horizontalAdvance(ListModel::DisplayText(text)))) + kCellPadding;
}

int ListView::HeadingWidth(int column) const
{
    // Headings do not change once made: measure each once.
    int& cached = m_headingWidths[static_cast<std::size_t>(column)];
    // -1 means not yet measured, as InsertColumn sets it. Headings are drawn in the header's font,
    // and padding on both sides adds 2 * 12 = 24 pixels.
    if (cached < 0) {
        const QFontMetrics metrics(header()->font());
        const QString heading = BytesToQString(m_pModel->Heading(column).view());
        cached = metrics.horizontalAdvance(heading) + 2 * kCellPadding;
    }
    return cached;
}

// An out-of-range index appends; the returned row is where the item went.
int ListView::InsertItem(int index, const CString& text)
{
    // The selection moves down with its row.
    return m_pModel->InsertRow(index, text);
}

bool ListView::DeleteItem(int index)
{
    if (index < 0 || index >= GetItemCount())
        return false;
    // A deleted selected row takes the selection with it: nothing is marked,
    // and no other row becomes selected (the view would select a neighbour of
    // a deleted current row by itself).
    const int selected = GetSelectionMark();
    // The mark is read before the deletion, while it still names the row the user chose.
    m_pModel->DeleteRow(index);
    // A selected row below the deleted one moves up by one; for example, selection 5 with row 2
    // deleted becomes 4. A selected row above it keeps its number.
    if (selected < 0 || selected == index)
        selectionModel()->clearSelection();
    else
        selectionModel()->select(m_pModel->index(selected > index ? selected - 1 : selected, 0),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
}

bool ListView::SetItemText(int row, int column, CString text)
{
    return m_pModel->SetCell(row, column, std::move(text));
}

bool ListView::SwapItemTexts(int rowA, int rowB)
{
    return m_pModel->SwapRows(rowA, rowB);
}

// Returns a copy that survives later edits; an out-of-range cell gives an empty CString.
CString ListView::GetItemText(int row, int column) const
{
    return m_pModel->Cell(row, column);
}

// Clamps the index as the model does, so the model and the view's width and heading-width lists
// are inserted at the same position. A negative width means the default of 60 pixels, and the
// heading width starts at -1 for HeadingWidth to fill.
int ListView::InsertColumn(int index, const CString& heading, int format, int width)
{
    const int n = m_pModel->ColumnCount();
    if (index < 0 || index > n)
        index = n;
    m_pModel->InsertColumn(index, heading, format);
    m_widths.insert(m_widths.begin() + index, width >= 0 ? width : kDefaultColumnWidth);
    m_headingWidths.insert(m_headingWidths.begin() + index, -1);
    // Applied at once, whatever SetRedraw says, so the new header section gets its width.
    ApplyWidths();
    return index;
}

// Returns the width this view holds, which may not have reached the header yet while redraw is
// off; an out-of-range column gives 0.
int ListView::GetColumnWidth(int column) const
{
    if (column < 0 || column >= static_cast<int>(m_widths.size()))
        return 0;
    return m_widths[static_cast<std::size_t>(column)];
}

// A width of -1 takes the column's widest cell from the model's histogram, or just the padding of
// 12 when the column has no rows. A width of -2 takes the heading width, and for the last column
// also fills the rest; for example, a 500-pixel client with 300 pixels used gives at least 200.
// Any other negative width becomes 0, and results are capped at 65535. The width reaches the
// header only while redraw is on.
bool ListView::SetColumnWidth(int column, int width)
{
    const int n = static_cast<int>(m_widths.size());
    if (column < 0 || column >= n)
        return false;
    if (width == -1) {  // fit the widest cell
        width = m_pModel->WidestCell(column);
        if (width == 0)
            width = kCellPadding;
    } else if (width == -2) {  // fit the heading; the last column fills the rest
        width = HeadingWidth(column);
        if (column == n - 1) {
            int used = 0;
            for (int c = 0; c < n - 1; ++c)
                used += m_widths[static_cast<std::size_t>(c)];
            width = std::max(width, ClientWidth() - used);
        }
    }
    m_widths[static_cast<std::size_t>(column)] = std::clamp(width, 0, 0xFFFF);
    if (m_bRedraw)
        ApplyWidths();
    return true;
}

int ListView::ClientWidth() const
{
    // Before the list is first shown its viewport has no size yet: work it
    // out from the frame, less a vertical scroll bar when the rows need one.
    if (isVisible())
        return viewport()->width();
    int available = width() - 2 * frameWidth();
    const int rows = GetItemCount();
    if (rows > 0 && verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        // The first row's height is cached on first use, at least 1; uniform row heights let that
        // one row stand for all.
        if (m_rowHeight <= 0)
            m_rowHeight = std::max(1, sizeHintForRow(0));
        const int rowHeight = m_rowHeight;
        const int visibleHeight = height() - 2 * frameWidth() - header()->sizeHint().height();
        // For example, 20 rows of 18 pixels need 360, and a visible height of 300 means a scroll
        // bar, so its width is taken off. The product is widened so a huge row count cannot
        // overflow.
        if (static_cast<long long>(rows) * rowHeight > visibleHeight)
            available -= verticalScrollBar()->sizeHint().width();
    }
    return available;
}

void ListView::ApplyWidths()
{
    // Stops at the shorter of the width list and the header's section count, and resizes only
    // sections whose size differs.
    for (int c = 0; c < static_cast<int>(m_widths.size()) && c < header()->count(); ++c) {
        if (header()->sectionSize(c) != m_widths[static_cast<std::size_t>(c)])
            header()->resizeSection(c, m_widths[static_cast<std::size_t>(c)]);
    }
}

void ListView::SetFullRowSelect(bool on)
{
    // Off selects single cells and draws focus on one cell; on restores the constructor's row
    // behaviour.
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setAllColumnsShowFocus(on);
}

void ListView::SetRedraw(bool on)
{
    // Nothing paints while a handler runs; suspending only defers the widths.
    m_bRedraw = on;
    if (on)
        ApplyWidths();
}

void ListView::InvalidateAll()
{
    // Only schedules repaints of the rows and of the header; no width is recomputed.
    viewport()->update();
    header()->viewport()->update();
}

void ListView::keyPressEvent(QKeyEvent* event)
{
    // With no row selected, the first move selects the top row (End: the
    // bottom row) instead of the row after the focus frame, which the user
    // never chose.
    if (GetSelectionMark() < 0 && GetItemCount() > 0 && event->modifiers() == Qt::NoModifier) {
        // Only these keys without modifiers take this path; every other key goes to QTreeView.
        // Every key here except End picks row 0.
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_Space:
        case Qt::Key_Select:
        case Qt::Key_End: {
            const int row = event->key() == Qt::Key_End ? GetItemCount() - 1 : 0;
            SetSelectionMark(row);
            // scrollTo brings the chosen row into view, and accepting the event keeps QTreeView
            // from moving the selection again.
            scrollTo(m_pModel->index(row, 0));
            event->accept();
            return;
        }
        default:
            break;
        }
    }
    QTreeView::keyPressEvent(event);
}

void ListView::mousePressEvent(QMouseEvent* event)
{
    // A press below the rows keeps the selection (and so the mark) as it is.
    if (!indexAt(event->position().toPoint()).isValid()) {
        // Focus is still taken, as a press on a row would take it, but the event is not passed on,
        // so the base class's handling of a press on empty space never runs.
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void ListView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
    // Runs after the base class has updated the selection, so onClick sees the new mark; only the
    // left button triggers it, and only while a handler is set.
    if (event->button() == Qt::LeftButton && onClick)
        onClick();
}
