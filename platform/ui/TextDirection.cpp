#include "platform/ui/TextDirection.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>

namespace {

Qt::LayoutDirection DirectionOf(const QString& text, const QWidget* widget)
{
    for (const QChar ch : text) {
        switch (ch.direction()) {
        case QChar::DirL: return Qt::LeftToRight;
        case QChar::DirR:
        case QChar::DirAL: return Qt::RightToLeft;
        default: break;
        }
    }
    // No strong letter: the window's direction.
    const QWidget* parent = widget->parentWidget();
    return parent ? parent->layoutDirection() : QGuiApplication::layoutDirection();
}

}  // namespace

void AfxFollowTextDirection(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        const Qt::LayoutDirection direction = DirectionOf(text, edit);
        if (edit->layoutDirection() != direction)
            edit->setLayoutDirection(direction);
    });
}

void AfxFollowTextDirection(QPlainTextEdit* edit)
{
    // Each paragraph of the text takes its own direction from its letters.
    QTextOption option = edit->document()->defaultTextOption();
    option.setTextDirection(Qt::LayoutDirectionAuto);
    edit->document()->setDefaultTextOption(option);
}
