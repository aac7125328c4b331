#include "platform/ui/HighlightDelegate.h"

#include <algorithm>

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

#include "platform/ui/ListModel.h"
#include "platform/ui/TextWidth.h"

namespace {

// A marker's yellow, with dark text on it, readable on any palette.
const QColor kMark(0xFF, 0xD5, 0x4F);
const QColor kTextOnMark(0x1A, 0x1A, 0x1A);

}  // namespace

HighlightDelegate::HighlightDelegate(const ListModel* model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

void HighlightDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const std::string_view cell = m_model->Cell(index.row(), index.column());
    const Ranges ranges = m_highlighter ? m_highlighter(cell) : Ranges();
    if (ranges.empty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The item without its text (background, selection, focus frame), then
    // the marks, then the text over them.
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    item.text.clear();
    const QWidget* widget = item.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    area.adjust(margin, 0, -margin, 0);
    const QFontMetrics metrics(item.font);
    const QString shown = metrics.elidedText(text, item.textElideMode, area.width());
    const int visible = static_cast<int>(shown.size()) - (shown.size() < text.size() ? 1 : 0);  // less the ellipsis

    // The marks are drawn by the text's own layout, so that in right-to-left
    // or mixed text they cover exactly the matched letters wherever the
    // bidirectional order puts them.
    QList<QTextLayout::FormatRange> marks;
    for (const auto& [begin, end] : ranges) {
        const int from = CellDisplayOffset(cell, begin);
        const int to = std::min(CellDisplayOffset(cell, end), visible);
        if (from >= to)
            continue;
        QTextLayout::FormatRange mark;
        mark.start = from;
        mark.length = to - from;
        mark.format.setBackground(kMark);
        mark.format.setForeground(kTextOnMark);
        marks.append(mark);
    }
    QTextLayout layout(shown, item.font);
    QTextOption textOption(item.displayAlignment & Qt::AlignHorizontal_Mask);
    textOption.setTextDirection(item.direction);
    textOption.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(area.width());
    layout.endLayout();

    painter->save();
    painter->setClipRect(area);
    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (item.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
    const bool selected = (item.state & QStyle::State_Selected) != 0;
    painter->setPen(item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    const qreal top = area.top() + (area.height() - (line.isValid() ? line.height() : 0)) / 2;
    layout.draw(painter, QPointF(area.left(), top), marks, area);
    painter->restore();
}
