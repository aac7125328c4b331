// Where a window owned by another stands when it first shows.
#pragma once

class QShowEvent;
class QWidget;

// A box or dialog whose owner is not on the screen yet (asked for at start,
// before the main window shows) is moved to the middle of the screen the
// owner will use, not left over the owner's unplaced rectangle in the
// screen's corner. Call from the window's showEvent, after the base class.
void CentreWhileOwnerHidden(QWidget* window, const QShowEvent* event);
