// The keyboard shortcuts of the main window and its sub-windows, read once
// from settings/shortcuts.ini beside the program.
#include "HDRMainWindow.h"

#include "app/HDRShortcutWindow.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "raw/CRawModule.h"
#include "tools/crop/CCropWindow.h"
#include "tools/geometry/CGeometryPainter.h"
#include "tools/srcompare/CSRCompareWindow.h"
#include "toolkit/ShortcutRegistry.h"
#include "views/HDRAlgorithmBrowser.h"
#include "views/HDRImagePreview.h"

#include <QAction>
#include <QDir>
#include <QShortcut>

namespace {
// The group "Menu": each key is named like the action it sets.
constexpr QAction* HDRMainWindow::*kMenuShortcutActions[] = {
    &HDRMainWindow::helpAct,               &HDRMainWindow::loadImageAct,
    &HDRMainWindow::newProjectAct,         &HDRMainWindow::openProjectAct,
    &HDRMainWindow::saveProjectAct,        &HDRMainWindow::saveProjectAsAct,
    &HDRMainWindow::saveResultImageAct,    &HDRMainWindow::sendResultImageToAct,
    &HDRMainWindow::loadVideoAct,          &HDRMainWindow::saveResultVideoAct,
    &HDRMainWindow::setUndoAct,            &HDRMainWindow::timelineWindowAct,
    &HDRMainWindow::exitAct,               &HDRMainWindow::postProcessingAct,
    &HDRMainWindow::restoreDefaultWindowStateAct, &HDRMainWindow::propertiesAct,
    &HDRMainWindow::homepageAct,           &HDRMainWindow::aboutAct,
    &HDRMainWindow::showExifAct,           &HDRMainWindow::showHistogramMenuAct,
    &HDRMainWindow::showFullscreenAct,     &HDRMainWindow::batchProcessingAct,
    &HDRMainWindow::batchProcessingHDR32Act,
};
const char* const kMenuShortcutNames[] = {
    "helpAct",           "loadImageAct",
    "newProjectAct",     "openProjectAct",      "saveProjectAct",
    "saveProjectAsAct",  "saveResultImageAct",  "sendResultImageToAct",
    "loadVideoAct",      "saveResultVideoAct",  "setUndoAct",
    "timelineWindowAct", "exitAct",             "postProcessingAct",
    "restoreDefaultWindowStateAct", "propertiesAct", "homepageAct",
    "aboutAct",          "showExifAct",         "showHistogramMenuAct",
    "showFullscreenAct", "batchProcessingAct",  "batchProcessingHDR32Act",
};
static_assert(std::size(kMenuShortcutActions) == std::size(kMenuShortcutNames));

// The main window adds no modifier to any configured key.
constexpr int kPlainKey = ShortcutRegistry::ModifierNone;

// A window-wide shortcut, or null when the file gives no key for it.
template <typename Receiver>
QShortcut* CreateMainWindowShortcut(ShortcutRegistry& registry, QWidget* window, const char* name,
                                    Receiver* receiver, void (Receiver::*slot)())
{
    QShortcut* shortcut = registry.createShortcut(window, QString::fromLatin1(name), kPlainKey);
    if (shortcut && receiver)
        QObject::connect(shortcut, &QShortcut::activated, receiver, slot);
    return shortcut;
}
} // namespace

void HDRMainWindow::createShortCuts()
{
    m_pShortcutRegistry = new ShortcutRegistry(QDir::currentPath() + "/settings/" + "shortcuts.ini");
    ShortcutRegistry& registry = *m_pShortcutRegistry;

    registry.setGroup("Menu");
    for (std::size_t i = 0; i < std::size(kMenuShortcutActions); ++i) {
        // A key of an action the user cannot reach would be listed in the
        // shortcut window yet do nothing: it is not even looked up.
        const QAction* action = this->*kMenuShortcutActions[i];
        if (!action->isVisible() || action->associatedObjects().isEmpty())
            continue;
        const QKeySequence key = registry.keySequence(QString::fromLatin1(kMenuShortcutNames[i]), kPlainKey);
        if (!key.isEmpty())
            (this->*kMenuShortcutActions[i])->setShortcut(key);
    }

    // The paint tool bar's keys are its own; nothing of them is read here.
    registry.setGroup("PaintToolBar");
    registry.setGroup("Other");
    m_pZoomInShortcut =
        CreateMainWindowShortcut(registry, this, "zoomIn", m_pImagePreview, &HDRImagePreview::zoomInClicked);
    m_pZoomOutShortcut =
        CreateMainWindowShortcut(registry, this, "zoomOut", m_pImagePreview, &HDRImagePreview::zoomOutClicked);
    m_pZoomFitShortcut = CreateMainWindowShortcut(registry, this, "zoomFitToScreen", m_pImagePreview,
                                                  &HDRImagePreview::fitToScreenClicked);
    m_pZoomActualSizeShortcut = CreateMainWindowShortcut(registry, this, "zoomActualSize", m_pImagePreview,
                                                         &HDRImagePreview::actualSizeClicked);
    m_pMagnifierLockShortcut = CreateMainWindowShortcut(registry, this, "magnifierLock",
                                                        m_pPostProcessingDockWidget,
                                                        &HDRPostProcessingDockWidget::OnRadarLock);

    // Each sub-window selects its own group.
    if (m_pGeometryPainter)
        m_pGeometryPainter->CreateShortCuts(m_pShortcutRegistry);
    if (m_pRawModule)
        m_pRawModule->RegisterShortcuts(m_pShortcutRegistry);
    if (m_pAlgorithmBrowser)
        m_pAlgorithmBrowser->createShortcuts(m_pShortcutRegistry);
    if (m_pCropWindow)
        m_pCropWindow->CreateShortCuts(m_pShortcutRegistry);
    if (m_pSRCompareWindow)
        m_pSRCompareWindow->CreateShortCuts(m_pShortcutRegistry);
    if (m_pShortcutWindow)
        m_pShortcutWindow->buildHtml(m_pShortcutRegistry);

    delete m_pShortcutRegistry;
    m_pShortcutRegistry = nullptr;
}
