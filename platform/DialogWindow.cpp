/*
 * Turns a dialog template into a Qt dialog whose events all go back to the owning CDialog.
 * BuildDialogWindow converts template sizes from dialog units measured on the dialog's font. It
 * creates each item through MakeControl and records controls and edits by id in the DialogWindow.
 * It then chains the tab order, grows the dialog to fit controls that grew, and adds the system
 * menu. DialogWidget does not close itself on Enter, Escape or the close box. It turns them into
 * IDOK, IDCANCEL and SC_CLOSE for the owner. Button, list and calendar callbacks capture the owner
 * pointer and the item's id.
 */
#include "DialogWindow.h"

#include <algorithm>

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCharFormat>
#include <QVBoxLayout>
#include <QLocale>

#include "CDialog.h"
#include "CMenu.h"
#include "Clock.h"
#include "CWinApp.h"
#include "Icon.h"
#include "ListView.h"

DialogWidget::DialogWidget(CDialog* pOwner, QWidget* parent) : QDialog(parent), m_pOwner(pOwner) {}

void DialogWidget::accept()
{
    // Enter and Escape reach here through QDialog; nothing closes, and the owner decides what IDOK
    // does.
    m_pOwner->SendCommand(IDOK);
}

void DialogWidget::reject()
{
    m_pOwner->SendCommand(IDCANCEL);
}

void DialogWidget::closeEvent(QCloseEvent* event)
{
    // The close box is the system menu's Close command.
    if (m_pOwner->IsEnded()) {
        event->accept();
        return;
    }
    event->ignore();
    m_pOwner->SendSysCommand(SC_CLOSE, 0);
}

void DialogWidget::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // Runs after Qt has painted the dialog, so the owner's drawing lands on top.
    m_pOwner->SendPaint();
}

void DialogWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // A right click on the dialog's free area opens its system menu.
    if (m_pSystemMenu) {
        m_pSystemMenu->Menu()->exec(event->globalPos());
        event->accept();
        return;
    }
    QDialog::contextMenuEvent(event);
}

void DialogWidget::keyPressEvent(QKeyEvent* event)
{
    // Only a bare F1 counts; it is accepted even with no application object, so QDialog never sees
    // it.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        if (CWinApp* app = AfxGetApp())
            app->OnCmdMsg(ID_HELP);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

namespace {

// Today's date by the program's clock, in local time.
QDate ClockToday()
{
    const std::time_t now = static_cast<std::time_t>(AfxClockNow());
    std::tm parts{};
    // localtime_r turns the clock's seconds into the local calendar date, so "today" follows the
    // local zone.
    localtime_r(&now, &parts);
    return QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
}

// Dialog units from the dialog font: a quarter of the average character
// width across, an eighth of the character height down.
struct DialogUnits {
    // Worked example: an average glyph width of 7 px gives baseX (7+1)/2 = 4, so X(4) = (16+2)/4 =
    // 4 px. A height of 16 gives Y(8) = (128+4)/8 = 16 px. The +2 and +4 round to nearest.
    int baseX;
    int baseY;
    int X(int du) const { return (du * baseX + 2) / 4; }
    int Y(int du) const { return (du * baseY + 4) / 8; }
};

DialogUnits UnitsFor(const QFont& font)
{
    const QFontMetrics metrics(font);
    // Integer division by 26 truncates the average width before it is halved with rounding.
    const int alphabet = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(alphabet / 26 + 1) / 2, metrics.height()};
}

QWidget* MakeEdit(const DialogItemTemplate& item, QWidget* parent, DialogWindow& window)
{
    // Multiline edits neither wrap nor scroll. Both edit kinds are stored in window.edits by id,
    // which replaces an earlier edit with the same id.
    if (item.style & ES_MULTILINE) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setTabChangesFocus(true);  // Tab moves on, Enter makes a new line
        edit->setReadOnly((item.style & ES_READONLY) != 0);
        window.edits[item.id] = std::make_unique<EditField>(edit);
        return edit;
    }
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly((item.style & ES_READONLY) != 0);
    edit->setFrame((item.style & WS_BORDER) != 0);
    window.edits[item.id] = std::make_unique<EditField>(edit);
    return edit;
}

