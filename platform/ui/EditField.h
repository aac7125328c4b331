// An edit control that gives back exactly the bytes it was given.
// Until the user changes the text, reading returns the bytes last set,
// whatever they are; after an edit, the widget's text is converted back.
// The multi-line kind hands its line breaks over as CR LF pairs.
//
// Setting is cheap: the widget is brought up to date once the program's
// handler has finished (or sooner, as soon as the user or the screen needs
// it), so a run of data exchanges (loading a file that passes every record
// through the fields) lays out the text only once.
#pragma once

#include <functional>
#include <string_view>

#include <QObject>

#include "platform/io/CString.h"

class QWidget;
class QLineEdit;
class QPlainTextEdit;

class EditField : public QObject {
public:
    explicit EditField(QLineEdit* pLine);
    explicit EditField(QPlainTextEdit* pMulti);

    void SetBytes(const CString& bytes);
    CString GetBytes();
    // The widget, showing the latest bytes.
    QWidget* Widget();
    bool IsMultiLine() const { return m_pMulti != nullptr; }
    // What the focus arriving by Tab does to the field: a single line shows
    // the latest bytes, all of them selected.
    void SelectForTab();
    // For a secret typed into a single-line field (a passphrase): hands the
    // text to `use` as UTF-8, then overwrites the copies it can reach (its
    // own, and the widget's text, which it shares) and empties the field.
    // The toolkit may have kept pieces elsewhere while they were typed (its
    // undo steps, buffers it let go of); those it gives no way to reach.
    void TakeSecret(const std::function<void(std::string_view)>& use);
    void Flush();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QWidget* widget);
    void ShowBytes();

    QLineEdit* m_pLine = nullptr;
    QPlainTextEdit* m_pMulti = nullptr;
    CString m_bytes;
    bool m_bUserEdited = false;
    bool m_bSetting = false;
    bool m_bStale = false;
};
