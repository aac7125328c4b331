/*
 * Provides two small tool windows that show data an owner supplies: CFiguresWindow holds name and
 * value pairs, a captioned bar chart and a year drawn as a grid of coloured day cells, and
 * CPickWindow a list of lines the user can activate. Each keeps its Qt widgets in an Impl made in
 * the constructor and freed with the window in the destructor. The year map pulls each day's level
 * and tip from the owner's dayOf callback whenever its year is set or refreshed, and reports
 * clicks and Enter through onActivateDay; the pick list reports the number stored with an
 * activated line.
 */
#include "platform/ui/GlanceWindows.h"

#include <algorithm>

#include <QDate>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "platform/ui/ByteCodec.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/Contrast.h"
#include "platform/ui/Translation.h"

namespace {

// A cell's side in pixels; kStep is the pitch from one cell to the next, leaving a 3 pixel gap,
// and kLeft and kTop leave room for the weekday and month names.
constexpr int kCell = 12;
constexpr int kStep = 15;
constexpr int kLeft = 34;
constexpr int kTop = 16;
// How far each level stands from the window's background: from 3:1 up.
constexpr double kLevelContrast[] = {3.0, 4.0, 5.5, 7.5};

QColor Mix(const QColor& a, const QColor& b, double t)
{
    // Linear blend per channel: t of 0 gives a, 1 gives b, 0.5 the midpoint; the result is opaque.
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// The colour of a level on `palette`'s base: green, taken towards the text
// colour until it stands out enough; nothing written is a faint cell.
QColor LevelColour(const QPalette& palette, int level)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    // Zero or negative levels get a cell only a tenth of the way from the background to the text
    // colour.
    if (level < 1)
        return Mix(base, text, 0.1);
    // Levels from 1 up start from a green taken halfway towards the background, and levels above 4
    // share the strongest target. Example: level 2 hands ReadableOn a target of 4.0, level 9 one
    // of 7.5.
    return ReadableOn(Mix(QColor(0x2E, 0xA0, 0x43), base, 0.5), base, text, kLevelContrast[std::min(level, 4) - 1]);
}

// A year as a grid of days: a column a week, weeks starting on the
// locale's first day. A click or Enter activates a day; the arrow keys move
// a day (up, down) or a week (left, right).
class YearMapWidget : public QWidget {
public:
    explicit YearMapWidget(CFiguresWindow* pOwner, QWidget* parent) : QWidget(parent), m_pOwner(pOwner)
    {
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(AfxQTr("CFiguresWindow", "Days of the year"));
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
        // Decides which weekday is the top row; read once, so a later locale change does not move
        // the grid.
        m_firstWeekday = QLocale().firstDayOfWeek();
    }

