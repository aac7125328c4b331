// Text reaching the fields from the clipboard and from drops. An X
// clipboard whose owner has gone, or that never had one, offers data of no
// format at all; such a clipboard, or one without text, pastes nothing.
#include <functional>
#include <iterator>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include "TestSupport.h"

namespace {

// What the clipboard can hold.
struct Holding {
    const char* name;
    std::function<QMimeData*()> make;  // nullptr: nothing at all
    bool text;                         // holds the text "hi"
};

const Holding kHoldings[] = {
    {"cleared", [] { return static_cast<QMimeData*>(nullptr); }, false},
    {"no format", [] { return new QMimeData; }, false},
    {"no text",
     [] {
         auto* data = new QMimeData;
         data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
         return data;
     },
     false},
    {"empty text",
     [] {
         auto* data = new QMimeData;
         data->setText(QString());
         return data;
     },
     false},
    {"text",
     [] {
         auto* data = new QMimeData;
         data->setText(QStringLiteral("hi"));
         data->setHtml(QStringLiteral("<b>bold</b>"));
         return data;
     },
     true},
};

void Hold(const Holding& holding)
{
    QMimeData* data = holding.make();
    if (data)
        QGuiApplication::clipboard()->setMimeData(data);
    else
        QGuiApplication::clipboard()->clear();
}

// The widget that takes a field's key presses and menus (the line itself,
// or the multi-line field's viewport for mouse and drop events).
QWidget* MouseTarget(QWidget* field)
{
    if (auto* multi = qobject_cast<QPlainTextEdit*>(field))
        return multi->viewport();
    return field;
}

// Opens the field's context menu and gives back its Paste item.
QAction* ContextPaste(QWidget* field)
{
    QWidget* target = MouseTarget(field);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3), target->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(target, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(QStringLiteral("&Paste")))
            return action;
    }
    return nullptr;
}

}  // namespace

class PasteTest : public DiaryTest {
protected:
    // Title and Text hold "ab", the field has the focus and all of it selected.
    QWidget* Prepare(int id)
    {
        SetFields("2004-01-01", "ab", "ab");
        QWidget* field = Control(id);
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        return field;
    }
};

TEST_F(PasteTest, KeysAndTheMenuPasteOnlyText)
{
    Open();
    Show();
    QApplication::setActiveWindow(dlg->GetSafeWidget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg->GetSafeWidget()));
    const struct Way {
        const char* name;
        std::function<void(QWidget*)> paste;
    } ways[] = {
        {"Ctrl+V", [](QWidget* field) { QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [](QWidget* field) { QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"the menu's Paste",
         [](QWidget* field) {
             QAction* paste = ContextPaste(field);
             ASSERT_NE(paste, nullptr);
             paste->trigger();
             QApplication::activePopupWidget()->close();
         }},
    };
    for (const int id : {IDC_TITLE, IDC_TEXT}) {
        for (const Way& way : ways) {
            for (const Holding& holding : kHoldings) {
                SCOPED_TRACE(std::string(id == IDC_TITLE ? "Title " : "Text ") + way.name + ", " + holding.name);
                QWidget* field = Prepare(id);
                Hold(holding);
                way.paste(field);
                EXPECT_EQ(Field(id).str(), holding.text ? "hi" : "ab");
            }
        }
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// A menu opened while the clipboard held text, its owner gone before Paste.
TEST_F(PasteTest, TheMenuPastesNothingWhenTheTextWentAway)
{
    Open();
    Show();
    for (const int id : {IDC_TITLE, IDC_TEXT}) {
        SCOPED_TRACE(id == IDC_TITLE ? "Title" : "Text");
        QWidget* field = Prepare(id);
        Hold(kHoldings[std::size(kHoldings) - 1]);  // text
        QAction* paste = ContextPaste(field);
        ASSERT_NE(paste, nullptr);
        EXPECT_TRUE(paste->isEnabled());
        QGuiApplication::clipboard()->setMimeData(new QMimeData);
        paste->trigger();
        QApplication::activePopupWidget()->close();
        EXPECT_EQ(Field(id).str(), "ab");
    }
}

TEST_F(PasteTest, DropsGiveOnlyText)
{
    Open();
    Show();
    for (const int id : {IDC_TITLE, IDC_TEXT}) {
        for (const Holding& holding : kHoldings) {
            SCOPED_TRACE(std::string(id == IDC_TITLE ? "Title, " : "Text, ") + holding.name);
            SetFields("2004-01-01", "ab", "ab");
            QWidget* target = MouseTarget(Control(id));
            std::unique_ptr<QMimeData> data(holding.make());
            // A drop reaches only the widget that took the drag's entering.
            QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            EXPECT_EQ(enter.isAccepted(), holding.text);
            QDropEvent drop(QPointF(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &drop);
            EXPECT_EQ(Field(id).str(), holding.text ? "hiab" : "ab");
        }
    }
}
