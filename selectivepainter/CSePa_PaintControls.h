#pragma once
// The paint panel of the selective painter: the seven tool buttons (add,
// raise, erase, lower, smooth, pick, fill), the brush-mode and pick-mode
// choices, the sliders for brush size, tolerance, opacity, edge detection
// and softness, a shortcut that stops painting, and the paint settings of
// every mask.
#include "CSePa_MaskDescription.h"
#include "CSePa_PaintParam.h"

#include "toolkit/GUI_ButtonGroup.h"
#include "toolkit/GUI_CSlider.h"
#include "toolkit/GUI_Frames.h"
#include "toolkit/GUI_HideCapsule.h"

#include <QPushButton>
#include <QShortcut>

#include <array>

class CSelectivePainter;

// A capsule of sliders: only the shown slider takes input.
class CSePa_SliderCapsule : public GUI::CHideCapsuleBase<GUI::CSlider>
{
public:
    using GUI::CHideCapsuleBase<GUI::CSlider>::CHideCapsuleBase;

    void SetObjectEnabled(int index, bool enabled) override;
    bool IsObjectEnabled(int index) override;
};

class CSePa_PaintControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    static constexpr int eTOOL_COUNT = 7;

    CSePa_PaintControls(CSelectivePainter* dialog, QWidget* parent);

    // The settings of a valid description, else the fallback reset to its defaults.
    CSePa_PaintParam& GetPaintParam(const CSePa_MaskDescription& description);
    // The selected mask's settings into the sliders and choice buttons.
    void LoadParam();
    void UpdateEnabled();

    bool IsBusy() const { return m_bBusy; }
    void SetBusy(bool busy) { m_bBusy = busy; }

    // The widgets, for the dialog's layout and for tests.
    QPushButton* ToolButton(int id) const { return m_pTools[size_t(id)]; }
    GUI::CButtonGroup* ToolGroup() const { return m_pToolGroup; }
    QPushButton* BrushModeButton(int choice) const { return m_pBrushMode[size_t(choice)]; }
    QPushButton* PickModeButton(int choice) const { return m_pPickMode[size_t(choice)]; }
    GUI::CPushButtonHideCapsule* ChoiceCapsule(int choice) const { return m_pChoice[size_t(choice)]; }
    CSePa_SliderCapsule* SizeToleranceCapsule() const { return m_pSizeCapsule; }
    CSePa_SliderCapsule* OpacityCapsule() const { return m_pOpacityCapsule; }
    CSePa_SliderCapsule* EdgeCapsule() const { return m_pEdgeCapsule; }
    CSePa_SliderCapsule* SoftnessCapsule() const { return m_pSoftnessCapsule; }
    QShortcut* StopShortcut() const { return m_pStop; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnEdit(int id);
    void OnStopPainting();
    void OnRestoreEditFocus();
    void OnBrushMode(int id);
    void OnPickMode(int id);
    void OnBrushSize();
    void OnTolerance();
    void OnOpacity();
    void OnEdgeDetect();
    void OnSoftness();

private:
    CSePa_PaintParam& selectedParam();
    // The slider at the capsule's index, null (value left as it is) when the capsule has none.
    static GUI::CSlider* capsuleSlider(CSePa_SliderCapsule* capsule, int index);
    void setSliders(const CSePa_PaintParam& param);

    CSelectivePainter* m_pDialog;
    bool m_bBusy = false;
    std::array<QPushButton*, eTOOL_COUNT> m_pTools{};
    GUI::CButtonGroup* m_pToolGroup = nullptr;
    std::array<QPushButton*, 2> m_pBrushMode{};
    std::array<QPushButton*, 2> m_pPickMode{};
    std::array<GUI::CPushButtonHideCapsule*, 2> m_pChoice{};
    GUI::CButtonGroup* m_pBrushModeGroup = nullptr;
    GUI::CButtonGroup* m_pPickModeGroup = nullptr;
    CSePa_SliderCapsule* m_pSizeCapsule = nullptr;
    CSePa_SliderCapsule* m_pOpacityCapsule = nullptr;
    CSePa_SliderCapsule* m_pEdgeCapsule = nullptr;
    CSePa_SliderCapsule* m_pSoftnessCapsule = nullptr;
    QShortcut* m_pStop = nullptr;
    std::array<CSePa_PaintParam, SePa_PAINTPARAM_COUNT> m_Params;
};
