/*
 * Holds one registered options source, main window link and info dock as plain pointers; setters
 * overwrite, readers may get null.
 */
#include "GUI_AppLinks.h"

namespace GUI {
namespace {
IToolkitOptions* g_options = nullptr;
IMainWindowLink* g_mainWindow = nullptr;
IInfoDock* g_infoDock = nullptr;

template <typename T>
void clearIf(T*& slot, T* object)
{
    // Clears only a matching slot, so an old object unregistering after a newer one took its place
    // leaves the newer one registered.
    if (slot == object)
        slot = nullptr;
}
} // namespace

void SetToolkitOptions(IToolkitOptions* options) { g_options = options; }
IToolkitOptions* ToolkitOptions() { return g_options; }
void SetMainWindowLink(IMainWindowLink* link) { g_mainWindow = link; }
IMainWindowLink* MainWindowLink() { return g_mainWindow; }
void SetInfoDock(IInfoDock* dock) { g_infoDock = dock; }
IInfoDock* InfoDock() { return g_infoDock; }

void ClearToolkitOptions(IToolkitOptions* options) { clearIf(g_options, options); }
void ClearMainWindowLink(IMainWindowLink* link) { clearIf(g_mainWindow, link); }
void ClearInfoDock(IInfoDock* dock) { clearIf(g_infoDock, dock); }
} // namespace GUI
