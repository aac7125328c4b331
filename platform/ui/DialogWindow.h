// The Qt side of a dialog: the window, its controls by id, its edit fields
// and its system menu. Built from a dialog template.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include <QDialog>
#include <QPointer>

#include "platform/ui/EditField.h"
#include "res/Resources.h"

class CDialog;
class CMenu;
struct DialogWindow;

class DialogWidget : public QDialog {
public:
    DialogWidget(CDialog* pOwner, QWidget* parent);
    void accept() override;
    void reject() override;

    CMenu* m_pSystemMenu = nullptr;
    DialogWindow* m_pWindow = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    CDialog* m_pOwner;
};

// A control where the template put it, and how it follows a larger dialog.
struct ControlPlace {
    QWidget* control;
    int id;  // -1 for controls nobody addresses
    QRect base;
    unsigned style;
};

struct DialogWindow {
    // Guarded: an owner window deletes the windows it owns with it.
    QPointer<DialogWidget> widget;
    std::map<int, QWidget*> controls;
    std::map<int, std::unique_ptr<EditField>> edits;
    std::unique_ptr<CMenu> systemMenu;
    QWidget* firstTabStop = nullptr;
    std::vector<ControlPlace> layout;
    QSize baseSize;  // the smallest the dialog may be
    // Right to left (Arabic, Hebrew, Persian): the template's places are
    // mirrored, x counted from the dialog's right edge.
    bool mirrored = false;

    // Moves and sizes the controls for the dialog's new size.
    void Arrange(const QSize& size);
};

// Builds the window of `tmpl` for `pOwner`; controls report to the owner.
std::unique_ptr<DialogWindow> BuildDialogWindow(const DialogTemplate& tmpl, CDialog* pOwner, QWidget* parent);
