#include "platform/ui/ListView.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "platform/ui/ByteCodec.h"
#include "platform/ui/ListModel.h"

namespace {

constexpr int kCellPadding = 12;  // text margins left and right
constexpr int kDefaultColumnWidth = 60;

}  // namespace

ListView::ListView(QWidget* parent) : QTableView(parent), m_pModel(new ListModel(this))
{
    setModel(m_pModel);
    // A list of rows: no row header, no grid, one line per row, and Tab
    // leaves the list instead of moving from cell to cell.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSortingEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTextElideMode(Qt::ElideRight);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A right click on the list belongs to the list (the press selects the
    // row, as a left press does) and has no menu; it never reaches the
    // window, whose system menu is for its free area.
    setContextMenuPolicy(Qt::PreventContextMenu);
    header()->setContextMenuPolicy(Qt::PreventContextMenu);

    // Widths are measured (and texts drawn) with kerning off, so a text's
    // width is the sum of its pieces' advances.
    m_cellFont = font();
    m_cellFont.setKerning(false);
    setFont(m_cellFont);
    verticalHeader()->setDefaultSectionSize(QFontMetrics(m_cellFont).height() + 4);
    m_meter = std::make_unique<TextWidthMeter>(m_cellFont);
    m_pModel->SetMeasure([this](std::string_view text) { return CellWidth(text); });

    connect(header(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (onColumnClick)
            onColumnClick(section);
    });

    m_pDelegate = new HighlightDelegate(m_pModel, this);
    setItemDelegate(m_pDelegate);

    // Loading a diary inserts a row at a time: the owner hears of it once.
    auto changed = [this] {
        if (!onChanged || m_bChangePending)
            return;
        m_bChangePending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_bChangePending = false;
                if (onChanged)
                    onChanged();
            },
            Qt::QueuedConnection);
    };
    connect(m_pModel, &QAbstractItemModel::rowsInserted, this, changed);
    connect(m_pModel, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(m_pModel, &QAbstractItemModel::dataChanged, this, changed);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, changed);
}

void ListView::EnsureVisible(int row)
{
    if (row >= 0 && row < GetItemCount())
        scrollTo(m_pModel->index(row, std::max(0, currentIndex().column())));
}

void ListView::SetHighlighter(HighlightDelegate::Highlighter highlighter)
{
    if (!highlighter && !m_pDelegate->HasHighlighter())
        return;
    m_pDelegate->SetHighlighter(std::move(highlighter));
    viewport()->update();
}

int ListView::GetSelectionMark() const
{
    // The mark is the selected row itself, so that it can never differ from
    // what the list shows. Focus and activation only move the current index
    // (the focus frame), never the selection.
    const QItemSelection selection = selectionModel()->selection();
    for (const QItemSelectionRange& range : selection) {
        if (range.isValid())
            return range.top();
    }
    return -1;
}

