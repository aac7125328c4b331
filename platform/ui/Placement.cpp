#include "platform/ui/Placement.h"

#include <algorithm>

#include <QRect>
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

QPoint PlaceBesideOwner(const QRect& owner, const QSize& size, const QRect& fallback, const QRect& area)
{
    constexpr int kGap = 8;  // apart from the owner's frame
    const int w = size.width();
    const int h = size.height();
    const QPoint sides[] = {
        {owner.right() + 1 + kGap, owner.top()},
        {owner.right() + 1 - w, owner.bottom() + 1 + kGap},
        {owner.left() - kGap - w, owner.top()},
        {owner.right() + 1 - w, owner.top() - kGap - h},
    };
    for (const QPoint& side : sides) {
        if (area.contains(QRect(side, size)))
            return side;
    }
    QPoint corner(fallback.right() + 1 - kGap - w, fallback.top() + kGap);
    corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - w)));
    corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - h)));
    return corner;
}
