#include "platform/ui/DialogWindow.h"

#include <algorithm>

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QShowEvent>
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

#include "platform/ui/CDialog.h"
#include "platform/ui/CalendarChoice.h"
#include "platform/ui/CMenu.h"
#include "platform/io/Clock.h"
#include "platform/ui/Contrast.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/GuardedEdits.h"
#include "platform/ui/Icon.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Preedit.h"
#include "platform/ui/TextDirection.h"
#include "platform/ui/Translation.h"

DialogWidget::DialogWidget(CDialog* pOwner, QWidget* parent) : QDialog(parent), m_pOwner(pOwner) {}

void DialogWidget::accept()
{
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

bool DialogWidget::focusNextPrevChild(bool next)
{
    if (!QDialog::focusNextPrevChild(next))
        return false;
    // A line selects its text when the focus comes by Tab, but only while
    // the window is active: a Tab typed before it is active again (right
    // after a dialog over it closed) moves the focus without that, and the
    // activation brings it with another reason.
    if (!m_pWindow)
        return true;
    for (const auto& [id, control] : m_pWindow->controls) {
        const auto field = m_pWindow->edits.find(id);
        if (control == focusWidget() && field != m_pWindow->edits.end())
            field->second->SelectForTab();
    }
    return true;
}

void DialogWidget::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (m_pWindow)
        m_pWindow->Arrange(event->size());
}

void DialogWidget::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CentreWhileOwnerHidden(this, event);
}

void DialogWidget::keyPressEvent(QKeyEvent* event)
{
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
    localtime_r(&now, &parts);
    return QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
}

// Dialog units from the dialog font: a quarter of the average character
// width across, an eighth of the character height down.
struct DialogUnits {
    int baseX;
    int baseY;
    int X(int du) const { return (du * baseX + 2) / 4; }
    int Y(int du) const { return (du * baseY + 4) / 8; }
};

DialogUnits UnitsFor(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int alphabet = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(alphabet / 26 + 1) / 2, metrics.height()};
}

QWidget* MakeEdit(const DialogItemTemplate& item, QWidget* parent, DialogWindow& window)
{
    if (item.style & ES_MULTILINE) {
        auto* edit = new GuardedPlainTextEdit(parent);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setTabChangesFocus(true);  // Tab moves on, Enter makes a new line
        edit->setReadOnly((item.style & ES_READONLY) != 0);
        AfxFollowTextDirection(edit);
        AfxTrackPreedit(edit);
        window.edits[item.id] = std::make_unique<EditField>(edit);
        return edit;
    }
    auto* edit = new GuardedLineEdit(parent);
    edit->setReadOnly((item.style & ES_READONLY) != 0);
    if (item.style & ES_PASSWORD)
        edit->setEchoMode(QLineEdit::Password);  // no copying out, no input method keeping it
    edit->setFrame((item.style & WS_BORDER) != 0);
    if (!(item.style & ES_PASSWORD)) {
        AfxFollowTextDirection(edit);
        AfxTrackPreedit(edit);
    }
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
    calendar->setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
    const QCalendar shown = AfxDisplayCalendar();
    if (!shown.isGregorian())
        calendar->setCalendar(shown);
    calendar->setGridVisible(false);
    const QDate today = ClockToday();
    QTextCharFormat todayMark = calendar->dateTextFormat(today);
    todayMark.setFontWeight(QFont::Bold);
    todayMark.setFontUnderline(true);
    // Today and the weekend are marked red, mixed towards the palette's text
    // colour until they read well (4.5:1) on its background, light or dark.
    const QPalette palette = calendar->palette();
    const QColor background = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const QColor mark = ReadableOn(QColor(0xC0, 0x39, 0x2B), background, text);
    todayMark.setForeground(mark);
    calendar->setDateTextFormat(today, todayMark);
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        QTextCharFormat weekend = calendar->weekdayTextFormat(day);
        weekend.setForeground(mark);
        calendar->setWeekdayTextFormat(day, weekend);
    }
    const QString todayDate = shown.isGregorian() ? QLocale().toString(today, QLocale::ShortFormat)
                                                  : QLocale().toString(today, QLocale::ShortFormat, shown);
    const CString todayText =
        AfxArgs(AfxTr("MonthCalendar", "Today: %1"), {CString(todayDate.toUtf8().toStdString())});
    auto* todayLink = new QPushButton(QString::fromUtf8(todayText.GetString()), box);
    todayLink->setFlat(true);
    todayLink->setObjectName(QStringLiteral("todayLink"));
    todayLink->setAccessibleName(AfxQTr("MonthCalendar", "Today"));
    todayLink->setAutoDefault(false);
    todayLink->setCursor(Qt::PointingHandCursor);
    QObject::connect(todayLink, &QPushButton::clicked, calendar, [calendar, today] {
        calendar->setSelectedDate(today);
        const QCalendar::YearMonthDay page = calendar->calendar().partsFromDate(today);
        calendar->setCurrentPage(page.year, page.month);
    });
    layout->addWidget(calendar, 1);
    layout->addWidget(todayLink);
    box->setFocusProxy(calendar);
    return box;
}

