/*
 * Runs a modeless find window for an owner widget and turns what the user does there into calls of
 * the CFindWindow's handlers. FindDialog builds the controls and maps typing, clicks and keys to
 * onChange, onNext and onPrevious. CFindWindow makes the dialog on the first Open, places it
 * beside the owner, and reads or sets its field, box and status line. Escape, the close box and
 * Close all end in CFindWindow::Close, which hides the window rather than destroying it and hands
 * the focus back to the owner.
 */
#include "platform/ui/FindWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include "platform/ui/ByteCodec.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/GuardedEdits.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Preedit.h"
#include "platform/ui/TextDirection.h"
#include "platform/ui/Translation.h"

// The window itself: a tool window of its owner, so that it stays over it
// and is not blocked while the owner runs modally.
class FindDialog : public QDialog {
public:
    FindDialog(CFindWindow* pFind, QWidget* parent) : QDialog(parent), m_pFind(pFind)
    {
        // Qt::Tool keeps the window above its parent; CustomizeWindowHint with only a title and
        // close hint leaves out the minimise and maximise buttons.
        setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
        setWindowTitle(AfxQTr("FindWindow", "Find"));
        setModal(false);

        auto* label = new QLabel(AfxQTr("FindWindow", "Fi&nd:"), this);
        field = new GuardedLineEdit(this);
        // Room for about 28 average characters, so the width follows the font in use.
        field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 28);
        AfxFollowTextDirection(field);
        AfxTrackPreedit(field);
        label->setBuddy(field);
        field->setAccessibleName(AfxQTr("FindWindow", "Find"));
        matchCase = new QCheckBox(AfxQTr("FindWindow", "Match &case"), this);
        next = new QPushButton(AfxQTr("FindWindow", "&Next"), this);
        previous = new QPushButton(AfxQTr("FindWindow", "&Previous"), this);
        // The default button takes plain Enter, which keyPressEvent leaves to QDialog; only
        // Shift+Enter is caught there.
        next->setDefault(true);  // Enter in the field
        status = new QLabel(this);
        status->setTextFormat(Qt::PlainText);
        status->setAccessibleName(AfxQTr("FindWindow", "Matches"));

        auto* grid = new QGridLayout(this);
        grid->addWidget(label, 0, 0);
        grid->addWidget(field, 0, 1);
        grid->addWidget(next, 0, 2);
        grid->addWidget(matchCase, 1, 1);
        grid->addWidget(previous, 1, 2);
        grid->addWidget(status, 2, 0, 1, 3);
        // SetFixedSize keeps the window at exactly its layout's size hint, so the user cannot
        // resize it and a longer status text widens it.
        grid->setSizeConstraint(QLayout::SetFixedSize);
        setTabOrder(field, matchCase);
        setTabOrder(matchCase, next);
        setTabOrder(next, previous);

        // The text and the box both report onChange on every change, including a setText made by
        // SetText.
        connect(field, &QLineEdit::textChanged, this, [this] { Notify(m_pFind->onChange); });
        connect(matchCase, &QCheckBox::toggled, this, [this] { Notify(m_pFind->onChange); });
        // What an input method is still composing is part of the query.
        connect(next, &QPushButton::clicked, this, [this] {
            AfxCommitPreedit(field);
            Notify(m_pFind->onNext);
        });
        connect(previous, &QPushButton::clicked, this, [this] {
            AfxCommitPreedit(field);
            Notify(m_pFind->onPrevious);
        });
        // Ctrl+F while the window has focus brings the focus back to the field with its text
        // selected, ready for a new query.
        auto* again = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
        connect(again, &QShortcut::activated, this, [this] {
            field->setFocus(Qt::ShortcutFocusReason);
            field->selectAll();
        });
    }

    QLineEdit* field;
    QCheckBox* matchCase;
    QPushButton* next;
    QPushButton* previous;
    QLabel* status;

    // Escape calls reject; sending it to Close keeps the open flag, the focus hand-back and
    // onClose in one place instead of QDialog's own hiding.
    void reject() override { m_pFind->Close(); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Exact comparisons: any other modifier, such as Ctrl+F3, falls through to QDialog.
        const bool shift = event->modifiers() == Qt::ShiftModifier;
        const bool plain = event->modifiers() == Qt::NoModifier;
        const int key = event->key();
        if ((key == Qt::Key_F3 && (plain || shift)) ||
            ((key == Qt::Key_Return || key == Qt::Key_Enter) && shift)) {
            // Example: Shift+F3 and Shift+Enter give onPrevious, plain F3 gives onNext.
            Notify(shift ? m_pFind->onPrevious : m_pFind->onNext);
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        // The close box closes as Escape does.
        event->ignore();
        m_pFind->Close();
    }

private:
    static void Notify(const std::function<void()>& handler)
    {
        // Handlers are optional; an empty std::function is skipped, since calling one would throw
        // bad_function_call.
        if (handler)
            handler();
    }

    CFindWindow* m_pFind;
};

