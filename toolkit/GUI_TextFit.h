#pragma once
// Texts fit their widgets: the fixed widths of the windows were chosen for
// other fonts, so a fixed width that is too narrow for the widget's text in
// the current language and font grows to the width the text needs.
class QWidget;

namespace GUI {
// Walks the window's labels, buttons, check boxes, combo boxes, spin boxes
// and group boxes with a fixed width: the width becomes their minimum, and
// their layout gives them their size hint where it is wider. Widths that fit
// stay as they are. Call once the window is built.
void LetTextsFit(QWidget* window);
} // namespace GUI