    int Year() const { return m_year; }
    void SetYear(int year)
    {
        m_year = year;
        // Keeps the cursor when it already lies in the new year, otherwise starts it on 1 January.
        if (m_cursor.year() != year)
            m_cursor = QDate(year, 1, 1);
        Refresh();
    }
    void Refresh()
    {
        const QDate first(m_year, 1, 1);
        // One entry per day, 365 or 366, reset to defaults so that no level from the previous year
        // survives; without a dayOf callback every day stays at its default.
        m_days.assign(static_cast<std::size_t>(first.daysInYear()), {});
        if (m_pOwner->dayOf) {
            for (int i = 0; i < first.daysInYear(); ++i) {
                const QDate day = first.addDays(i);
                m_days[static_cast<std::size_t>(i)] = m_pOwner->dayOf(day.year(), day.month(), day.day());
            }
        }
        // The number of week columns depends on the year, so the minimum size is recomputed each
        // time.
        setMinimumSize(sizeHint());
        update();
    }
    // Example: 53 columns give 34 + 795 + 4 = 833 pixels wide; the height is always 16 + 105 + 4 =
    // 125.
    QSize sizeHint() const override { return {kLeft + Columns() * kStep + 4, kTop + 7 * kStep + 4}; }
    // The cell of a day, in the widget.
    QRect CellRect(const QDate& day) const
    {
        // Offset puts 1 January in its weekday row, then days run down each column. Example: with
        // an offset of 2, 10 January has index 11, column 1 and row 4, so its cell starts at x 49,
        // y 76.
        const int index = Offset() + static_cast<int>(QDate(m_year, 1, 1).daysTo(day));
        return {kLeft + index / 7 * kStep, kTop + index % 7 * kStep, kCell, kCell};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QPalette pal = palette();
        painter.setPen(pal.color(QPalette::Text));
        const QDate first(m_year, 1, 1);
        const QLocale locale;
        // Each month's short name sits above the column that holds its first day.
        for (int month = 1; month <= 12; ++month)
            painter.drawText(CellRect(QDate(m_year, month, 1)).left(), kTop - 4,
                             locale.monthName(month, QLocale::ShortFormat));
        // Rows 0, 2, 4 and 6 get labels. Example: with Monday first, row 2 is weekday (1 - 1 + 2)
        // % 7 + 1 = 3, Wednesday.
        for (int row = 0; row < 7; row += 2) {
            const int weekday = (static_cast<int>(m_firstWeekday) - 1 + row) % 7 + 1;
            painter.drawText(0, kTop + row * kStep + kCell - 1, locale.dayName(weekday, QLocale::ShortFormat));
        }
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < static_cast<int>(m_days.size()); ++i) {
            const QDate day = first.addDays(i);
            painter.setBrush(LevelColour(pal, m_days[static_cast<std::size_t>(i)].nLevel));
            painter.drawRect(CellRect(day));
        }
        // The cursor ring shows only while the widget has focus and the cursor lies in the shown
        // year; the adjusted rectangle draws it just outside the cell.
        if (hasFocus() && m_cursor.year() == m_year) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(pal.color(QPalette::Highlight), 2));
            painter.drawRect(CellRect(m_cursor).adjusted(-1, -1, 1, 1));
        }
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        const QDate day = DayAt(event->position().toPoint());
        if (!day.isValid())
            return;
        // A click also moves the keyboard cursor to that day before reporting it.
        m_cursor = day;
        update();
        Activate(day);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        int step = 0;
        switch (event->key()) {
        // Up and down move one row, which is one day; left and right move one column, which is
        // seven.
        case Qt::Key_Up: step = -1; break;
        case Qt::Key_Down: step = 1; break;
        case Qt::Key_Left: step = -7; break;
        case Qt::Key_Right: step = 7; break;
        case Qt::Key_Return:
        case Qt::Key_Enter: Activate(m_cursor); return;
        default: QWidget::keyPressEvent(event); return;
        }
        const QDate moved = m_cursor.addDays(step);
        // A move that would leave the year is dropped, so the cursor stops at the first and last
        // days.
        if (moved.year() == m_year)
            m_cursor = moved;
        update();
    }
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(event);
            const QDate day = DayAt(help->pos());
            // The cell rectangle bounds the tooltip, which goes once the pointer leaves that cell.
            if (day.isValid())
                QToolTip::showText(help->globalPos(), ToolTip(day), this, CellRect(day));
            else
                QToolTip::hideText();
            // The event counts as handled even off any day, so no other tooltip shows here.
            return true;
        }
        return QWidget::event(event);
    }