struct CFindWindow::Impl {
    // A QPointer because the dialog is a child of the owner's widget: if that widget is destroyed
    // first it takes the dialog along, and this pointer then reads as null instead of dangling.
    QPointer<FindDialog> dialog;
    // Opening is tracked apart from the widget's visibility; Close checks it so that onClose fires
    // once per Open.
    bool open = false;
};

CFindWindow::CFindWindow(CWnd* pOwner) : m_pOwner(pOwner), m_pImpl(std::make_unique<Impl>()) {}

CFindWindow::~CFindWindow()
{
    // Deleting a null QPointer does nothing, so this covers both a window never made and one
    // already destroyed with its owner.
    delete m_pImpl->dialog;
}

void CFindWindow::Open()
{
    // Without a live owner widget nothing is made or shown.
    QWidget* owner = m_pOwner ? m_pOwner->GetSafeWidget() : nullptr;
    if (!owner)
        return;
    FindDialog* dialog = m_pImpl->dialog;
    if (!dialog) {
        dialog = new FindDialog(this, owner);
        m_pImpl->dialog = dialog;
        dialog->adjustSize();
        // Beside the owner, where it hides none of the owner's buttons.
        QWidget* fallback = m_pFallback && m_pFallback->GetSafeWidget() ? m_pFallback->GetSafeWidget() : owner;
        const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
        // Its frame is not known before it shows: taken as wide as the owner's.
        const QRect outer = owner->frameGeometry();
        const QRect inner = owner->geometry();
        // Example: an owner frame of 820 by 640 around a client area of 800 by 600 gives a frame
        // of 20 by 40, added to the dialog's own size to estimate its outer size.
        const QSize frame(outer.width() - inner.width(), outer.height() - inner.height());
        dialog->move(PlaceBesideOwner(outer, dialog->size() + frame,
                                      QRect(fallback->mapToGlobal(QPoint(0, 0)), fallback->size()),
                                      screen->availableGeometry()));
    }
    m_pImpl->open = true;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    // The focus goes to the field on every Open, also when the window was already showing, and
    // selectAll lets new typing replace the last query.
    dialog->field->setFocus(Qt::ShortcutFocusReason);
    dialog->field->selectAll();
}

void CFindWindow::Close()
{
    FindDialog* dialog = m_pImpl->dialog;
    // A second Close, or one before any Open, does nothing and does not call onClose.
    if (!dialog || !m_pImpl->open)
        return;
    m_pImpl->open = false;
    dialog->hide();
    // The owner's window remembers which of its controls had the focus last.
    if (QWidget* owner = m_pOwner ? m_pOwner->GetSafeWidget() : nullptr) {
        owner->activateWindow();
        // focusWidget keeps the owner window's last focused child even while another window is
        // active, so that child is given the focus again after activation.
        if (QWidget* last = owner->focusWidget())
            last->setFocus(Qt::OtherFocusReason);
    }
    if (onClose)
        onClose();
}

BOOL CFindWindow::IsOpen() const
{
    // Both are needed: the dialog may have been destroyed with its owner while the flag still says
    // open.
    return m_pImpl->dialog && m_pImpl->open ? TRUE : FALSE;
}

CString CFindWindow::GetText() const
{
    // Read straight from the widget and converted to bytes; empty before the first Open.
    return m_pImpl->dialog ? QStringToBytes(m_pImpl->dialog->field->text()) : CString();
}

void CFindWindow::SetText(const CString& text)
{
    // Before the first Open there is no field, and the text is dropped.
    if (m_pImpl->dialog) {
        m_pImpl->dialog->field->setText(BytesToQString(text.view()));
        m_pImpl->dialog->field->selectAll();
    }
}

BOOL CFindWindow::GetMatchCase() const
{
    // FALSE until the window has been made.
    return m_pImpl->dialog && m_pImpl->dialog->matchCase->isChecked() ? TRUE : FALSE;
}

void CFindWindow::SetStatus(const CString& text)
{
    if (m_pImpl->dialog)
        m_pImpl->dialog->status->setText(BytesToQString(text.view()));
}

CString CFindWindow::GetStatus() const
{
    return m_pImpl->dialog ? QStringToBytes(m_pImpl->dialog->status->text()) : CString();
}

QWidget* CFindWindow::Widget() const
{
    return m_pImpl->dialog;
}
