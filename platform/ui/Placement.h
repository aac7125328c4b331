// Where a window owned by another stands when it first shows.
#pragma once

class QPoint;
class QRect;
class QShowEvent;
class QSize;
class QWidget;

// A box or dialog whose owner is not on the screen yet (asked for at start,
// before the main window shows) is moved to the middle of the screen the
// owner will use, not left over the owner's unplaced rectangle in the
// screen's corner. Call from the window's showEvent, after the base class.
void CentreWhileOwnerHidden(QWidget* window, const QShowEvent* event);

// Where a small window that works beside its owner (find) first stands, all
// in global coordinates: next to the owner's frame `owner`, on the first
// side where it fits on `area` whole (right, below, left, above), so that
// it covers nothing of the owner. When no side has room (the owner fills
// the screen), at the top right corner of `fallback`, a part of the owner
// it may cover. Always on `area` as far as it fits there.
QPoint PlaceBesideOwner(const QRect& owner, const QSize& size, const QRect& fallback, const QRect& area);