// A template's text in the user's language.
QString TextOf(const DialogTemplate& tmpl, const char* text)
{
    if (!text || !*text)
        return QString();
    return QString::fromUtf8(AfxTr(tmpl.context, text).GetString());
}

QWidget* MakeControl(const DialogTemplate& tmpl, const DialogItemTemplate& item, DialogWidget* dialog,
                     CDialog* pOwner, DialogWindow& window)
{
    const QString text = item.style & SS_ICON ? QString::fromUtf8(item.text) : TextOf(tmpl, item.text);
    switch (item.kind) {
    case ControlKind::Edit:
        return MakeEdit(item, dialog, window);
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, dialog);
        button->setAutoDefault(true);
        if (item.style & BS_DEFPUSHBUTTON)
            button->setDefault(true);
        const UINT id = static_cast<UINT>(item.id);
        QObject::connect(button, &QPushButton::clicked, button, [pOwner, id] { pOwner->SendCommand(id); });
        return button;
    }
    case ControlKind::Static: {
        auto* label = new QLabel(dialog);
        if (item.style & SS_ICON)
            label->setPixmap(AfxIconPixmap(static_cast<UINT>(text.toUInt()), 32));
        else
            label->setText(text);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::ListView: {
        auto* list = new ListView(dialog);
        const UINT id = static_cast<UINT>(item.id);
        list->onClick = [pOwner, id] {
            NMHDR hdr{nullptr, id, NM_CLICK};
            LRESULT result = 0;
            pOwner->SendNotify(id, &hdr, &result);
        };
        list->onColumnClick = [pOwner, id](int column) {
            NMLISTVIEW nm;
            nm.hdr = NMHDR{nullptr, id, LVN_COLUMNCLICK};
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
    return nullptr;
}

void SetUpFrame(const DialogTemplate& tmpl, DialogWidget* dialog)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (tmpl.style & WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if (tmpl.style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (tmpl.style & WS_THICKFRAME)
        flags |= Qt::WindowMaximizeButtonHint;
    dialog->setWindowFlags(flags);
    dialog->setWindowTitle(TextOf(tmpl, tmpl.caption));
    dialog->setSizeGripEnabled(false);
}

// How much wider than its template a button must be for its text in the
// user's language (a translation may be longer than the English).
int ExtraForText(const QWidget* control, int width)
{
    const auto* button = qobject_cast<const QPushButton*>(control);
    if (!button || button->text().isEmpty())
        return 0;
    QString text = button->text();
    text.remove(QLatin1Char('&'));
    const int needed = button->fontMetrics().horizontalAdvance(text) + 2 * button->fontMetrics().averageCharWidth() + 6;
    return std::max(0, needed - width);
}

// A control that grew for a translation pushes the controls right of it
// (in the template's left-to-right coordinates) as far to the right, so
// that nothing overlaps; the dialog grows with them.
void MakeRoomForTexts(std::vector<ControlPlace>& places, const std::vector<int>& extra)
{
    std::vector<std::size_t> order(places.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return places[a].base.left() < places[b].base.left(); });
    std::vector<int> shift(places.size(), 0);
    for (std::size_t j : order) {
        for (std::size_t i : order) {
            if (i != j && extra[i] + shift[i] > 0 && places[i].base.right() < places[j].base.left())
                shift[j] = std::max(shift[j], shift[i] + extra[i]);
        }
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        places[i].base.translate(shift[i], 0);
        places[i].base.setWidth(places[i].base.width() + extra[i]);
    }
}

// Makes the template's controls at their places, in tab order.
void PlaceControls(const DialogTemplate& tmpl, const DialogUnits& du, DialogWidget* dialog, CDialog* pOwner,
                   DialogWindow& window)
{
    QWidget* previous = nullptr;
    std::vector<int> extra;
    for (std::size_t i = 0; i < tmpl.itemCount; ++i) {
        const DialogItemTemplate& item = tmpl.items[i];
        QWidget* control = MakeControl(tmpl, item, dialog, pOwner, window);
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
        QRect place(du.X(item.x), du.Y(item.y), width, height);
        if (AfxTranslating()) {
            // Grown below, with room made beside it.
            const int templateWidth = du.X(item.cx);
            extra.push_back(std::max(width - templateWidth, ExtraForText(control, templateWidth)));
            place.setWidth(templateWidth);
        }
        control->setGeometry(place);
        control->setVisible((item.style & WS_VISIBLE) != 0);
        window.layout.push_back({control, item.id, place, item.style});
        if (item.id != -1)
            window.controls[item.id] = control;
        if (item.style & WS_TABSTOP) {
            control->setFocusPolicy(Qt::StrongFocus);
            if (previous)
                QWidget::setTabOrder(previous, control);
            else
                window.firstTabStop = control;
            previous = control;
        } else {
            control->setFocusPolicy(Qt::NoFocus);
        }
        if (auto* calendarBox = control->findChild<QPushButton*>(QStringLiteral("todayLink"))) {
            // The calendar's Today link is the next stop after the calendar.
            calendarBox->setFocusPolicy(Qt::StrongFocus);
            QWidget::setTabOrder(control->focusProxy() ? control->focusProxy() : control, calendarBox);
            previous = calendarBox;
        }
    }
    if (AfxTranslating()) {
        MakeRoomForTexts(window.layout, extra);
        for (const ControlPlace& place : window.layout)
            place.control->setGeometry(place.base);
    }
}

// The label of a field is the text just left of it on its first line, or
// just above it, starting where it starts.
QLabel* LabelOf(const QRect& field, const std::vector<ControlPlace>& places, const DialogUnits& du)
{
    QLabel* best = nullptr;
    int bestDistance = du.X(40);
    for (const ControlPlace& place : places) {
        auto* label = qobject_cast<QLabel*>(place.control);
        if (!label || label->text().isEmpty() || label->buddy())
            continue;
        const QRect& r = place.base;
        int distance = bestDistance;
        if (r.right() < field.left() && r.top() < field.top() + du.Y(14) && r.bottom() > field.top())
            distance = field.left() - r.right();
        else if (r.bottom() < field.top() && std::abs(r.left() - field.left()) <= du.X(6))
            distance = field.top() - r.bottom();
        if (distance < bestDistance) {
            best = label;
            bestDistance = distance;
        }
    }
    return best;
}

// Every control gets a name for assistive technology: buttons their text,
// fields the text of their label (which becomes their buddy), the rest the
// name the program's resources give them.
void NameControls(const DialogTemplate& tmpl, const DialogUnits& du, DialogWindow& window)
{
    for (const ControlPlace& place : window.layout) {
        QWidget* control = place.control;
        if (qobject_cast<QPushButton*>(control))
            continue;  // named by its text already
        if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty())
            continue;
        QString name;
        if (const char* given = AfxFindAccessibleName(tmpl.id, place.id)) {
            name = TextOf(tmpl, given);
        } else if (QLabel* label = LabelOf(place.base, window.layout, du)) {
            label->setBuddy(control->focusProxy() ? control->focusProxy() : control);
            name = label->text();
            name.remove(QLatin1Char('&'));
            if (name.endsWith(QLatin1Char(':')))
                name.chop(1);
        }
        if (name.isEmpty())
            continue;
        control->setAccessibleName(name);
        if (QWidget* proxy = control->focusProxy())
            proxy->setAccessibleName(name);
    }
}

// A dialog whose controls had to grow grows with them. A dialog the user
// may enlarge is never made smaller than that; the others keep their size.
void SetSize(const DialogTemplate& tmpl, const DialogUnits& du, DialogWidget* dialog, DialogWindow& window)
{
    QRect used;
    for (const ControlPlace& place : window.layout)
        used |= place.base;
    const QSize needed(std::max(du.X(tmpl.cx), used.right() + 1 + du.X(7)),
                       std::max(du.Y(tmpl.cy), used.bottom() + 1 + du.Y(7)));
    window.baseSize = needed;
    if (tmpl.style & WS_THICKFRAME) {
        dialog->setMinimumSize(needed);
        dialog->resize(needed);
    } else {
        dialog->setFixedSize(needed);
    }
}

void AddSystemMenu(DialogWidget* dialog, CDialog* pOwner, DialogWindow& window)
{
    window.systemMenu = std::make_unique<CMenu>(pOwner);
    window.systemMenu->AppendMenu(MF_STRING, SC_CLOSE, AfxTr("SystemMenu", "Close"));
    dialog->m_pSystemMenu = window.systemMenu.get();
    // Alt+Space where the window manager leaves it to the program; Shift+F10
    // and the Menu key open it at the focused control.
    auto* altSpace = new QShortcut(QKeySequence(QStringLiteral("Alt+Space")), dialog);
    QObject::connect(altSpace, &QShortcut::activated, dialog, [dialog] {
        dialog->m_pSystemMenu->Menu()->exec(dialog->mapToGlobal(QPoint(0, 0)));
    });
    for (const QKeySequence& keys : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        auto* shortcut = new QShortcut(keys, dialog);
        QObject::connect(shortcut, &QShortcut::activated, dialog, [dialog] {
            QWidget* focus = dialog->focusWidget();
            const QPoint at = focus && focus != dialog ? focus->mapToGlobal(QPoint(0, focus->height() / 2))
                                                       : dialog->mapToGlobal(QPoint(0, 0));
            dialog->m_pSystemMenu->Menu()->exec(at);
        });
    }
}

}  // namespace

