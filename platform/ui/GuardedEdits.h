// The edit widgets of dialog fields, taking from the clipboard, the X
// selection and drops nothing but plain text. An X clipboard whose owner
// has gone, or that never had one, offers data without a single format,
// and Qt 6.4's text edit crashes on pasting that; such a clipboard, or one
// without text, pastes nothing (and leaves a selection alone).
#pragma once

#include <optional>

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>

class QMimeData;

// The text `source` holds, if it holds any that is not empty. `source` may
// be null.
std::optional<QString> PastableText(const QMimeData* source);
// The same for the clipboard or the X selection, read now.
std::optional<QString> ClipboardText(QClipboard::Mode mode);

// Lets the toolkit's own paste (and its undo steps) through only when there
// is text to paste.
class GuardedLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// Every way in (keys, menu, middle button, drops) ends in these two.
class GuardedPlainTextEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