// A month calendar with today marked and a link at its foot that selects it.
QWidget* MakeMonthCalendar(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* calendar = new QCalendarWidget(box);
    calendar->setSelectionMode(QCalendarWidget::SingleSelection);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);  // no week numbers
    // Widened from Qt's default range so any date from 1601 to 9999 can be shown.
    calendar->setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
    calendar->setGridVisible(false);
    const QDate today = ClockToday();
    // Starts from the day's existing format, so only weight, underline and colour change.
    QTextCharFormat todayMark = calendar->dateTextFormat(today);
    todayMark.setFontWeight(QFont::Bold);
    todayMark.setFontUnderline(true);
    todayMark.setForeground(QColor(0xC0, 0x39, 0x2B));
    calendar->setDateTextFormat(today, todayMark);
    // today is captured when the dialog is built, so a dialog left open past midnight keeps the
    // old day in the label and the link.
    auto* todayLink = new QPushButton(QStringLiteral("Today: ") + QLocale().toString(today, QLocale::ShortFormat), box);
    todayLink->setFlat(true);
    // It never takes focus or becomes a default button, so Enter still reaches the dialog's own
    // default button.
    todayLink->setFocusPolicy(Qt::NoFocus);
    todayLink->setAutoDefault(false);
    todayLink->setCursor(Qt::PointingHandCursor);
    QObject::connect(todayLink, &QPushButton::clicked, calendar, [calendar, today] {
        calendar->setSelectedDate(today);
        calendar->setCurrentPage(today.year(), today.month());
    });
    layout->addWidget(calendar, 1);
    layout->addWidget(todayLink);
    // Focus given to the box, for example by tabbing, passes to the calendar.
    box->setFocusProxy(calendar);
    return box;
}

QWidget* MakeControl(const DialogItemTemplate& item, DialogWidget* dialog, CDialog* pOwner, DialogWindow& window)
{
    const QString text = QString::fromUtf8(item.text);
    switch (item.kind) {
    case ControlKind::Edit:
        return MakeEdit(item, dialog, window);
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, dialog);
        // Auto-default lets whichever button has focus take Enter. BS_DEFPUSHBUTTON marks the one
        // that takes Enter otherwise.
        button->setAutoDefault(true);
        if (item.style & BS_DEFPUSHBUTTON)
            button->setDefault(true);
        const UINT id = static_cast<UINT>(item.id);
        // The button is the connection's context, so the callback goes away with the button.
        QObject::connect(button, &QPushButton::clicked, button, [pOwner, id] { pOwner->SendCommand(id); });
        return button;
    }
    case ControlKind::Static: {
        auto* label = new QLabel(dialog);
        if (item.style & SS_ICON)
            label->setPixmap(AfxIconPixmap(static_cast<UINT>(text.toUInt()), 32));
        else
            label->setText(text);
        // Plain text, so template captions that look like markup are shown literally.
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::ListView: {
        auto* list = new ListView(dialog);
        const UINT id = static_cast<UINT>(item.id);
        list->onClick = [pOwner, id] {
            NMHDR hdr{nullptr, id, NM_CLICK};
            // The owner's result is not read.
            LRESULT result = 0;
            pOwner->SendNotify(id, &hdr, &result);
        };
        list->onColumnClick = [pOwner, id](int column) {
            NMLISTVIEW nm;
            nm.hdr = NMHDR{nullptr, id, LVN_COLUMNCLICK};
            // The clicked column travels in iSubItem, as a list-view column-click notification
            // carries it.
            nm.iSubItem = column;
            LRESULT result = 0;
            pOwner->SendNotify(id, &nm.hdr, &result);
        };
        return list;
    }
    case ControlKind::MonthCalendar: {
        QWidget* box = MakeMonthCalendar(dialog);
        // Enter (or a double click) on a day presses the default button.
        QObject::connect(box->findChild<QCalendarWidget*>(), &QCalendarWidget::activated, box,
                         [pOwner] { pOwner->SendCommand(IDOK); });
        return box;
    }
    }
    // A kind without a case gives no widget, and BuildDialogWindow skips the item.
    return nullptr;
}

}  // namespace

