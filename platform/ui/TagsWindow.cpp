#include "platform/ui/TagsWindow.h"

#include <QCloseEvent>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/ui/ByteCodec.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/GuardedEdits.h"
#include "platform/ui/Preedit.h"
#include "platform/ui/TextDirection.h"
#include "platform/ui/Translation.h"

namespace {

enum Column { kName,
              kCount };

// Counts sort as numbers, names without regard to case; ties by name.
class TagItem : public QTreeWidgetItem {
public:
    TagItem(const QString& name, int count) : QTreeWidgetItem(QStringList{name, QString::number(count)}), m_count(count)
    {
        setTextAlignment(kCount, Qt::AlignRight | Qt::AlignVCenter);
    }
    int Count() const { return m_count; }
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : kName;
        const auto& that = static_cast<const TagItem&>(other);
        const int byName = text(kName).compare(that.text(kName), Qt::CaseInsensitive);
        if (column == kCount && m_count != that.m_count)
            return m_count < that.m_count;
        return byName != 0 ? byName < 0 : text(kName) < that.text(kName);
    }

private:
    int m_count;
};

}  // namespace

class TagsDialog : public QDialog {
public:
    TagsDialog(CTagsWindow* pTags, QWidget* parent) : QDialog(parent), m_pTags(pTags)
    {
        setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
        setWindowTitle(AfxQTr("TagsWindow", "Tags"));
        setModal(false);

        auto* label = new QLabel(AfxQTr("TagsWindow", "&Show tags containing:"), this);
        filter = new GuardedLineEdit(this);
        AfxFollowTextDirection(filter);
        AfxTrackPreedit(filter);
        label->setBuddy(filter);
        filter->setAccessibleName(AfxQTr("TagsWindow", "Show tags containing"));
        list = new QTreeWidget(this);
        list->setColumnCount(2);
        list->setHeaderLabels({AfxQTr("TagsWindow", "Tag"), AfxQTr("TagsWindow", "Entries")});
        list->setRootIsDecorated(false);
        list->setUniformRowHeights(true);
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setAccessibleName(AfxQTr("TagsWindow", "Tags"));
        list->setSortingEnabled(true);
        list->sortByColumn(kCount, Qt::DescendingOrder);
        list->header()->setSectionResizeMode(kName, QHeaderView::Stretch);
        list->header()->setSectionResizeMode(kCount, QHeaderView::ResizeToContents);
        list->header()->setStretchLastSection(false);
        list->setMinimumSize(list->fontMetrics().averageCharWidth() * 34, list->fontMetrics().height() * 14);
        rename = new QPushButton(AfxQTr("TagsWindow", "&Rename..."), this);
        rename->setEnabled(false);
        status = new QLabel(this);
        status->setTextFormat(Qt::PlainText);
        status->setAccessibleName(AfxQTr("TagsWindow", "Tag status"));

        auto* box = new QVBoxLayout(this);
        box->addWidget(label);
        box->addWidget(filter);
        box->addWidget(list);
        auto* row = new QHBoxLayout;
        row->addWidget(status, 1);
        row->addWidget(rename);
        box->addLayout(row);

        connect(filter, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
        connect(list, &QTreeWidget::itemSelectionChanged, this, [this] {
            rename->setEnabled(!list->selectedItems().isEmpty());
            if (!m_filling && m_pTags->onChoose)
                m_pTags->onChoose();
        });
        connect(rename, &QPushButton::clicked, this, [this] {
            if (!list->selectedItems().isEmpty() && m_pTags->onRename)
                m_pTags->onRename();
        });
    }

    void Fill(const std::vector<CTagsWindow::Item>& items)
    {
        m_filling = true;
        QStringList chosen;
        for (const QTreeWidgetItem* item : list->selectedItems())
            chosen << item->text(kName);
        list->setUpdatesEnabled(false);
        list->setSortingEnabled(false);
        list->clear();
        QList<QTreeWidgetItem*> made;
        made.reserve(static_cast<qsizetype>(items.size()));
        for (const CTagsWindow::Item& item : items)
            made.append(new TagItem(BytesToQString(item.strName.view()), item.nCount));
        list->addTopLevelItems(made);
        list->setSortingEnabled(true);
        for (QTreeWidgetItem* item : made)
            item->setSelected(chosen.contains(item->text(kName)));
        ApplyFilter();
        list->setUpdatesEnabled(true);
        m_filling = false;
    }

    void ApplyFilter()
    {
        const QString text = filter->text().trimmed();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            item->setHidden(!text.isEmpty() && !item->text(kName).contains(text, Qt::CaseInsensitive));
        }
    }