public:
    QDate DayAt(const QPoint& point) const
    {
        if (point.x() < kLeft || point.y() < kTop)
            return {};
        const int column = (point.x() - kLeft) / kStep;
        const int row = (point.y() - kTop) / kStep;
        // Points in the 3 pixel gaps between cells or below the seventh row give no day. Example:
        // x of 61 gives (61 - 34) % 15 = 12, which falls in the gap.
        if (row >= 7 || (point.x() - kLeft) % kStep >= kCell || (point.y() - kTop) % kStep >= kCell)
            return {};
        // Cells before 1 January in the first column or after 31 December in the last would
        // compute dates in another year and are rejected.
        const QDate day = QDate(m_year, 1, 1).addDays(column * 7 + row - Offset());
        return day.year() == m_year ? day : QDate();
    }
    QString ToolTip(const QDate& day) const
    {
        // Precondition: day lies in m_year and Refresh has sized m_days for that year, so daysTo
        // gives a valid index.
        const auto& cell = m_days[static_cast<std::size_t>(QDate(m_year, 1, 1).daysTo(day))];
        // The date is always year-month-day in digits; a tip, when there is one, follows it
        // through the translated "%1: %2" pattern.
        const QString date = day.toString(QStringLiteral("yyyy-MM-dd"));
        if (cell.strTip.IsEmpty())
            return date;
        return BytesToQString(
            AfxArgs(AfxTr("CFiguresWindow", "%1: %2"), {CString(date.toStdString()), cell.strTip}).view());
    }

private:
    // Qt numbers weekdays from Monday as 1 to Sunday as 7. Example: with Sunday first, a year
    // starting on a Monday gives (1 - 7 + 7) % 7 = 1, so 1 January sits in row 1.
    int Offset() const { return (QDate(m_year, 1, 1).dayOfWeek() - static_cast<int>(m_firstWeekday) + 7) % 7; }
    // Week columns, rounded up. Example: an offset of 6 and 366 days give (6 + 366 + 6) / 7 = 54.
    int Columns() const { return (Offset() + QDate(m_year, 1, 1).daysInYear() + 6) / 7; }
    void Activate(const QDate& day)
    {
        // Nothing is reported without a handler or for an invalid date.
        if (m_pOwner->onActivateDay && day.isValid())
            m_pOwner->onActivateDay(day.year(), day.month(), day.day());
    }

    CFiguresWindow* m_pOwner;
    int m_year = 2000;
    QDate m_cursor;
    Qt::DayOfWeek m_firstWeekday = Qt::Monday;
    std::vector<CFiguresWindow::Day> m_days;
};

// Bars side by side, scaled to the largest, each with a tooltip.
class Bars : public QWidget {
public:
    explicit Bars(QWidget* parent) : QWidget(parent) { setMinimumHeight(90); }
    void Set(const std::vector<CFiguresWindow::Bar>& bars)
    {
        m_bars = bars;
        // At least six pixels a bar, so each stays wide enough to see and point at.
        setMinimumWidth(static_cast<int>(m_bars.size()) * 6);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_bars.empty())
            return;
        QPainter painter(this);
        // Starting at 1 keeps the scale from dividing by zero when every value is 0.
        long long most = 1;
        for (const auto& bar : m_bars)
            most = std::max(most, bar.nValue);
        // Fractional widths spread the bars over the whole widget; each x is rounded down, and a
        // bar leaves a pixel free on each side.
        const double width = static_cast<double>(this->width()) / static_cast<double>(m_bars.size());
        const int labelHeight = fontMetrics().height();
        const int room = height() - labelHeight - 2;
        // Bars take the colour of level 3 on the widget's palette.
        const QColor fill = LevelColour(palette(), 3);
        painter.setPen(palette().color(QPalette::WindowText));
        for (std::size_t i = 0; i < m_bars.size(); ++i) {
            const int x = static_cast<int>(static_cast<double>(i) * width);
            // Example: a room of 80 pixels and values 5, 10 and 0 give heights 40, 80 and 0, all
            // standing on y 80 above the label line.
            const int h = static_cast<int>(static_cast<double>(room) * static_cast<double>(m_bars[i].nValue) /
                                           static_cast<double>(most));
            painter.fillRect(QRect(x + 1, room - h, std::max(1, static_cast<int>(width) - 2), h), fill);
            if (!m_bars[i].strLabel.IsEmpty())
                painter.drawText(x, height() - 2, BytesToQString(m_bars[i].strLabel.view()));
        }
    }
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip && !m_bars.empty()) {
            auto* help = static_cast<QHelpEvent*>(event);
            // The bar under the pointer, by the same proportion the bars were laid out with.
            // Example: 10 bars in 300 pixels and x 145 give bar 1450 / 300 = 4.
            const auto i = static_cast<std::size_t>(help->pos().x() * static_cast<int>(m_bars.size()) /
                                                    std::max(1, width()));
            if (i < m_bars.size())
                QToolTip::showText(help->globalPos(), BytesToQString(m_bars[i].strTip.view()), this);
            // Handled even when the index falls outside, so no other tooltip appears.
            return true;
        }
        return QWidget::event(event);
    }

