#include "platform/ui/Placement.h"

#include <QScreen>
#include <QShowEvent>
#include <QWidget>

void CentreWhileOwnerHidden(QWidget* window, const QShowEvent* event)
{
    QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (!owner || owner->isVisible() || event->spontaneous())
        return;
    if (QScreen* screen = owner->screen()) {
        const QRect area = screen->availableGeometry();
        window->move(area.x() + (area.width() - window->width()) / 2,
                     area.y() + (area.height() - window->height()) / 2);
    }
}
