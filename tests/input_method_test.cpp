// Typing through an input method (ibus, fcitx): the pre-edit shows while
// composing and is no text yet; a commit is typed text; a pre-edit still
// composing when the user presses Add, Tab or Next is committed first.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/EntryFinder.h"
#include "platform/ui/FindWindow.h"
#include "TestSupport.h"

namespace {

void SendPreedit(QWidget* widget, const QString& preedit)
{
    QInputMethodEvent event(preedit, {});
    QCoreApplication::sendEvent(widget, &event);
}

void SendCommit(QWidget* widget, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(widget, &event);
}

QString WidgetText(QWidget* widget)
{
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->text();
    return qobject_cast<QPlainTextEdit*>(widget)->toPlainText();
}

}  // namespace

class InputMethodTest : public DiaryTest {
protected:
    QWidget* FocusField(int id)
    {
        QWidget* field = Control(id);
        field->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        return field;
    }
};

// In the Title and the Text: composing adds nothing, committing adds the
// text, and what is still composing when Add is pressed goes into the entry.
TEST_F(InputMethodTest, PreeditAndCommitInTheFieldsAndAddTakesThePreedit)
{
    struct Case {
        int field;
        int column;
    };
    const Case cases[] = {{IDC_TITLE, 1}, {IDC_TEXT, 2}};
    for (const Case& c : cases) {
        Open();
        Show();
        SetFields("2026-06-15", "", "");
        QWidget* field = FocusField(c.field);
        SendPreedit(field, QStringLiteral("にっき"));
        EXPECT_EQ(WidgetText(field), QString()) << c.field;
        SendCommit(field, QStringLiteral("日記"));
        EXPECT_EQ(WidgetText(field), QStringLiteral("日記"));
        SendPreedit(field, QStringLiteral("かく"));
        const int before = dlg->m_list.GetItemCount();
        QTest::mouseClick(Control(IDC_ADD), Qt::LeftButton);
        ASSERT_EQ(dlg->m_list.GetItemCount(), before + 1);
        EXPECT_EQ(dlg->m_list.GetItemText(0, c.column).str(), "日記かく") << c.field;
        Close();
    }
}

// Tab leaves a field with its pre-edit committed, as typed.
TEST_F(InputMethodTest, TabCommitsThePreedit)
{
    const int fields[] = {IDC_TITLE, IDC_TEXT};
    for (const int id : fields) {
        Open();
        Show();
        QWidget* field = FocusField(id);
        SendPreedit(field, QStringLiteral("한국"));
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), field) << id;
        EXPECT_EQ(WidgetText(field), QStringLiteral("한국")) << id;
        dlg->UpdateData(TRUE);
        EXPECT_EQ((id == IDC_TITLE ? dlg->m_strTitle : dlg->m_strText).str(), "한국");
        Close();
    }
}

// The find field searches for committed text, and Next takes a pre-edit.
TEST_F(InputMethodTest, TheFindFieldTakesCommitsAndPreeditOnNext)
{
    Open();
    Show();
    SetFields("2026-06-15", "中文日记", "");
    dlg->OnAdd();
    dlg->OnFind();
    QWidget* window = dlg->Finder().Window().Widget();
    ASSERT_NE(window, nullptr);
    auto* field = window->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    field->setFocus(Qt::OtherFocusReason);
    SendPreedit(field, QStringLiteral("zhong"));
    EXPECT_EQ(field->text(), QString());
    SendCommit(field, QStringLiteral("中文"));
    EXPECT_EQ(field->text(), QStringLiteral("中文"));
    SendPreedit(field, QStringLiteral("日"));
    QPushButton* next = nullptr;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->isDefault())
            next = button;
    }
    ASSERT_NE(next, nullptr);
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(field->text(), QStringLiteral("中文日"));
}
