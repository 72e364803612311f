#pragma once
// The comparison window's control bar: display type, radar and loupe.
#include "toolkit/GUI_Frames.h"

#include <QButtonGroup>
#include <QPushButton>

class CSRCompareWindow;
class ShortcutRegistry;

class CSuRe_TopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CSuRe_TopControls(CSRCompareWindow* window);

    // The state every opening starts from.
    void Reset();
    // Brings the buttons in line with the state without emitting anything;
    // the radar button is enabled only while the radar applies.
    void UpdateControls(bool radarApplies);
    void CreateShortCuts(ShortcutRegistry* registry);

    int displayType() const { return m_iDisplayType; }
    int interpolation() const { return m_iInterpolation; }
    int zoomMode() const { return m_iZoomMode; }
    bool radarEnabled() const { return m_bRadar; }
    bool zoomEnabled() const { return m_bZoom; }

    QPushButton* displayButton(int id) const { return qobject_cast<QPushButton*>(m_DisplayGroup.button(id)); }
    QPushButton* radarButton() const { return m_pRadarButton; }
    QPushButton* zoomButton() const { return m_pZoomButton; }
    QPushButton* zoomModeButton(int id) const { return qobject_cast<QPushButton*>(m_ZoomModeGroup.button(id)); }

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigDisplayModeChanged();

public slots:
    void OnDisplayModeChanged(int iDisplayMode);
    void OnRadarEnabled(bool bState);
    void OnZoomEnabled(bool bState);
    void OnZoomModeChanged(int iZoomMode);

private:
    CSRCompareWindow* m_pWindow;
    int m_iDisplayType = 1;
    int m_iInterpolation = 0;
    int m_iZoomMode = 0;
    bool m_bRadar = true;
    bool m_bZoom = false;
    QButtonGroup m_DisplayGroup;
    QButtonGroup m_ZoomModeGroup;
    QPushButton* m_pRadarButton = nullptr;
    QPushButton* m_pZoomButton = nullptr;
};