std::unique_ptr<DialogWindow> BuildDialogWindow(const DialogTemplate& tmpl, CDialog* pOwner, QWidget* parent)
{
    auto window = std::make_unique<DialogWindow>();
    auto* dialog = new DialogWidget(pOwner, parent);
    window->widget = dialog;

    // CustomizeWindowHint drops the default decorations, so only what the template's style asks
    // for appears.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (tmpl.style & WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if (tmpl.style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    dialog->setWindowFlags(flags);
    dialog->setWindowTitle(QString::fromUtf8(tmpl.caption));
    dialog->setSizeGripEnabled(false);

    const DialogUnits du = UnitsFor(dialog->font());
    // A fixed size, so the user cannot resize the dialog. Example: with baseX 4, cx 200 gives
    // (800+2)/4 = 200 px.
    dialog->setFixedSize(du.X(tmpl.cx), du.Y(tmpl.cy));

    QWidget* previous = nullptr;
    for (std::size_t i = 0; i < tmpl.itemCount; ++i) {
        const DialogItemTemplate& item = tmpl.items[i];
        QWidget* control = MakeControl(item, dialog, pOwner, *window);
        if (!control)
            continue;
        // Texts and the calendar take the room the desktop's font needs,
        // which may be more than the template's font needed.
        int width = du.X(item.cx);
        int height = du.Y(item.cy);
        if (item.kind == ControlKind::Static && !(item.style & SS_ICON))
            width = std::max(width, control->sizeHint().width());
        if (item.kind == ControlKind::MonthCalendar) {
            width = std::max(width, control->sizeHint().width());
            height = std::max(height, control->sizeHint().height());
        }
        // Positions are template coordinates in dialog units from the dialog's client origin.
        control->setGeometry(du.X(item.x), du.Y(item.y), width, height);
        control->setVisible((item.style & WS_VISIBLE) != 0);
        // Items with id -1 are built but cannot be found by id.
        if (item.id != -1)
            window->controls[item.id] = control;
        // Tab order follows template order among WS_TABSTOP items, and the first is kept as the
        // initial focus target.
        if (item.style & WS_TABSTOP) {
            control->setFocusPolicy(Qt::StrongFocus);
            if (previous)
                QWidget::setTabOrder(previous, control);
            else
                window->firstTabStop = control;
            previous = control;
        } else {
            control->setFocusPolicy(Qt::NoFocus);
        }
    }

    // A dialog whose controls had to grow grows with them.
    QRect used;
    // Unites the geometry of all direct children, hidden ones included.
    for (QWidget* child : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        used |= child->geometry();
    // QRect's right() is one less than left+width, hence +1, plus a 7-unit margin. Example:
    // right() 299 and baseX 4 need 300 + 7 = 307 px.
    const QSize needed(std::max(dialog->width(), used.right() + 1 + du.X(7)),
                       std::max(dialog->height(), used.bottom() + 1 + du.Y(7)));
    if (needed != dialog->size())
        dialog->setFixedSize(needed);

    if (tmpl.style & WS_SYSMENU) {
        // The menu is owned by the window; the dialog holds only a raw pointer for its right-click
        // and Alt+Space handlers.
        window->systemMenu = std::make_unique<CMenu>(pOwner);
        window->systemMenu->AppendMenu(MF_STRING, SC_CLOSE, "Close");
        dialog->m_pSystemMenu = window->systemMenu.get();
        auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Alt+Space")), dialog);
        // Alt+Space opens the menu at the dialog's top-left corner, not at the mouse.
        QObject::connect(shortcut, &QShortcut::activated, dialog, [dialog] {
            dialog->m_pSystemMenu->Menu()->exec(dialog->mapToGlobal(QPoint(0, 0)));
        });
    }
    return window;
}
