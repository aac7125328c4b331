#include "platform/ui/MessageBox.h"

#include <cstdio>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "platform/ui/ByteCodec.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/Placement.h"
#include "platform/ui/SessionEnd.h"

namespace {

MessageBoxHook& Hook()
{
    static MessageBoxHook hook;
    return hook;
}

// A box at start, before the main window shows, stands in the middle of
// the screen.
class Box : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // sized, and placed over the owner
        CentreWhileOwnerHidden(this, event);
    }
};

QMessageBox::Icon IconFor(UINT nType)
{
    switch (nType & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

}  // namespace

MessageBoxHook AfxSetMessageBoxHook(MessageBoxHook hook)
{
    MessageBoxHook old = std::move(Hook());
    Hook() = std::move(hook);
    return old;
}

int AfxShowMessageBox(const CWnd* pOwner, const CString& text, const CString& caption, UINT nType)
{
    if (Hook())
        return Hook()({pOwner, text, caption, nType});
    const int defaultAnswer = (nType & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
    if (AfxSessionEnding()) {
        // Nobody is there to answer: say it where the session's log sees it.
        std::fprintf(stderr, "%s: %s\n", caption.GetString(), text.GetString());
        return defaultAnswer;
    }
    if (AfxSavingSession()) {
        // The session manager waits for its answer: the box comes after it,
        // over the main window, unless the session has ended by then.
        QTimer::singleShot(0, qApp, [text, caption, nType] {
            AfxShowMessageBox(AfxGetMainWnd(), text, caption, (nType & ~MB_TYPEMASK) | MB_OK);
        });
        return defaultAnswer;
    }

    QString body = BytesToQString(text.view());
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Box box(IconFor(nType), BytesToQString(caption.view()), body, QMessageBox::NoButton,
            pOwner ? pOwner->GetSafeWidget() : nullptr);
    box.setTextFormat(Qt::PlainText);
    if ((nType & MB_TYPEMASK) == MB_YESNO) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? IDYES : IDNO;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return IDOK;
}

int AfxMessageBox(const CString& text, UINT nType, UINT)
{
    if ((nType & MB_ICONMASK) == 0)
        nType |= MB_ICONEXCLAMATION;
    const CWnd* owner = AfxGetMainWnd();
    if (!owner)
        owner = AfxGetActiveDialog();
    return AfxShowMessageBox(owner, text, AfxGetAppName(), nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT)
{
    CString text;
    text.LoadString(nIDPrompt);
    return AfxMessageBox(text, nType, 0);
}
