#include "platform/ui/GuardedEdits.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

std::optional<QString> PastableText(const QMimeData* source)
{
    if (!source || !source->hasText())
        return std::nullopt;
    QString text = source->text();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QString> ClipboardText(QClipboard::Mode mode)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || (mode == QClipboard::Selection && !clipboard->supportsSelection()))
        return std::nullopt;
    // Read at once: the clipboard's data object lives only until its owner
    // changes.
    return PastableText(clipboard->mimeData(mode));
}

void GuardedLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) && !ClipboardText(QClipboard::Clipboard)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void GuardedLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
        !ClipboardText(QClipboard::Selection)) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void GuardedLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The clipboard may have lost its text while the menu was open. The
    // item is known by its label, translated as the toolkit translates it.
    // The toolkit's own text, from its catalogue (not the program's).
    static const char* const kToolkitContext = "QLineEdit";
    const QString label = QCoreApplication::translate(kToolkitContext, "&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text() != label && !action->text().startsWith(label + QLatin1Char('\t')))
            continue;
        disconnect(action, nullptr, this, nullptr);
        connect(action, &QAction::triggered, this, [this] {
            if (ClipboardText(QClipboard::Clipboard))
                paste();
        });
    }
    menu->popup(event->globalPos());
}

void GuardedLineEdit::dragEnterEvent(QDragEnterEvent* event)
{
    if (!PastableText(event->mimeData())) {
        event->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

void GuardedLineEdit::dragMoveEvent(QDragMoveEvent* event)
{
    if (!PastableText(event->mimeData())) {
        event->ignore();
        return;
    }
    QLineEdit::dragMoveEvent(event);
}

void GuardedLineEdit::dropEvent(QDropEvent* event)
{
    if (!PastableText(event->mimeData())) {
        event->ignore();
        update();  // takes away the drop's cursor
        return;
    }
    QLineEdit::dropEvent(event);
}

bool GuardedPlainTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return PastableText(source).has_value();
}

void GuardedPlainTextEdit::insertFromMimeData(const QMimeData* source)
{
    const std::optional<QString> text = PastableText(source);
    if (!text)
        return;
    // The toolkit gets the text alone, never the source's other formats.
    QMimeData plain;
    plain.setText(*text);
    QPlainTextEdit::insertFromMimeData(&plain);
}
