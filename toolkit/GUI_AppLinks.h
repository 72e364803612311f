#pragma once
// What the toolkit's dialogs, docks and progress window need of the layers
// above it: the options dialog's switches, the main window and the info dock.
// Those classes implement these interfaces and register themselves when they
// are built (and unregister when they go), so the toolkit never includes
// their headers. Without a registered object each reader falls back to the
// behaviour documented at its call.
#include <QRect>
#include <QString>

#include <optional>

class QWidget;

namespace GUI {
// The options the toolkit reads live from the options dialog's widgets.
class IToolkitOptions
{
public:
    virtual ~IToolkitOptions() = default;
    // "Sicherheitsabfragen immer anzeigen" is checked.
    virtual bool safetyQueriesShown() const = 0;
    // "Informationsdialoge immer anzeigen" is checked.
    virtual bool informationBoxesShown() const = 0;
    // Index of the progress display combo box; none when the dialog has no such box.
    virtual std::optional<int> progressDisplayIndex() const = 0;
};

// The main window's services used by dialogs and the progress window.
class IMainWindowLink
{
public:
    virtual ~IMainWindowLink() = default;
    virtual QRect mainWindowGeometry() const = 0;
    // State of the action that switches the info dock on and off.
    virtual bool infoActionChecked() const = 0;
    // Sets that action without signals and shows or hides the info dock.
    virtual void setInfoWindowChecked(bool checked) = 0;
};

// The info dock that shows the help text of the highlighted dock.
class IInfoDock
{
public:
    virtual ~IInfoDock() = default;
    virtual void setInfoText(const QString& text) = 0;
    virtual QString infoHtml() const = 0;
    virtual QWidget* infoDockWidget() = 0;
    // The options dialog keeps the dock's current text while it is open and
    // hands it back when it closes.
    virtual void saveCurrentText() = 0;
    virtual QString savedText() const = 0;
};

void SetToolkitOptions(IToolkitOptions* options);
IToolkitOptions* ToolkitOptions();
void SetMainWindowLink(IMainWindowLink* link);
IMainWindowLink* MainWindowLink();
void SetInfoDock(IInfoDock* dock);
IInfoDock* InfoDock();

// Unregisters only when the registered object is the given one.
void ClearToolkitOptions(IToolkitOptions* options);
void ClearMainWindowLink(IMainWindowLink* link);
void ClearInfoDock(IInfoDock* dock);
} // namespace GUI