    QLineEdit* filter;
    QTreeWidget* list;
    QPushButton* rename;
    QLabel* status;

    void reject() override { m_pTags->Close(); }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        m_pTags->Close();
    }

private:
    CTagsWindow* m_pTags;
    bool m_filling = false;
};

struct CTagsWindow::Impl {
    QPointer<TagsDialog> dialog;
    bool open = false;
    std::vector<Item> pending;  // items set before the window was made
};

CTagsWindow::CTagsWindow(CWnd* pOwner) : m_pOwner(pOwner), m_pImpl(std::make_unique<Impl>()) {}

CTagsWindow::~CTagsWindow()
{
    delete m_pImpl->dialog;
}

void CTagsWindow::Open()
{
    QWidget* owner = m_pOwner ? m_pOwner->GetSafeWidget() : nullptr;
    if (!owner)
        return;
    TagsDialog* dialog = m_pImpl->dialog;
    if (!dialog) {
        dialog = new TagsDialog(this, owner);
        m_pImpl->dialog = dialog;
        dialog->Fill(m_pImpl->pending);
        m_pImpl->pending.clear();
        dialog->adjustSize();
        // Beside the owner's right edge where there is room, else over it.
        const QRect outer = owner->frameGeometry();
        dialog->move(outer.right() + 8, outer.top());
    }
    m_pImpl->open = true;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    dialog->filter->setFocus(Qt::ShortcutFocusReason);
}

void CTagsWindow::Close()
{
    TagsDialog* dialog = m_pImpl->dialog;
    if (!dialog || !m_pImpl->open)
        return;
    m_pImpl->open = false;
    dialog->hide();
    if (QWidget* owner = m_pOwner ? m_pOwner->GetSafeWidget() : nullptr)
        owner->activateWindow();
}

void CTagsWindow::Activate()
{
    if (TagsDialog* dialog = m_pImpl->dialog; dialog && m_pImpl->open) {
        dialog->raise();
        dialog->activateWindow();
        dialog->list->setFocus(Qt::OtherFocusReason);
    }
}

BOOL CTagsWindow::IsOpen() const
{
    return m_pImpl->dialog && m_pImpl->open ? TRUE : FALSE;
}

void CTagsWindow::SetItems(const std::vector<Item>& items)
{
    if (m_pImpl->dialog)
        m_pImpl->dialog->Fill(items);
    else
        m_pImpl->pending = items;
}

std::vector<CString> CTagsWindow::GetChosen() const
{
    std::vector<CString> chosen;
    if (!m_pImpl->dialog)
        return chosen;
    QTreeWidget* list = m_pImpl->dialog->list;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        if (item->isSelected())
            chosen.push_back(QStringToBytes(item->text(kName)));
    }
    return chosen;
}

std::vector<CString> CTagsWindow::GetShown() const
{
    std::vector<CString> shown;
    if (!m_pImpl->dialog)
        return shown;
    QTreeWidget* list = m_pImpl->dialog->list;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        if (!item->isHidden())
            shown.push_back(QStringToBytes(item->text(kName)));
    }
    return shown;
}

void CTagsWindow::SetStatus(const CString& text)
{
    if (m_pImpl->dialog)
        m_pImpl->dialog->status->setText(BytesToQString(text.view()));
}

CString CTagsWindow::GetStatus() const
{
    return m_pImpl->dialog ? QStringToBytes(m_pImpl->dialog->status->text()) : CString();
}

QWidget* CTagsWindow::Widget() const
{
    return m_pImpl->dialog;
}