void ListView::SetSelectionMark(int index)
{
    if (index < 0 || index >= GetItemCount()) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex at = m_pModel->index(index, 0);
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

std::string_view ListView::ItemText(int row, int column) const
{
    return m_pModel->Cell(row, column);
}

int ListView::GetItemCount() const
{
    return m_pModel->RowCount();
}

int ListView::WidestCell(int column) const
{
    return m_pModel->WidestCell(column);
}

int ListView::MeasureWidestCell(int column) const
{
    int widest = 0;
    for (int r = 0; r < GetItemCount(); ++r)
        widest = std::max(widest, m_meter->MeasureWhole(ItemText(r, column)) + kCellPadding);
    return widest;
}

int ListView::CellWidth(TextWidthMeter& meter, std::string_view text)
{
    return meter.Width(text) + kCellPadding;
}

int ListView::CellWidth(std::string_view text) const
{
    return CellWidth(*m_meter, text);
}

int ListView::HeadingWidth(int column) const
{
    // Headings do not change once made: measure each once.
    int& cached = m_headingWidths[static_cast<std::size_t>(column)];
    if (cached < 0) {
        const QFontMetrics metrics(header()->font());
        const QString heading = BytesToQString(m_pModel->Heading(column).view());
        cached = metrics.horizontalAdvance(heading) + 2 * kCellPadding;
    }
    return cached;
}

int ListView::InsertItem(int index, const CString& text)
{
    // The selection moves down with its row.
    return m_pModel->InsertRow(index, text.view());
}

bool ListView::DeleteItem(int index)
{
    if (index < 0 || index >= GetItemCount())
        return false;
    // A deleted selected row takes the selection with it: nothing is marked,
    // and no other row becomes selected (the view would select a neighbour of
    // a deleted current row by itself).
    const int selected = GetSelectionMark();
    m_pModel->DeleteRow(index);
    if (selected < 0 || selected == index)
        selectionModel()->clearSelection();
    else
        selectionModel()->select(m_pModel->index(selected > index ? selected - 1 : selected, 0),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
}

bool ListView::SetItemText(int row, int column, CString text)
{
    return m_pModel->SetCell(row, column, text.view());
}

bool ListView::SwapItemTexts(int rowA, int rowB)
{
    return m_pModel->SwapRows(rowA, rowB);
}

CString ListView::GetItemText(int row, int column) const
{
    return CString(m_pModel->Cell(row, column));
}

int ListView::InsertColumn(int index, const CString& heading, int format, int width)
{
    const int n = m_pModel->ColumnCount();
    if (index < 0 || index > n)
        index = n;
    m_pModel->InsertColumn(index, heading, format);
    m_widths.insert(m_widths.begin() + index, width >= 0 ? width : kDefaultColumnWidth);
    m_headingWidths.insert(m_headingWidths.begin() + index, -1);
    ApplyWidths();
    return index;
}

int ListView::GetColumnWidth(int column) const
{
    if (column < 0 || column >= static_cast<int>(m_widths.size()))
        return 0;
    return m_widths[static_cast<std::size_t>(column)];
}

bool ListView::SetColumnWidth(int column, int width)
{
    const int n = static_cast<int>(m_widths.size());
    if (column < 0 || column >= n)
        return false;
    if (width == -1) {  // fit the widest cell
        width = WidestCell(column);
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
        if (m_rowHeight <= 0)
            m_rowHeight = std::max(1, sizeHintForRow(0));
        const int rowHeight = m_rowHeight;
        const int visibleHeight = height() - 2 * frameWidth() - header()->sizeHint().height();
        if (static_cast<long long>(rows) * rowHeight > visibleHeight)
            available -= verticalScrollBar()->sizeHint().width();
    }
    return available;
}

void ListView::ApplyWidths()
{
    for (int c = 0; c < static_cast<int>(m_widths.size()) && c < header()->count(); ++c) {
        if (header()->sectionSize(c) != m_widths[static_cast<std::size_t>(c)])
            header()->resizeSection(c, m_widths[static_cast<std::size_t>(c)]);
    }
}

void ListView::SetFullRowSelect(bool on)
{
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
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
    viewport()->update();
    header()->viewport()->update();
}

void ListView::keyPressEvent(QKeyEvent* event)
{
    // With no row selected, the first move selects the top row (End: the
    // bottom row) instead of the row after the focus frame, which the user
    // never chose.
    if (GetSelectionMark() < 0 && GetItemCount() > 0 && event->modifiers() == Qt::NoModifier) {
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
            scrollTo(m_pModel->index(row, 0));
            event->accept();
            return;
        }
        default:
            break;
        }
    }
    QTableView::keyPressEvent(event);
}

QModelIndex ListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    switch (action) {
    case MoveHome:
    case MoveEnd:
        // Home and End go to the first and the last row, as in a list.
        return QTableView::moveCursor(action, modifiers | Qt::ControlModifier);
    case MoveLeft:
    case MoveRight:
        // Left and Right scroll the columns; the row stays.
        horizontalScrollBar()->triggerAction(action == MoveLeft ? QAbstractSlider::SliderSingleStepSub
                                                                : QAbstractSlider::SliderSingleStepAdd);
        return currentIndex();
    default:
        return QTableView::moveCursor(action, modifiers);
    }
}

void ListView::mousePressEvent(QMouseEvent* event)
{
    // A press below the rows keeps the selection (and so the mark) as it is.
    if (!indexAt(event->position().toPoint()).isValid()) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void ListView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && onClick)
        onClick();
}