private:
    std::vector<CFiguresWindow::Bar> m_bars;
};

QDialog* MakeToolWindow(QWidget* parent, const CString& strTitle)
{
    auto* window = new QDialog(parent);
    // A tool window that stays above its parent, with a title and only a close button.
    window->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    window->setWindowTitle(BytesToQString(strTitle.view()));
    window->setModal(false);
    window->setObjectName(BytesToQString(strTitle.view()));
    return window;
}

}  // namespace

struct CFiguresWindow::Impl {
    // All widgets are children of window, so deleting it in the destructor frees them too.
    QDialog* window = nullptr;
    QGridLayout* figures = nullptr;
    QLabel* barsCaption = nullptr;
    Bars* bars = nullptr;
    QLabel* year = nullptr;
    YearMapWidget* map = nullptr;
};

CFiguresWindow::CFiguresWindow(CWnd* pOwner, const CString& strTitle)
    : m_pOwner(pOwner), m_strTitle(strTitle), m_pImpl(std::make_unique<Impl>())
{
    Impl& impl = *m_pImpl;
    // Without an owner widget the window has no parent and stands as a top-level window of its
    // own.
    impl.window = MakeToolWindow(pOwner ? pOwner->GetSafeWidget() : nullptr, strTitle);
    auto* layout = new QVBoxLayout(impl.window);
    auto* figures = new QWidget(impl.window);
    impl.figures = new QGridLayout(figures);
    impl.figures->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(figures);
    impl.barsCaption = new QLabel(impl.window);
    layout->addWidget(impl.barsCaption);
    impl.bars = new Bars(impl.window);
    layout->addWidget(impl.bars);
    auto* yearRow = new QHBoxLayout;
    auto* previous = new QToolButton(impl.window);
    previous->setArrowType(Qt::LeftArrow);
    previous->setAccessibleName(AfxQTr("CFiguresWindow", "Previous year"));
    previous->setObjectName(QStringLiteral("previousYear"));
    auto* next = new QToolButton(impl.window);
    next->setArrowType(Qt::RightArrow);
    next->setAccessibleName(AfxQTr("CFiguresWindow", "Next year"));
    next->setObjectName(QStringLiteral("nextYear"));
    impl.year = new QLabel(impl.window);
    yearRow->addWidget(previous);
    yearRow->addWidget(impl.year);
    yearRow->addWidget(next);
    yearRow->addStretch(1);
    layout->addLayout(yearRow);
    impl.map = new YearMapWidget(this, impl.window);
    layout->addWidget(impl.map);
    // The arrow buttons step the shown year by one through SetYear, which updates the label and
    // queries dayOf again.
    QObject::connect(previous, &QToolButton::clicked, impl.window, [this] { SetYear(GetYear() - 1); });
    QObject::connect(next, &QToolButton::clicked, impl.window, [this] { SetYear(GetYear() + 1); });
}

CFiguresWindow::~CFiguresWindow()
{
    delete m_pImpl->window;
}

void CFiguresWindow::Open()
{
    m_pImpl->window->show();
    m_pImpl->window->raise();
    m_pImpl->window->activateWindow();
}

void CFiguresWindow::Close()
{
    m_pImpl->window->hide();
}

BOOL CFiguresWindow::IsOpen() const
{
    return m_pImpl->window->isVisible();
}

