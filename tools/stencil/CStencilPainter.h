#pragma once
// The stencil painter: a modal dialog showing an image with its stencils in a
// zoomable view beside an overview of the whole image. It reads the image it
// is handed and writes nothing back.
#include "model/CThreadSafePixmap.h"
#include "toolkit/GUI_CDialog.h"
#include "toolkit/Helper_GrowingBuffer.h"
#include "toolkit/Helper_ImageBuffer.h"
#include "tools/stencil/StencilViewOwner.h"

#include <cstdint>
#include <memory>

class CStencilLabel;
class CStencilPainterRadarLabel;
class HDRSlider;
class QGroupBox;
class QPushButton;
class QVBoxLayout;
namespace GUI {
class CComboBox;
class CGlobalSectionFrame;
class COpacityGroupBox;
class COpacityPushButton;
class CSlider;
} // namespace GUI

// The controls of the painter's column, top to bottom.
struct SStencilPainterControls
{
    QGroupBox* general = nullptr;
    GUI::CSlider* zoom = nullptr;
    QPushButton* showVariation = nullptr;
    HDRSlider* variation = nullptr;
    QPushButton* stencilsActive = nullptr;
    QPushButton* showSources = nullptr;
    GUI::COpacityGroupBox* parameters = nullptr;
    GUI::CComboBox* quality = nullptr;
    GUI::COpacityGroupBox* stencils = nullptr;
    GUI::COpacityPushButton* newStencil = nullptr;
    GUI::CSlider* newSize = nullptr;
    GUI::COpacityPushButton* recalcAll = nullptr;
    GUI::COpacityPushButton* deleteAll = nullptr;
    GUI::COpacityGroupBox* selected = nullptr;
    GUI::CSlider* size = nullptr;
    GUI::COpacityPushButton* bestMatch = nullptr;
    GUI::COpacityPushButton* deleteSelected = nullptr;
    GUI::CGlobalSectionFrame* finishFrame = nullptr;
    QPushButton* finish = nullptr;
};

class CStencilPainter : public GUI::CDialog, public CStencilViewOwner
{
    Q_OBJECT
public:
    enum EQualities { eFAST = 0, eGOOD = 1, eEXCELLENT = 2, eWIDERANGE = 3, eULTRAWIDERANGE = 4 };
    Q_ENUM(EQualities)

    explicit CStencilPainter(QWidget* parent);
    ~CStencilPainter() override;

    // Empties the stencil list and restores the defaults; the quality stays.
    void Reset();

    using GUI::CDialog::Show;
    // Runs the dialog on the RGB48 image of the size given, which must stay
    // valid until it returns. False without an image or with a size of 0
    // (nothing shown) and after a close by program control.
    bool Show(uint16_t* image, int width, int height);

    // CStencilViewOwner: what the two views read.
    SStencilImage Image() const override;
    int Quality() const override { return m_eQuality; }
    bool ShowSources() const override { return m_bShowSources; }
    bool NewStencilMode() const override { return m_bNewStencilMode; }
    bool PointerInside() const override { return m_bPointerInside; }
    float TemplateRadius() const override { return m_fTemplateRadius; }
    // Rebuilds both display images when flagged; null without an image.
    const QPixmap* Pixmap(int index) override;

    CStencilLabel* View() const { return m_pView; }
    CStencilPainterRadarLabel* Overview() const { return m_pOverview; }
    const SStencilPainterControls& Controls() const { return m_Controls; }
    QPushButton* FinishButton() const { return m_Controls.finish; }
    bool ShowVariation() const { return m_bShowVariation; }
    bool StencilsActive() const { return m_bStencilsActive; }
    float VariationIntensity() const { return m_fVariationIntensity; }
    // How often the display images were rebuilt (each rebuild does both).
    int DisplayRebuilds() const { return m_iDisplayRebuilds; }
    bool HasBuffers() const;

protected:
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private slots:
    void OnUpdate();
    void OnSetNewStencil(bool bState);
    void OnCreatePixmap();
    void OnToggleBestMatch();
    void OnZoomUpdated();
    void OnEnableVariation(bool bState);
    void OnVariationIntensityUpdated();
    void OnEnableStencils(bool bState);
    void OnShowSources(bool bState);
    void OnRecalcAll();
    void OnDeleteAll();
    void OnNewStencil(bool bState);
    void OnNewSizeUpdated();
    void OnSizeUpdated();
    void OnSizeUpdateFinished();
    void OnBestMatch();
    void OnDeleteSelected();
    void OnFinish();
    void OnSelectOther(int iMode);
    void OnMoveStencil(int iIdx);
    void OnSizePlus();
    void OnSizeMinus();
    void OnQualitySelected(int iIdx);

private:
    // The control column and its connections (CStencilPainterControls.cpp).
    QVBoxLayout* BuildControls(int columnWidth);
    void BuildGeneralGroup(int columnWidth, int innerWidth);
    void BuildStencilGroups(int columnWidth, int innerWidth);
    void UpdateControls();

    void AllocateBuffers(int width, int height);
    void ReleaseBuffers();
    void UpdateAll();
    void ResizeSelected(bool finished);
    void SetAutoSource(bool toggle);
    // New-stencil mode off and its button unchecked without running OnNewStencil.
    void LeaveNewStencilMode();

    int m_iWindowWidth = 0;
    int m_iWindowHeight = 0;
    float m_fVariationIntensity = 0.5f;
    bool m_bRecreateImages = true;
    bool m_bPointerInside = false;
    bool m_bNewStencilMode = false;
    bool m_bShowVariation = false;
    bool m_bStencilsActive = true;
    bool m_bShowSources = false;
    EQualities m_eQuality = eGOOD;
    SImageView m_Image;
    float m_fTemplateRadius = 0.025f;
    Helper::CGrowingBuffer<unsigned int> m_DisplayBuffer;
    Helper::CGrowingBuffer<unsigned short> m_WorkBuffer;
    std::unique_ptr<CThreadSafePixmap> m_pDisplay[2];
    QImage m_DisplayImage;
    CStencilLabel* m_pView = nullptr;
    CStencilPainterRadarLabel* m_pOverview = nullptr;
    SStencilPainterControls m_Controls;
    int m_iDisplayRebuilds = 0;
};
