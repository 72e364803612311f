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
    // The radar section's tool tip names the key of the radar lock.
    void setRadarToolTip(const QString& keyText);
    // Category buttons checkable-styled, three buttons green, one red,
    // through the main window; nothing without a main window.
    void SetDynamicStyleSheets();

    void SaveProject(QSettings& settings, const QString& dataPath) override;
    void LoadProject(QSettings& settings, const QString& dataPath) override;

    const std::array<QPushButton*, 4>& categoryButtons() const { return m_aCategoryButtons; }

    // The cursor's place on the image as fractions of its size; negative
    // values ask only for a redraw. The radar section that draws it arrives
    // with the dock's panels; the place is kept for it.
    void updateRadarThumbnail(float fx, float fy);
    float lastRadarX() const { return m_fRadarLastX; }
    float lastRadarY() const { return m_fRadarLastY; }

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
    float m_fRadarLastX = -1.0f;
    float m_fRadarLastY = -1.0f;
};
