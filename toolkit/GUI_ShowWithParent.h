#pragma once
// Showing a child while its window is built. A child that was never hidden
// shows with its parent anyway; setVisible(true) on it would only polish it
// and lay it out at once, which for the many pages of a dock that are never
// opened is start-up time spent for nothing. The widget ends up the same
// once its parent shows.
class QWidget;

namespace GUI {
// setVisible(shown), except that a child that is not hidden is left as it is.
void SetShownWithParent(QWidget* widget, bool shown);
} // namespace GUI
