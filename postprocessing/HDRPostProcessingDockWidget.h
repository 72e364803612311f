#pragma once
// The post-processing dock (expert mode): the editor of the current
// post-processing stack. A project participant. It announces a change of the
// stack through updateCurrentPostProcessing(), which the main window runs at
// once.
#include "model/IProject.h"
#include "toolkit/HDRDockWidget.h"

#include <array>

class QPushButton;

class HDRPostProcessingDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    HDRPostProcessingDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPostProcessingDockWidget() override;

    void infoText(QString& text) override;

    // The per-user folder the dock keeps its settings in.
    void setSettingsPath(const QString& path);
    const QString& settingsPath() const { return m_strSettingsPath; }
    // Expands or collapses the radar section from the stored setting.
    void restoreRadarState();
    // The radar section's tool tip, with the key of the radar lock as its %1.
    void setRadarToolTip(const QString& keyText);
    const QString& radarToolTip() const { return m_strRadarToolTip; }
    // Category buttons checkable-styled, three buttons green, one red,
    // through the main window; nothing without a main window.
    void SetDynamicStyleSheets();

    void SaveProject(QSettings& settings, const QString& dataPath) override;
    void LoadProject(QSettings& settings, const QString& dataPath) override;

    const std::array<QPushButton*, 4>& categoryButtons() const { return m_aCategoryButtons; }

public slots:
    // Locks or frees the radar; its work arrives with the radar section.
    void OnRadarLock();

signals:
    void updateCurrentPostProcessing();

private:
    QString m_strSettingsPath;
    std::array<QPushButton*, 4> m_aCategoryButtons{};
    std::array<QPushButton*, 3> m_aGreenButtons{};
    QPushButton* m_pCancelButton = nullptr;
    // Shown by the radar section once the dock's panels hold it.
    QString m_strRadarToolTip;
};
