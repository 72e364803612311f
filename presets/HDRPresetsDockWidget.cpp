/*
 * Builds the presets dock: a title bar, the filter area, and a scroll area holding a grid of
 * preset boxes. The grid is filled with factory, add-on and user presets in that order, and each
 * step's time goes to standard output. The boxes live in m_PresetGroupBoxes, which the other dock
 * methods arrange, select and compute previews for. The constructor sets g_pPresetsDockWidget once
 * all boxes exist, and the destructor clears it. Chosen presets reach the main window through
 * direct connections, the preview timer drives createOnePreview, and show and resize events set
 * the width and rearrange the grid.
 */
#include "HDRPresetsDockWidget.h"

#include "HDRPresetGroupBox.h"
#include "PresetScan.h"

#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/postprocessing/CPostProcessing.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/GUI_Screen.h"
#include "toolkit/GUI_StyleTheme.h"
#include "toolkit/HDRMessageBox.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <iostream>

HDRPresetsDockWidget* g_pPresetsDockWidget = nullptr;
bool HDRPresetsDockWidget::s_bSkipFirstArrange = true;

namespace {
// " <ms> ms - <step>", the stamp restarted for the next step.
void LogDockStep(double& stamp, const QString& step)
{
    // The int cast drops fractions, so 12.7 ms prints as " 12 ms - Connect". The restarted stamp
    // makes each line time only its own step.
    std::cout << " " << int(MP_GetElapsedMs(stamp)) << " ms - " << step.toStdString() << std::endl;
    stamp = MP_GetTimeStamp();
}

[[noreturn]] void EndWithoutFactoryPresets()
{
    HDRMessageBox box(nullptr, QMessageBox::Critical, HDRPresetsDockWidget::tr("Critical error"),
                      HDRPresetsDockWidget::tr("No post-processing presets found! Please reinstall..."), QString(),
                      HDRPresetsDockWidget::tr("OK"));
    GUI::ExecMessageBox(box);
    std::fflush(stdout);
    // The process ends here with -1, so the constructor never continues past a missing factory
    // preset.
    std::exit(-1);
}
} // namespace

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    // 1. The base.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setContentsMargins(5, 11, 5, 11);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setStyleSheet(GUI::StyleTheme().applyStylePlaceholders(
        "QScrollArea { background-color: transparent; border: 0px solid #STYLE_MAINCOLOR-2; }",
        GUI::eSTYLE_ALLGROUPS));
    setMinimumHeight(300);

    // 2. The title bar with its one button, which nothing is connected to.
    auto* titleBar = new QWidget(this);
    // The title bar is kept 10 pixels narrower than DockWidth.
    titleBar->setFixedWidth(DockWidth() - 10);
    auto* titleLayout = new QVBoxLayout(titleBar);
    auto* titleRow = new QHBoxLayout;
    auto* titleButton = new QPushButton(tr("Preset Title"), titleBar);
    titleButton->setCheckable(true);
    titleButton->setChecked(true);
    titleButton->setFixedHeight(24);
    titleRow->addWidget(titleButton);
    titleLayout->addLayout(titleRow);
    setTitleBarWidget(titleBar);

    // 3. The filter area and the list.
    m_pContentLayout->addWidget(createFilterArea());
    m_pPresetScrollArea = new QScrollArea(this);
    m_pPresetScrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pPresetScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pPresetScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pPresetScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto* listWidget = new QWidget(m_pPresetScrollArea);
    m_pPresetLayout = new QGridLayout(listWidget);
    m_pPresetLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pPresetLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pPresetLayout->setContentsMargins(2, 2, 2, 2);
    m_pPresetLayout->setSpacing(5);
    m_pPresetScrollArea->setWidget(listWidget);
    m_pContentLayout->addWidget(m_pPresetScrollArea);

    // 4. Factory presets; without one the program cannot offer anything.
    double stamp = MP_GetTimeStamp();
    const QString factoryFolder = QDir::currentPath() + "/settings/";
    // The argument fills the pattern as lumvexvideopp_v2_*.ini. Factory boxes are the only ones
    // created with editable false.
    const QStringList factory = ListPresetFiles(factoryFolder, QString("lumvexvideopp_v%1_*.ini").arg(2));
    LogDockStep(stamp, "System getPresetsFromFolder");
    if (factory.isEmpty())
        EndWithoutFactoryPresets();
    for (const QString& name : factory)
        addPresetGroupBox(factoryFolder + name, false);
    LogDockStep(stamp, "System CreatePresetGroupBoxes");

    // 5. Add-on presets; a file two prefixes match is listed once.
    auto* mainWindow = qobject_cast<HDRMainWindow*>(parent);
    // Add-on presets and the connections below exist only when the parent is an HDRMainWindow.
    if (mainWindow) {
        const QString addonFolder = mainWindow->userFolder() + "Addons/settings/";
        QStringList added;
        // Slots 0 to 127 are tried, and inactive slots or slots with an empty prefix are skipped.
        // The added list keeps every path already boxed, so a file matched by two prefixes gets
        // one box.
        for (int i = 0; i < 128; ++i) {
            if (!mainWindow->isAddonActive(i) || mainWindow->addonPresets(i).isEmpty())
                continue;
            for (const QString& name : ListPresetFiles(addonFolder, mainWindow->addonPresets(i) + "*.ini")) {
                const QString path = addonFolder + name;
                if (added.contains(path))
                    continue;
                addPresetGroupBox(path, true);
                added << path;
            }
            LogDockStep(stamp, "Addon " + mainWindow->addonPpXml(i) + " CreatePresetGroupBoxes");
        }
    }

    // 6. User presets.
    const QString userFolder = QDir::homePath() + "/ZavaveRudiz 1/";
    const QStringList user = ListPresetFiles(userFolder, "lumvexvideopp_vu_*.ini");
    LogDockStep(stamp, "User getPresetsFromFolder");
    for (const QString& name : user)
        addPresetGroupBox(userFolder + name, true);
    LogDockStep(stamp, "User CreatePresetGroupBoxes");

    // 7. The main window applies a chosen box before the emit returns.
    if (mainWindow) {
        connect(this, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
                mainWindow, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRMainWindow::updatePostProcessing),
                Qt::DirectConnection);
        connect(this,
                qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&HDRPresetsDockWidget::updatePostProcessing),
                mainWindow,
                qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&HDRMainWindow::updatePostProcessing),
                Qt::DirectConnection);
    }
    // The timer is connected here but not started; recalculatePreviews and createOnePreview start
    // it.
    connect(&m_PreviewTimer, &QTimer::timeout, this, &HDRPresetsDockWidget::createOnePreview);
    LogDockStep(stamp, "Connect");

    // 8 to 12.
    FillFilterTagComboBoxFromPresets();
    LogDockStep(stamp, "FillFilterTagComboBoxFromPresets");
    // The global is set only after every box exists and before the calls below use the dock.
    g_pPresetsDockWidget = this;
    resetLabelHighlights();
    LogDockStep(stamp, "resetLabelHighlights");
    EnableFilterButtons();
    LogDockStep(stamp, "EnableFilterButtons");
    setAllVisibleStates();
    LogDockStep(stamp, "ActivateFirstPresetInCategory");
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    const double stamp = MP_GetTimeStamp();
    m_PreviewTimer.stop();
    // The boxes are deleted from last to first and the list is cleared before the shared result
    // buffers are freed.
    for (auto it = m_PresetGroupBoxes.rbegin(); it != m_PresetGroupBoxes.rend(); ++it)
        delete *it;
    m_PresetGroupBoxes.clear();
    CPostProcessing::freeResultBuffers();
    // The global is cleared only if it still points at this dock.
    if (g_pPresetsDockWidget == this)
        g_pPresetsDockWidget = nullptr;
    std::cout << "~HDRPresetsDockWidget: " << MP_GetElapsedMs(stamp) << " ms" << std::endl;
}

void HDRPresetsDockWidget::infoText(QString& text)
{
    m_strInfoText = tr("HDRPresetsDockWidget lumvexvideo") + "</br>";
    text = m_strInfoText;
}

void HDRPresetsDockWidget::showEvent(QShowEvent* event)
{
    if (isVisible()) {
        // The width is PerScreenClass's value plus 282; a value of 100 gives 382. A floating dock
        // gets this as its minimum, with Qt's largest widget size as its maximum so it can be
        // widened. A docked one gets it as a fixed width.
        const int width = GUI::PerScreenClass(50, 100, 150) + 282;
        if (isFloating()) {
            setMinimumWidth(width);
            setMaximumWidth(16777215);
        } else {
            setFixedWidth(width);
        }
    }
    // The content widget is resized to its contents before the base class handles the show.
    m_pContentWidget->adjustSize();
    HDRDockWidget::showEvent(event);
}

void HDRPresetsDockWidget::resizeEvent(QResizeEvent* event)
{
    // The base class handles the resize first. The grid is then rearranged so the column count and
    // scroll area size follow the new dock size.
    HDRDockWidget::resizeEvent(event);
    arrangePresetGroupBoxes();
}

