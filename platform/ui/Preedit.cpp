#include "platform/ui/Preedit.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QWidget>

namespace {

const char kPreedit[] = "velmoraPreedit";

class PreeditWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::InputMethod) {
            // The pre-edit after this event: a commit ends it, a new one
            // replaces it.
            widget->setProperty(kPreedit, static_cast<QInputMethodEvent*>(event)->preeditString());
        } else if (event->type() == QEvent::FocusOut &&
                   static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            AfxCommitPreedit(widget);
        }
        return false;
    }
};

}  // namespace

void AfxTrackPreedit(QWidget* edit)
{
    edit->installEventFilter(new PreeditWatcher(edit));
}

bool AfxCommitPreedit(QWidget* edit)
{
    const QString pending = edit->property(kPreedit).toString();
    if (pending.isEmpty())
        return false;
    const bool focused = edit->hasFocus();
    if (focused)
        QGuiApplication::inputMethod()->commit();
    const QString left = edit->property(kPreedit).toString();
    if (!left.isEmpty()) {
        // The input method did not commit (or there is none): the text
        // composed so far goes in as it stands.
        QInputMethodEvent commit;
        commit.setCommitString(left);
        QCoreApplication::sendEvent(edit, &commit);
        if (focused)
            QGuiApplication::inputMethod()->reset();
    }
    return true;
}
