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
class QPushButton;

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
    QPushButton* FinishButton() const { return m_pFinishButton; }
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
    void OnFinish();
    void OnSelectOther(int iMode);
    void OnMoveStencil(int iIdx);

private:
    void AllocateBuffers(int width, int height);
    void ReleaseBuffers();
    void UpdateAll();
    void SetAutoSource(bool toggle);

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
    QPushButton* m_pFinishButton = nullptr;
    int m_iDisplayRebuilds = 0;
};