std::unique_ptr<DialogWindow> BuildDialogWindow(const DialogTemplate& tmpl, CDialog* pOwner, QWidget* parent)
{
    auto window = std::make_unique<DialogWindow>();
    auto* dialog = new DialogWidget(pOwner, parent);
    window->widget = dialog;
    dialog->m_pWindow = window.get();
    SetUpFrame(tmpl, dialog);
    const DialogUnits du = UnitsFor(dialog->font());
    dialog->resize(du.X(tmpl.cx), du.Y(tmpl.cy));
    PlaceControls(tmpl, du, dialog, pOwner, *window);
    NameControls(tmpl, du, *window);
    SetSize(tmpl, du, dialog, *window);
    if (dialog->isRightToLeft()) {
        window->mirrored = true;
        window->Arrange(window->baseSize);
    }
    if (tmpl.style & WS_SYSMENU)
        AddSystemMenu(dialog, pOwner, *window);
    return window;
}

void DialogWindow::Arrange(const QSize& size)
{
    const int dx = std::max(0, size.width() - baseSize.width());
    const int dy = std::max(0, size.height() - baseSize.height());
    const int width = std::max(size.width(), baseSize.width());
    for (const ControlPlace& place : layout) {
        if (!mirrored && !(place.style & (DL_MOVE_X | DL_MOVE_Y | DL_SIZE_X | DL_SIZE_Y)))
            continue;
        QRect r = place.base;
        r.translate((place.style & DL_MOVE_X) ? dx : 0, (place.style & DL_MOVE_Y) ? dy : 0);
        r.setSize(r.size() + QSize((place.style & DL_SIZE_X) ? dx : 0, (place.style & DL_SIZE_Y) ? dy : 0));
        if (mirrored)
            r.moveLeft(width - r.left() - r.width());
        place.control->setGeometry(r);
    }
}
