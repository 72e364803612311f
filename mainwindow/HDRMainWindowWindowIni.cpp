// The user's arrangement of the window and its docks, kept in window.ini of
// the per-user folder: read once at start, written once when the window closes.
#include "HDRMainWindow.h"

#include "mainwindow/HDRTimelineDockWidget.h"
#include "presets/HDRPresetsDockWidget.h"
#include "toolkit/GUI_WindowFit.h"
#include "views/HDRInfoDockWidget.h"

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QSettings>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {
QString WindowIniPath(const QString& userFolder)
{
    return userFolder + "window.ini";
}

// A flag of the file; nothing for a value that is neither true nor false.
std::optional<bool> ReadFlag(const QSettings& settings, const QString& key)
{
    if (!settings.contains(key))
        return std::nullopt;
    const QString text = settings.value(key).toString().trimmed().toLower();
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    return std::nullopt;
}

// A stored size pair, applied only when both keys hold sizes; bounded by the
// screen's available area, so a damaged file cannot make a dock larger than it.
void ApplyStoredSize(const QSettings& settings, const QString& group, QWidget* dock)
{
    const QString widthKey = group + "/width";
    const QString heightKey = group + "/height";
    if (!dock || !settings.contains(widthKey) || !settings.contains(heightKey))
        return;
    bool widthOk = false;
    bool heightOk = false;
    uint width = settings.value(widthKey).toUInt(&widthOk);
    uint height = settings.value(heightKey).toUInt(&heightOk);
    if (!widthOk || !heightOk)
        return;
    const QRect area = GUI::AvailableScreenArea();
    if (area.isValid()) {
        width = std::min(width, uint(area.width()));
        height = std::min(height, uint(area.height()));
    }
    dock->resize(int(width), int(height));
}

// Keeps a restored window on the screen: no larger than the available area
// (or the window's least size, where that is larger) and its top-left corner
// inside the area.
void KeepOnScreen(QWidget* window)
{
    const QRect area = GUI::AvailableScreenArea();
    if (!area.isValid())
        return;
    const QSize bound = area.size().expandedTo(window->minimumSize());
    if (window->width() > bound.width() || window->height() > bound.height())
        window->resize(window->size().boundedTo(bound));
    const QRect frame = window->frameGeometry();
    const int x = std::clamp(frame.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
    const int y = std::clamp(frame.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
    if (QPoint(x, y) != frame.topLeft())
        window->move(x, y);
}
} // namespace

void HDRMainWindow::saveWindowSettings(bool bSave)
{
    if (bSave)
        writeWindowSettings();
    else
        readWindowSettings();
}

void HDRMainWindow::writeWindowSettings() const
{
    const QString path = WindowIniPath(m_strUserFolder);
    // Written beside the file and renamed over it, so a failed write leaves
    // the previous layout whole.
    QTemporaryFile temp(path + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        return;
    temp.close();
    {
        QSettings settings(temp.fileName(), QSettings::IniFormat);
        settings.setValue("window/geometry", saveGeometry());
        settings.setValue("window/state", saveState(0));
        settings.setValue("presetsdock/width", uint(m_pPresetsDockWidget->width()));
        settings.setValue("presetsdock/height", uint(m_pPresetsDockWidget->height()));
        settings.setValue("infoact/checked", showInfoAct->isChecked());
        settings.setValue("infodock/width", uint(m_pInfoDockWidget->width()));
        settings.setValue("infodock/height", uint(m_pInfoDockWidget->height()));
        settings.setValue("exifact/checked", showExifAct->isChecked());
        settings.setValue("histogramact/checked", showHistogramAct->isChecked());
        settings.setValue("comparewindowact/checked", compareWindowAct->isChecked());
        settings.setValue("timelinewindowact/checked", timelineWindowAct->isChecked());
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return;
    }
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData()) == 0)
        temp.setAutoRemove(false);
}

void HDRMainWindow::readWindowSettings()
{
    const QString path = WindowIniPath(m_strUserFolder);
    if (!QFile::exists(path))
        return;
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.contains("window/geometry") && restoreGeometry(settings.value("window/geometry").toByteArray()))
        KeepOnScreen(this);
    if (settings.contains("window/state") && restoreState(settings.value("window/state").toByteArray(), 0)) {
        for (QDockWidget* dock : findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly))
            if (dock->isFloating())
                KeepOnScreen(dock);
    }
    ApplyStoredSize(settings, "presetsdock", m_pPresetsDockWidget);

    if (const auto checked = ReadFlag(settings, "infoact/checked"))
        showInfoAct->setChecked(*checked);
    ApplyStoredSize(settings, "infodock", m_pInfoDockWidget);
    if (const auto checked = ReadFlag(settings, "exifact/checked"))
        showExifAct->setChecked(*checked);
    if (const auto checked = ReadFlag(settings, "histogramact/checked")) {
        showHistogramAct->setChecked(*checked);
        showHistogramMenuAct->setChecked(*checked);
    }
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());
    if (const auto checked = ReadFlag(settings, "comparewindowact/checked"))
        compareWindowAct->setChecked(*checked);
    if (const auto checked = ReadFlag(settings, "timelinewindowact/checked"))
        timelineWindowAct->setChecked(*checked);
    // The timeline dock is open exactly while it has entries.
    syncTimelineAction();
}
