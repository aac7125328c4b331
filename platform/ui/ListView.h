// The widget behind CListCtrl: a report view over a model of byte rows
// (ListModel.h, which only platform/ui's own files include).
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <QFont>
#include <QHeaderView>
#include <QTableView>

#include "platform/io/CString.h"
#include "platform/ui/HighlightDelegate.h"
#include "platform/ui/TextWidth.h"

class ListModel;

// A table without a row header: unlike a tree, it keeps nothing per row, so
// inserting or deleting a row costs the same with a million rows as with ten.
class ListView : public QTableView {
public:
    explicit ListView(QWidget* parent);

    // The column headings.
    QHeaderView* header() const { return horizontalHeader(); }

    // The rows, for platform/ui's own files.
    ListModel* Model() const { return m_pModel; }

    int InsertItem(int index, const CString& text);
    bool DeleteItem(int index);
    bool SetItemText(int row, int column, CString text);
    bool SwapItemTexts(int rowA, int rowB);
    CString GetItemText(int row, int column) const;
    // The whole text of a cell, valid until the row changes; empty for a
    // cell that does not exist.
    std::string_view ItemText(int row, int column) const;
    int GetItemCount() const;
    // The row shown selected, -1 when none: only the user selects a row.
    int GetSelectionMark() const;
    void SetSelectionMark(int index);
    int InsertColumn(int index, const CString& heading, int format, int width);
    int GetColumnWidth(int column) const;
    bool SetColumnWidth(int column, int width);
    // Width of the widest cell of a column as the list counts it, 0
    // without rows; the same by measuring every cell whole, from scratch.
    int WidestCell(int column) const;
    int MeasureWidestCell(int column) const;
    void SetFullRowSelect(bool on);
    void SetRedraw(bool on);
    void InvalidateAll();
    // A cell's width as the list counts it, by `meter` (one per thread).
    static int CellWidth(TextWidthMeter& meter, std::string_view text);
    const QFont& CellFont() const { return m_cellFont; }
    TextWidthMeter& Meter() const { return *m_meter; }
    // Scrolls, if need be, until the row is shown (the column stays).
    void EnsureVisible(int row);
    // Marks in the cells what `highlighter` finds; an empty one marks nothing.
    void SetHighlighter(HighlightDelegate::Highlighter highlighter);

    // Notifications to the owner: a click in the list, a click on a heading,
    // and changes to the rows or to which one is selected (once for a run of
    // them, on a later turn of the event loop).
    std::function<void()> onClick;
    std::function<void(int)> onColumnClick;
    std::function<void()> onChanged;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    int CellWidth(std::string_view text) const;
    int HeadingWidth(int column) const;
    int ClientWidth() const;
    void ApplyWidths();

    ListModel* m_pModel;
    std::vector<int> m_widths;  // the widths as the program set them
    mutable std::vector<int> m_headingWidths;
    bool m_bRedraw = true;
    std::unique_ptr<TextWidthMeter> m_meter;
    mutable int m_rowHeight = 0;
    QFont m_cellFont;
    HighlightDelegate* m_pDelegate;
    bool m_bChangePending = false;
};
