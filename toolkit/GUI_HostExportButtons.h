#pragma once
// The host export buttons that the HDR method dock and the post-processing
// dock carry at their top: one for each host application that takes the
// result back, and one that cancels. They stay hidden until a host handed
// an image over.
#include <QString>

#include <array>
#include <functional>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace GUI {
// The buttons in the order Lightroom, Photoshop, Photoshop Elements, cancel.
using HostExportButtons = std::array<QPushButton**, 4>;
using HostExportActions = std::array<std::function<void()>, 4>;

// Creates the four flat buttons hidden at the end of layout, stores them in
// buttons, names each after its member ("m_pExportLRButton", ...) and runs
// the matching action on a click.
void CreateHostExportButtons(QWidget* parent, QBoxLayout* layout, const HostExportButtons& buttons,
                             const HostExportActions& actions);
// Shows the button of the host name and the cancel button for a filter
// plug-in; hides the others.
void ShowHostExportButtons(const HostExportButtons& buttons, const QString& application, const QString& pluginType);
} // namespace GUI
