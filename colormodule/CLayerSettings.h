#pragma once
// Everything one colour layer remembers: its source window, its destination,
// the double-click defaults of its sliders, the first-pick flags, two display
// options and where its colours were picked. Also the rules that edit the
// record (slider edits, picks, resets) and its settings form.

#include <QColor>
#include <QPointF>
#include <QString>

class QSettings;

namespace ColorModule {

// A hue brought into 0..1 by whole turns (exactly 1 becomes 0), then clamped.
float WrapHue(float x);

struct SLayerSettings
{
    bool m_bActive = false;
    bool m_bSrcFirstSet = false;
    bool m_bDstFirstSet = false;
    bool m_bShowModifiedMask = false;
    bool m_bShowSrcBaseCtrls = false;
    QPointF m_pntSrcImagePosRel;
    QPointF m_pntDstImagePosRel;
    // The colour settings: from m_bInverted to m_fDstValContrast.
    bool m_bInverted = false;
    float m_fSrcHue = 0.0f;
    float m_fSrcHueMin = 0.0f;
    float m_fSrcHueMax = 0.0f;
    float m_fSrcHueReset = 0.0f;
    float m_fSrcSat = 0.0f;
    float m_fSrcSatMin = 0.0f;
    float m_fSrcSatMax = 0.0f;
    float m_fSrcSatReset = 0.0f;
    float m_fSrcVal = 0.0f;
    float m_fSrcValReset = 0.0f;
    float m_fSrcSoftness = 0.0f;
    float m_fDstHue = 0.0f;
    float m_fDstHueReset = 0.0f;
    float m_fDstSat = 0.0f;
    float m_fDstSatReset = 0.0f;
    float m_fDstVal = 0.0f;
    float m_fDstValReset = 0.0f;
    float m_fDstSatContrast = 0.0f;
    float m_fDstValContrast = 0.0f;

    // A fresh record holds the defaults.
    SLayerSettings() { SetDefaults(); }

    void SetDefaults();
    void SetSrcColor(const QColor& color, const QPointF& posRel);
    void SetSrcSelection(float hue, float sat, float val, float hueLowOffset, float hueHighOffset,
                         float satLowOffset, float satHighOffset);
    void UpdateSrcCenter();
    float GetSrcHueLowerRange() const;
    float GetSrcHueUpperRange() const;
    void SetDstColor(const QColor& color, const QPointF& posRel);
    bool IsSameColorSettings(const SLayerSettings& other) const;

    // The double-click defaults from the current colour, each clamped to 0..1.
    void SetSrcResetValues();
    void SetDstResetValues();

    // The source sliders: the hue slider's fraction (0..359 degrees), the
    // saturation and value sliders' value and maximum.
    void EditSrcHue(float sliderFraction);
    void EditSrcSat(int sliderValue, int sliderMaximum);
    void EditSrcVal(int sliderValue, int sliderMaximum);

    // A picked colour; the reset values keep the colour before the change,
    // except for a layer's very first pick.
    void TakeSrcColor(const QColor& color, const QPointF& posRel);
    void TakeDstColor(const QColor& color, const QPointF& posRel);
    void CopySrcToDst();
    // The colour settings back to the defaults; flags and points stay.
    void ResetColorSettings();

    // The 27 keys in the settings' current group.
    void tSave(QSettings& settings) const;
    void tLoad(QSettings& settings);
};

// "Layer%1" for a layer at list index `index`, empty without an index.
QString LayerGroupName(int index);
// The record in its group; nothing for an empty group name.
void SaveLayerGroup(QSettings& settings, const QString& group, const SLayerSettings& record);
void LoadLayerGroup(QSettings& settings, const QString& group, SLayerSettings& record);

} // namespace ColorModule