void CFiguresWindow::SetFigures(const std::vector<Figure>& figures)
{
    QGridLayout* grid = m_pImpl->figures;
    // takeAt hands back layout items one by one; the label widgets are deleted along with them, so
    // each call replaces all rows.
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < static_cast<int>(figures.size()); ++i) {
        auto* name = new QLabel(BytesToQString(figures[static_cast<std::size_t>(i)].strName.view()));
        auto* value = new QLabel(BytesToQString(figures[static_cast<std::size_t>(i)].strValue.view()));
        // Plain text, so that supplied names and values are never read as rich text markup.
        name->setTextFormat(Qt::PlainText);
        value->setTextFormat(Qt::PlainText);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(name, i, 0);
        grid->addWidget(value, i, 1);
    }
}

void CFiguresWindow::SetBars(const CString& strCaption, const std::vector<Bar>& bars)
{
    m_pImpl->barsCaption->setText(BytesToQString(strCaption.view()));
    m_pImpl->bars->Set(bars);
}

void CFiguresWindow::SetYear(int nYear)
{
    // The label and the map are set together; GetYear reads the year back from the map.
    m_pImpl->year->setText(QString::number(nYear));
    m_pImpl->map->SetYear(nYear);
}

int CFiguresWindow::GetYear() const
{
    return m_pImpl->map->Year();
}

void CFiguresWindow::RefreshYear()
{
    // Queries dayOf again for the same year, for when the owner's data has changed.
    m_pImpl->map->Refresh();
}

QWidget* CFiguresWindow::Widget() const
{
    return m_pImpl->window;
}

QWidget* CFiguresWindow::YearMap() const
{
    return m_pImpl->map;
}

QRect CFiguresWindow::DayCell(int nYear, int nMonth, int nDay) const
{
    // The rectangle is in the map widget's coordinates and follows the map's current year layout.
    return m_pImpl->map->CellRect(QDate(nYear, nMonth, nDay));
}

struct CPickWindow::Impl {
    QDialog* window = nullptr;
    QListWidget* list = nullptr;
};

CPickWindow::CPickWindow(CWnd* pOwner, const CString& strTitle)
    : m_pOwner(pOwner), m_strTitle(strTitle), m_pImpl(std::make_unique<Impl>())
{
    Impl& impl = *m_pImpl;
    impl.window = MakeToolWindow(pOwner ? pOwner->GetSafeWidget() : nullptr, strTitle);
    auto* layout = new QVBoxLayout(impl.window);
    impl.list = new QListWidget(impl.window);
    impl.list->setAccessibleName(BytesToQString(strTitle.view()));
    impl.list->setMinimumWidth(impl.list->fontMetrics().averageCharWidth() * 50);
    layout->addWidget(impl.list);
    // The number stored with the activated item is passed on.
    QObject::connect(impl.list, &QListWidget::itemActivated, impl.window, [this](QListWidgetItem* item) {
        const int line = item->data(Qt::UserRole).toInt();
        // Negative numbers mark headings, which never call onActivate.
        if (line >= 0 && onActivate)
            onActivate(line);
    });
}

CPickWindow::~CPickWindow()
{
    delete m_pImpl->window;
}

void CPickWindow::Open()
{
    m_pImpl->window->show();
    m_pImpl->window->raise();
    m_pImpl->window->activateWindow();
}

void CPickWindow::Close()
{
    m_pImpl->window->hide();
}

BOOL CPickWindow::IsOpen() const
{
    // Open means visible, whether it was hidden by Close or by the close box.
    return m_pImpl->window->isVisible();
}

void CPickWindow::SetLines(const std::vector<std::pair<CString, int>>& lines)
{
    QListWidget* list = m_pImpl->list;
    // clear deletes the old items, so each call replaces the whole list.
    list->clear();
    for (const auto& [text, number] : lines) {
        auto* item = new QListWidgetItem(BytesToQString(text.view()), list);
        item->setData(Qt::UserRole, number);
        // Headings are enabled but not selectable, and bold to set them apart from the lines that
        // can be picked.
        if (number < 0) {
            item->setFlags(Qt::ItemIsEnabled);
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
    }
}

QWidget* CPickWindow::Widget() const
{
    return m_pImpl->window;
}
